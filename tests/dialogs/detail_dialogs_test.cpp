// The trigger, VIEW-AS, string-attribute and search dialogs, worked through what opens them.
#include "resources/dialogs/details.h"
#include "resources/dialogs/field.h"
#include "resources/dialogs/find.h"
#include "resources/dialogs/table.h"
#include "support/fixture.h"

namespace velk::test {
namespace {

using testing::ElementsAre;

class DetailDialog : public ControlTest {
protected:
    // One table with one field serves all these tests; the trigger headers below are built from
    // these two names.
    DetailDialog() { Load({.tables = {{.id = 1, .name = "Order", .fields = {{11, "Total"}}}}}); }

    static void ExpectBehind(int button, Script script, int openerEnds = IDCANCEL) {
        // The script and the button are copied, since this lambda runs only after ExpectBehind has
        // returned. The inner script is registered before the click, because the click does not
        // return until the inner dialog has closed.
        ExpectDialog([=](ModalWindow& opener) {
            ExpectDialog(script);
            opener.Click(button);
            opener.Click(openerEnds);
        });
    }
};

TEST_F(DetailDialog, ATriggerIsStoredOnlyWithAFileAndForItsOwnEvent) {
    ExpectBehind(IDC_TABLE_TRIGGERS, [](ModalWindow& dialog) {
        dialog.Select(IDC_TRIGGER_EVENT, "REPLICATION-WRITE");
        dialog.Check(IDC_TRIGGER_OVERRIDABLE);
        // Ticking the box is already a change, so OK asks for a file and leaves the dialog open
        // for the steps that follow.
        ExpectMessage(Message::TriggerFileMissing);
        dialog.Click(IDOK);

        dialog.Type(IDC_TRIGGER_FILE, "stored.p");
        // Yes stores the trigger under the event it was written for, and the selection returns to
        // that event instead of moving on to FIND.
        ExpectMessage(Message::ConfirmStoreTrigger, IDYES);
        dialog.Select(IDC_TRIGGER_EVENT, "FIND");
        EXPECT_EQ(dialog.Text(IDC_TRIGGER_EVENT), "REPLICATION-WRITE");

        dialog.Type(IDC_TRIGGER_FILE, "reverted.p");
        // Reverting discards reverted.p, so the next change of event asks no question.
        dialog.Click(IDC_TRIGGER_REVERT);
        dialog.Select(IDC_TRIGGER_EVENT, "FIND");
        dialog.Type(IDC_TRIGGER_FILE, "dropped.p");
        // No discards dropped.p and lets the selection move on; FIND therefore gets no trigger.
        ExpectMessage(Message::ConfirmStoreTrigger, IDNO);
        dialog.Select(IDC_TRIGGER_EVENT, "CREATE");
        dialog.Click(IDOK);
    });
    Run("ShowTableDialog", 1);
    // The table dialog was cancelled, yet the trigger is exported: the trigger dialog stores it by
    // itself. Only also proves that neither of the other two files was stored.
    const Event stored = Export().Named("SetDBfiletrigger").Only();
    EXPECT_THAT(stored.arguments, testing::IsSupersetOf<Value>(
                                      {"REPLICATION-WRITE", "stored.p",
                                       "TRIGGER PROCEDURE FOR REPLICATION-WRITE OF Order."}));
}

TEST_F(DetailDialog, AFieldHasOneTrigger) {
    ExpectBehind(IDC_FIELD_TRIGGERS, [](ModalWindow& dialog) {
        EXPECT_EQ(dialog.Caption(), KeyText(Section::Dialogs, 6, 1));
        EXPECT_THAT(dialog.Entries(IDC_TRIGGER_EVENT), ElementsAre("ASSIGN"));
        EXPECT_EQ(dialog.Text(IDC_TRIGGER_CODE), "TRIGGER PROCEDURE FOR ASSIGN OF Order.Total.");
        // Nothing was entered, so OK closes the dialog without asking for a file.
        dialog.Click(IDOK);
    });
    Run("ShowFieldDialog", 1, 11);
}

TEST_F(DetailDialog, AValidationIsWordedForATableOrForAField) {
    const struct {
        int button;
        bool ofTable;
        int caption, expression, message;
    } cases[] = {{IDC_TABLE_VALIDATION, true, 0, 2, 4}, {IDC_FIELD_VALIDATION, false, 1, 3, 5}};
    // The numbers are entries of text group 7, where the table's wording and the field's
    // alternate: 0, 2, 4 and 1, 3, 5.
    for (const auto& [button, ofTable, caption, expression, message] : cases) {
        // Capturing by reference works because Run, in the same pass of the loop, finishes the
        // script before the case goes out of scope.
        ExpectBehind(button, [&](ModalWindow& dialog) {
            EXPECT_EQ(dialog.Caption(), KeyText(Section::Dialogs, 7, caption));
            EXPECT_EQ(dialog.Text(IDC_VALIDATION_EXPRESSION_LABEL),
                      KeyText(Section::Dialogs, 7, expression));
            EXPECT_EQ(dialog.Text(IDC_VALIDATION_MESSAGE_LABEL),
                      KeyText(Section::Dialogs, 7, message));
            dialog.Click(IDCANCEL);
        });
        ofTable ? Run("ShowTableDialog", 1) : Run("ShowFieldDialog", 1, 11);
    }
}

TEST_F(DetailDialog, TheSelectedSyntaxReplacesTheSelectionOfThePhrase) {
    ExpectBehind(IDC_FIELD_VIEW_AS, [](ModalWindow& dialog) {
        dialog.Type(IDC_VIEW_AS_PHRASE, "VIEW-AS OLD SIZE");
        // Characters 8 up to 11 are OLD, just after "VIEW-AS ".
        SendMessageA(dialog.Item(IDC_VIEW_AS_PHRASE), EM_SETSEL, 8, 11);
        dialog.Select(IDC_VIEW_AS_WIDGETS, "SLIDER");
        // Set after the widget is chosen, since that choice fills in the syntax. Characters 8 up
        // to 14 are SLIDER, which replaces OLD alone and leaves SIZE standing.
        SendMessageA(dialog.Item(IDC_VIEW_AS_SYNTAX), EM_SETSEL, 8, 14);
        dialog.Click(IDC_VIEW_AS_COPY);
        EXPECT_EQ(dialog.Text(IDC_VIEW_AS_PHRASE), "VIEW-AS SLIDER SIZE");
        EXPECT_EQ(dialog.FocusedId(), IDC_VIEW_AS_PHRASE);
        dialog.Click(IDCANCEL);
    });
    Run("ShowFieldDialog", 1, 11);
}

TEST_F(DetailDialog, AReadOnlyPhraseStillShowsTheSyntax) {
    Put("edit", false);
    ExpectBehind(IDC_FIELD_VIEW_AS, [](ModalWindow& dialog) {
        EXPECT_EQ(dialog.Entries(IDC_VIEW_AS_WIDGETS).size(), 8u);
        // The list still reacts while editing is off; only copying and OK are disabled.
        dialog.Select(IDC_VIEW_AS_WIDGETS, "TEXT");
        EXPECT_THAT(dialog.Text(IDC_VIEW_AS_SYNTAX), testing::StartsWith("VIEW-AS TEXT\r\n"));
        EXPECT_FALSE(dialog.IsEnabled(IDC_VIEW_AS_COPY));
        EXPECT_FALSE(dialog.IsEnabled(IDOK));
        dialog.Click(IDCANCEL);
    });
    Run("ShowFieldDialog", 1, 11);
}

TEST_F(DetailDialog, StringAttributesReopenAtTheFirstThatIsInvalid) {
    ExpectBehind(
        IDC_FIELD_STRING_ATTRS,
        [](ModalWindow& dialog) {
            EXPECT_EQ(dialog.FocusedId(), IDC_FIELD_ATTRS_LABEL);
            dialog.Type(IDC_FIELD_ATTRS_LABEL, "R12");
            dialog.Type(IDC_FIELD_ATTRS_FORMAT, "RR");
            dialog.Type(IDC_FIELD_ATTRS_HELP, "X");
            // The message and the reopened dialog both appear during the one click on OK below, so
            // both are registered before it.
            ExpectMessage(Message::InvalidStringAttribute);
            ExpectDialog([](ModalWindow& again) {
                // R12 is accepted and RR is not, so the focus skips the label and lands on the
                // format. The typed values survive the reopening.
                EXPECT_EQ(again.FocusedId(), IDC_FIELD_ATTRS_FORMAT);
                EXPECT_EQ(again.Text(IDC_FIELD_ATTRS_LABEL), "R12");
                again.Click(IDCANCEL);
            });
            dialog.Click(IDOK);
        },
        IDOK);
    Run("ShowFieldDialog", 1, 11);
    // The field dialog itself was closed with OK, so a string attribute kept by mistake would show
    // up here as a modification.
    EXPECT_EQ(Received().Count("Modified"), 0);
}

TEST_F(DetailDialog, ASearchAlwaysKeepsOneScope) {
    ExpectDialog([](ModalWindow& dialog) {
        dialog.Check(IDC_FIND_TABLES, false);
        EXPECT_TRUE(dialog.IsChecked(IDC_FIND_FIELDS));
        // Tables was cleared just before, so clearing the other scope as well has to tick it
        // again.
        dialog.Check(IDC_FIND_FIELDS, false);
        EXPECT_TRUE(dialog.IsChecked(IDC_FIND_TABLES));
        EXPECT_FALSE(dialog.IsChecked(IDC_FIND_FIELDS));
        dialog.Click(IDCANCEL);
    });
    Call("SetSearch", "", "Tab");
}

}  // namespace
}  // namespace velk::test
