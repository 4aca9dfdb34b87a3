// The sequence dialog, worked through the built module.
#include "resources/dialogs/sequence.h"
#include "support/fixture.h"

namespace velk::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Starts each test from three known sequences, loaded out of name order. "Down" is the one spelled
// out: id 7, number 7, counting from 100 by -1 to an active limit of 5, with cycling on. New
// numbers and the order of the list are checked against these values.
class SequenceDialog : public ControlTest {
protected:
    SequenceDialog() {
        Load({.sequences = {{.id = 3, .name = "Up2"},
                            {7, "Down", 7, "100", "-1", "5", true, true},
                            {.id = 5, .name = "Up"}}});
    }

    // Gives what the next export reports of sequences.
    Events Work(Script script) {
        // The script has to be in place before the command runs, because the dialog is modal and
        // works through the script before Run returns. The export after it therefore sees the
        // finished work.
        ExpectDialog(std::move(script));
        Run("sequences");
        return Export().Named("SetDBsequence");
    }

    // Looks the text up under dialog group 3, so a test compares with the language file in use and
    // not with fixed words.
    static std::string Label(int entry) { return KeyText(Section::Dialogs, 3, entry); }
};

TEST_F(SequenceDialog, SaveCreatesASequenceThatCancelDoesNotUndo) {
    const Events reported = Work([](ModalWindow& dialog) {
        // "up" stands beside the loaded "Up" and is still accepted. Sequence names that differ
        // only in capitals count as different, unlike the table names in the table dialog.
        dialog.Type(IDC_SEQUENCE_NAME, "up");
        // Too large for 32 bits, as is the limit below. Both have to reach the export digit for
        // digit.
        dialog.Type(IDC_SEQUENCE_INITIAL, "5000000000");
        dialog.Type(IDC_SEQUENCE_INCREMENT, "10");
        dialog.Check(IDC_SEQUENCE_LIMIT_ACTIVE);
        dialog.Type(IDC_SEQUENCE_LIMIT, "9000000000");
        dialog.Click(IDC_SEQUENCE_SAVE);
        // After the first save the list stands on the new sequence, so the second save changes
        // that one. Otherwise it would create another or be refused for its name.
        EXPECT_EQ(dialog.Text(IDC_SEQUENCE_LIST), "up");
        dialog.Check(IDC_SEQUENCE_CYCLE);
        dialog.Click(IDC_SEQUENCE_SAVE);
        dialog.Click(IDCANCEL);
    });
    // The number 8 follows the highest loaded number, 7. The status is still 1, for new, although
    // the second save changed the sequence: no export lay between the two saves.
    EXPECT_THAT(reported.Only().arguments,
                ElementsAre(kFirstNewId, "up", 8, "5000000000", "10", "9000000000", true, true, 1));
    // One for each save. Cancel neither adds to the count nor takes back what was stored.
    EXPECT_EQ(Received().Count("Modified"), 2);
    EXPECT_EQ(Call("GetModified"), true);
}

TEST_F(SequenceDialog, TheFirstSequenceGetsTheNumberTwo) {
    // Replaces the three sequences of the constructor with an empty schema, so there is no highest
    // number to count on from.
    Load({});
    const Events reported = Work([](ModalWindow& dialog) {
        dialog.Type(IDC_SEQUENCE_NAME, "First");
        dialog.Click(IDC_SEQUENCE_SAVE);
        dialog.Click(IDOK);
    });
    EXPECT_EQ(reported.Only()["sequence_num"], 2);
}

TEST_F(SequenceDialog, ChangesAndDeletes) {
    const Events reported = Work([](ModalWindow& dialog) {
        // The list is sorted by name; the sequences were loaded as "Up2", "Down", "Up".
        EXPECT_THAT(dialog.Entries(IDC_SEQUENCE_LIST), ElementsAre("Down", "Up", "Up2"));
        dialog.Select(IDC_SEQUENCE_LIST, "Down");
        EXPECT_EQ(dialog.Text(IDC_SEQUENCE_LIMIT), "5");
        // Clearing the box disables the limit and also drops its value: the 5 shown above is
        // exported as "0" with the flag false.
        dialog.Check(IDC_SEQUENCE_LIMIT_ACTIVE, false);
        EXPECT_FALSE(dialog.IsEnabled(IDC_SEQUENCE_LIMIT));
        dialog.Click(IDC_SEQUENCE_SAVE);

        dialog.Select(IDC_SEQUENCE_LIST, "Up");
        // No must leave "Up" selected, otherwise the second click would have nothing to ask about.
        // Yes then removes it.
        for (const int answer : {IDNO, IDYES}) {
            ExpectMessage(Message::ConfirmDeleteSequence, answer);
            dialog.Click(IDC_SEQUENCE_DELETE);
        }
        EXPECT_THAT(dialog.Entries(IDC_SEQUENCE_LIST), ElementsAre("Down", "Up2"));
        // A further click right after the deletion must not take a second sequence with it. The
        // export below names just the ids 5 and 7, so "Up2" is untouched.
        dialog.Click(IDC_SEQUENCE_DELETE);
        dialog.Click(IDOK);
    });
    // The deleted sequence, status 3, is reported ahead of the changed one, status 2. An assertion
    // that ends the test is needed here because the next lines index into the events.
    ASSERT_THAT(reported.Values("seq_id"), ElementsAre(5, 7));
    EXPECT_EQ(reported[0]["status"], 3);
    EXPECT_THAT(reported[1].arguments, ElementsAre(7, "Down", 7, "100", "-1", "0", false, true, 2));
}

TEST_F(SequenceDialog, TheLimitIsNamedAfterTheDirectionOfCounting) {
    Work([](ModalWindow& dialog) {
        // With no sequence chosen, the label is the one for counting upwards. The increment of -1
        // in "Down" switches it to entry 6.
        EXPECT_EQ(dialog.Text(IDC_SEQUENCE_LIMIT_LABEL), Label(5));
        dialog.Select(IDC_SEQUENCE_LIST, "Down");
        EXPECT_EQ(dialog.Text(IDC_SEQUENCE_LIMIT_LABEL), Label(6));
        dialog.Type(IDC_SEQUENCE_INCREMENT, "2");
        // Moves the focus out of the increment, after which the label has to match the typed 2.
        dialog.Focus(IDC_SEQUENCE_NAME);
        EXPECT_EQ(dialog.Text(IDC_SEQUENCE_LIMIT_LABEL), Label(5));
        dialog.Click(IDCANCEL);
    });
}

TEST_F(SequenceDialog, AnInvalidEntryIsKeptButNotStored) {
    const Events reported = Work([](ModalWindow& dialog) {
        // Stays at zero through the whole loop, yet the first three rounds complain about the
        // name. This pins the order of the checks: the increment is looked at only once the name
        // is acceptable.
        dialog.Type(IDC_SEQUENCE_INCREMENT, "0");
        for (const auto& [name, message] : {std::pair{"", Message::SequenceNameMissing},
                                            {"two words", Message::NameHasSpecialCharacter},
                                            {"Up", Message::SequenceNameTaken},
                                            {"Free", Message::IncrementIsZero}}) {
            dialog.Type(IDC_SEQUENCE_NAME, name);
            ExpectMessage(message);
            dialog.Click(IDC_SEQUENCE_SAVE);
            // A refusal must not reset the form; the user corrects the text that was typed.
            EXPECT_EQ(dialog.Text(IDC_SEQUENCE_NAME), name);
        }
        dialog.Click(IDCANCEL);
    });
    EXPECT_THAT(reported, IsEmpty());
    EXPECT_EQ(Received().Count("Modified"), 0);
}

TEST_F(SequenceDialog, UnsavedEntriesAreDroppedOnlyWithTheUsersConsent) {
    const Events reported = Work([](ModalWindow& dialog) {
        dialog.Select(IDC_SEQUENCE_LIST, "Up");
        dialog.Type(IDC_SEQUENCE_INITIAL, "42");
        ExpectMessage(Message::ConfirmNewSequence, IDNO);
        dialog.Click(IDC_SEQUENCE_NEW);
        ExpectMessage(Message::ConfirmCloseSequences, IDNO);
        dialog.Click(IDOK);
        // Refusing to close keeps the dialog open and moves the focus to the button that would
        // store the entries.
        EXPECT_EQ(dialog.FocusedId(), IDC_SEQUENCE_SAVE);
        ExpectMessage(Message::ConfirmLeaveSequence, IDNO);
        dialog.Select(IDC_SEQUENCE_LIST, "Down");
        // After No the list shows no selection, but the form still belongs to "Up". The next save
        // proves it, as the export has 42 under that name.
        EXPECT_EQ(dialog.SelectedRow(IDC_SEQUENCE_LIST), -1);
        dialog.Click(IDC_SEQUENCE_SAVE);

        dialog.Type(IDC_SEQUENCE_INITIAL, "43");
        ExpectMessage(Message::ConfirmCloseSequences, IDYES);
        dialog.Click(IDOK);
    });
    // The 43 typed after the save went with the Yes to closing, so the stored 42 is reported.
    EXPECT_EQ(reported.With("seqname", "Up").Only()["initial"], "42");
}

TEST_F(SequenceDialog, OkExplainsATextThatIsTooLongOrNoInteger) {
    // One character over the limit of 32. Such a name can come from the container but not from the
    // keyboard: further down, 40 typed characters are cut to 32.
    const std::string longName(33, 'n');
    Load({.sequences = {{.id = 1, .name = longName}}});
    // Expects the message box that OK brings up, then checks that the dialog is still there with
    // the focus on the entry to blame.
    const auto expectRefusal = [](ModalWindow& dialog, const char* reason, int edit) {
        ExpectDialog([=](ModalWindow& box) {
            EXPECT_THAT(box.MessageText(), testing::HasSubstr(reason));
            box.Click(IDOK);
        });
        dialog.Click(IDOK);
        EXPECT_EQ(dialog.FocusedId(), edit);
    };
    Work([&](ModalWindow& dialog) {
        dialog.Type(IDC_SEQUENCE_INITIAL, "zero");
        expectRefusal(dialog, "whole number", IDC_SEQUENCE_INITIAL);
        dialog.Select(IDC_SEQUENCE_LIST, longName);
        expectRefusal(dialog, "32 characters", IDC_SEQUENCE_NAME);
        dialog.Type(IDC_SEQUENCE_NAME, std::string(40, 'x'));
        EXPECT_EQ(dialog.Text(IDC_SEQUENCE_NAME).size(), 32u);
        dialog.Click(IDCANCEL);
    });
}

TEST_F(SequenceDialog, ReadOnlyItShowsEachSequenceWithoutAsking) {
    Put("edit", false);
    Work([](ModalWindow& dialog) {
        // Differs from what was loaded, which would count as an unsaved entry in a dialog that can
        // be edited. Here the next selection simply replaces it, with no question expected.
        dialog.Type(IDC_SEQUENCE_NAME, "Typed");
        dialog.Select(IDC_SEQUENCE_LIST, "Down");
        EXPECT_EQ(dialog.Text(IDC_SEQUENCE_NAME), "Down");
        for (const int id : {IDC_SEQUENCE_NEW, IDC_SEQUENCE_SAVE, IDC_SEQUENCE_DELETE}) {
            EXPECT_FALSE(dialog.IsEnabled(id)) << id;
        }
        dialog.Click(IDCANCEL);
    });
}

// Read from a destroyed window, the form would be a sequence without a name.
TEST_F(SequenceDialog, NothingIsStoredFromADialogThatTheContainerDestroyed) {
    const Events reported = Work([&](ModalWindow& dialog) {
        // The container is asked about the name in the middle of the save, and its handler
        // destroys the dialog at that point. It also accepts the name, so that a refusal cannot be
        // the reason why nothing is stored.
        On("CheckKeyword", [&](Event&) {
            Put("ok", 1);
            DestroyWindow(dialog.Window());
        });
        dialog.Select(IDC_SEQUENCE_LIST, "Up");
        dialog.Click(IDC_SEQUENCE_SAVE);
    });
    EXPECT_THAT(reported, IsEmpty());
    // The end of the dialog is announced once and its owner is enabled again, although no button
    // closed it.
    EXPECT_EQ(Received().Count("DlgClosed"), 1);
    EXPECT_TRUE(IsWindowEnabled(Frame()));
}

}  // namespace
}  // namespace velk::test
