// The storage-area dialog and its extent dialog, worked through the built module.
#include "resources/dialogs/area.h"
#include "support/fixture.h"

namespace velk::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AreaDialog : public ControlTest {
protected:
    AreaDialog() {
        // Area 7 is used by a table and area 8 by an index, while nothing uses Spare. Its extents
        // are given as 2 before 1, and its block size of 7 is one that the dialog does not offer.
        Load({.tables = {{.id = 1,
                          .area = 7,
                          .fields = {{2}},
                          .indexes = {{.id = 3, .fields = {{2}}, .area = 8}}}},
              .areas = {{7, "Tables"},
                        {8, "Indexes"},
                        {.id = 10,
                         .name = "Spare",
                         .blockSize = 7,
                         .extents = {{2, 0, 0, "second"}, {1, 5, 128, "first"}}}}});
    }

    // Gives the next export.
    Events Work(Script script) {
        // The script has to close the dialog itself, since Run returns after that. The export
        // names just the areas and extents that were changed, so an empty result means that
        // nothing was stored.
        ExpectDialog(std::move(script));
        Run("areas");
        return Export();
    }

    // Has to be called before the click that opens the extent dialog. The texts are kept as
    // pointers until then, which suits string literals.
    static void ExpectExtent(const char* path, const char* size) {
        ExpectDialog([=](ModalWindow& extent) {
            extent.Type(IDC_EXTENT_PATH, path);
            extent.Type(IDC_EXTENT_SIZE, size);
            extent.Click(IDOK);
        });
    }
};

TEST_F(AreaDialog, ANewAreaGetsTheFirstFreeNumberAndOneExtent) {
    const Events reported = Work([](ModalWindow& dialog) {
        // Extents belong to a stored area, so their list stays hidden until the first save.
        EXPECT_FALSE(dialog.IsVisible(IDC_AREA_EXTENTS));
        dialog.Type(IDC_AREA_NAME, "Order Data");
        dialog.Select(IDC_AREA_BLOCK_SIZE, "128");
        dialog.Select(IDC_AREA_CLUSTER_SIZE, "8");
        dialog.Click(IDC_AREA_SAVE);
        EXPECT_EQ(dialog.Text(IDC_AREA_LIST), "Order Data");
        EXPECT_TRUE(dialog.IsVisible(IDC_AREA_EXTENTS));
        // That save also gives the new area its first extent, with a dot as its path.
        EXPECT_THAT(dialog.Entries(IDC_AREA_EXTENTS), ElementsAre("."));
        dialog.Click(IDOK);
    });
    // Nobody typed the 9: it is the first number that the loaded areas leave free. The 1 at the
    // end marks a new area.
    EXPECT_THAT(reported.Named("SetDBArea").Only().arguments,
                ElementsAre(kFirstNewId, "Order Data", 9, 6, 128, 8, 1));
    EXPECT_THAT(reported.Named("SetDBAreaExtent").Only().arguments,
                ElementsAre(kFirstNewId, 1, 0, 0, ".", 1));
    // Area and extent are reported as one modification.
    EXPECT_EQ(Received().Count("Modified"), 1);
}

TEST_F(AreaDialog, SavingKeepsASizeThatIsNotOfferedUnlessTheTypeDecidesIt) {
    const Events reported = Work([](ModalWindow& dialog) {
        dialog.Select(IDC_AREA_LIST, "Spare");
        // 9999 is the highest number accepted; the test of invalid entries has 10000 refused.
        dialog.Type(IDC_AREA_NUMBER, "9999");
        dialog.Click(IDC_AREA_SAVE);
        dialog.Select(IDC_AREA_LIST, "Tables");
        dialog.Select(IDC_AREA_BLOCK_SIZE, "256");
        // The after-image type hides the block size and decides it: 32 is exported, not the 256
        // chosen just before. For Spare, the 7 that is not on offer survives the save.
        dialog.Click(IDC_AREA_AFTER_IMAGE);
        EXPECT_FALSE(dialog.IsVisible(IDC_AREA_BLOCK_SIZE));
        dialog.Click(IDC_AREA_SAVE);
        // Cancel does not take back what the save button has stored.
        dialog.Click(IDCANCEL);
    });
    const Events areas = reported.Named("SetDBArea");
    EXPECT_THAT(areas.With("Area_id", 10).Only().arguments,
                ElementsAre(10, "Spare", 9999, 6, 7, 1, 2));
    EXPECT_THAT(areas.With("Area_id", 7).Only().arguments,
                ElementsAre(7, "Tables", 7, 7, 32, 1, 2));
}

TEST_F(AreaDialog, AnInvalidEntryIsKeptButNotStored) {
    using enum Message;
    // 6 and 10000 lie just outside the range of numbers. The last case breaks two rules at once
    // and brings two boxes, the one about the name first.
    const struct {
        const char* name;
        const char* number;
        std::vector<Message> messages;
    } cases[] = {
        {"", "9", {AreaNameMissing}},       {"1st", "9", {NameNeedsLetter}},
        {"Free", "6", {InvalidAreaNumber}}, {"Free", "10000", {InvalidAreaNumber}},
        {"Free", "", {InvalidAreaNumber}},  {"Tables", "7", {AreaNameTaken, AreaNumberTaken}},
    };
    const Events reported = Work([&](ModalWindow& dialog) {
        for (const auto& [name, number, messages] : cases) {
            dialog.Type(IDC_AREA_NAME, name);
            dialog.Type(IDC_AREA_NUMBER, number);
            // Every box has to be lined up before the click, because one click on Save brings them
            // all.
            for (const Message message : messages) ExpectMessage(message);
            dialog.Click(IDC_AREA_SAVE);
            EXPECT_EQ(dialog.Text(IDC_AREA_NUMBER), number);
        }
        dialog.Click(IDCANCEL);
    });
    EXPECT_THAT(reported.Named("SetDBArea"), IsEmpty());
}

// The box about an empty name has no owner, and the name test's box is the control's.
TEST_F(AreaDialog, EveryMessageBoxKeepsTheUserOutOfTheDialog) {
    Work([&](ModalWindow& dialog) {
        for (const char* name : {"", "1st"}) {
            dialog.Type(IDC_AREA_NAME, name);
            ExpectDialog([&](ModalWindow& box) {
                // While the box is up, the dialog beneath it must be disabled, or the user could
                // go on working in it.
                EXPECT_FALSE(IsWindowEnabled(dialog.Window())) << name;
                box.Click(IDOK);
            });
            dialog.Click(IDC_AREA_SAVE);
            // Once the box is gone the focus is in the name, ready for correction. The frame stays
            // disabled, as the area dialog itself is still open.
            EXPECT_EQ(GetFocus(), dialog.Item(IDC_AREA_NAME)) << name;
            EXPECT_FALSE(IsWindowEnabled(Frame())) << name;
        }
        dialog.Click(IDCANCEL);
    });
}

TEST_F(AreaDialog, UnsavedEntriesAreDroppedOnlyWithTheUsersConsent) {
    const Events reported = Work([](ModalWindow& dialog) {
        dialog.Select(IDC_AREA_LIST, "Tables");
        dialog.Type(IDC_AREA_NAME, "Renamed");
        // With No the list returns to Tables, and the typed name stays in its edit.
        ExpectMessage(Message::ConfirmLeaveArea, IDNO);
        dialog.Select(IDC_AREA_LIST, "Spare");
        EXPECT_EQ(dialog.Text(IDC_AREA_LIST), "Tables");
        ExpectMessage(Message::ConfirmCloseAreas, IDNO);
        // OK closes the dialog without saving the form, so it asks as well, and No keeps the
        // dialog open.
        dialog.Click(IDOK);
        EXPECT_EQ(dialog.Text(IDC_AREA_NAME), "Renamed");
        ExpectMessage(Message::ConfirmNewArea, IDYES);
        dialog.Click(IDC_AREA_NEW);
        EXPECT_EQ(dialog.SelectedRow(IDC_AREA_LIST), -1);
        // The form for a new area is still untouched, so this OK closes without a question.
        dialog.Click(IDOK);
    });
    EXPECT_THAT(reported.Named("SetDBArea"), IsEmpty());
}

TEST_F(AreaDialog, AFixedAreaCanOnlyBeLookedAt) {
    Work([](ModalWindow& dialog) {
        dialog.Select(IDC_AREA_LIST, "Schema Area");
        EXPECT_FALSE(dialog.IsVisible(IDC_AREA_SAVE) || dialog.IsVisible(IDC_AREA_DELETE));
        // A fixed area cannot be saved, so what is typed there is dropped without a question when
        // another area is selected.
        dialog.Type(IDC_AREA_NAME, "Typed");
        dialog.Select(IDC_AREA_LIST, "Primary Recovery Area");
        EXPECT_TRUE(dialog.IsChecked(IDC_AREA_BEFORE_IMAGE));
        EXPECT_FALSE(dialog.IsEnabled(IDC_AREA_APPLICATION_DATA));
        // The before-image type is checked for this area already, yet a click on it is still
        // answered with the refusal.
        ExpectMessage(Message::BeforeImageNotAllowed);
        dialog.Click(IDC_AREA_BEFORE_IMAGE);
        // A new area brings back the controls that a fixed one hides, but the before-image type
        // stays out of reach.
        dialog.Click(IDC_AREA_NEW);
        EXPECT_TRUE(dialog.IsVisible(IDC_AREA_SAVE) && dialog.IsVisible(IDC_AREA_BLOCK_SIZE));
        EXPECT_FALSE(dialog.IsEnabled(IDC_AREA_BEFORE_IMAGE));
        dialog.Click(IDOK);
    });
}

TEST_F(AreaDialog, OnlyAnUnusedAreaIsDeleted) {
    const Events reported = Work([](ModalWindow& dialog) {
        // Tables is in use by the table itself and Indexes by its index alone, so both kinds of
        // use must be looked for.
        for (const char* used : {"Tables", "Indexes"}) {
            dialog.Select(IDC_AREA_LIST, used);
            ExpectMessage(Message::AreaInUse);
            dialog.Click(IDC_AREA_DELETE);
        }
        dialog.Select(IDC_AREA_LIST, "Spare");
        ExpectMessage(Message::ConfirmDeleteArea, IDYES);
        dialog.Click(IDC_AREA_DELETE);
        EXPECT_THAT(dialog.Entries(IDC_AREA_LIST), testing::Not(testing::Contains("Spare")));
        dialog.Click(IDOK);
    });
    EXPECT_EQ(reported.Named("SetDBArea").With("Area_id", 10).Only()["status"], 3);
    EXPECT_EQ(Received().Count("Modified"), 1);
}

TEST_F(AreaDialog, ANewExtentGivesTheOneBeforeItAFixedSize) {
    const Events reported = Work([](ModalWindow& dialog) {
        dialog.Select(IDC_AREA_LIST, "Spare");
        // With No, no extent dialog follows and the extents stay as they were.
        ExpectMessage(Message::ConfirmFixLastExtent, IDNO);
        dialog.Click(IDC_AREA_NEW_EXTENT);
        ExpectMessage(Message::ConfirmFixLastExtent, IDYES);
        // The question comes first and the extent dialog after it, so they are lined up in that
        // order.
        ExpectExtent("third", "0");
        dialog.Click(IDC_AREA_NEW_EXTENT);
        // The list goes by number, not by the order in which the extents were loaded.
        EXPECT_THAT(dialog.Entries(IDC_AREA_EXTENTS), ElementsAre("first", "second", "third"));
        SaveScreenshot("areas-extents", dialog.Window());
        dialog.Click(IDOK);
    });
    const Events extents = reported.Named("SetDBAreaExtent");
    ASSERT_EQ(extents.size(), 2u);
    // The new extent comes first, with status 1. The one before it follows with status 2, and its
    // size has gone from 0 to 64.
    EXPECT_THAT(extents[0].arguments, ElementsAre(10, 3, 0, 0, "third", 1));
    EXPECT_THAT(extents[1].arguments, ElementsAre(10, 2, 0, 64, "second", 2));
}

TEST_F(AreaDialog, TheExtentDialogReopensUntilItsEntriesPass) {
    const Events reported = Work([](ModalWindow& dialog) {
        dialog.Select(IDC_AREA_LIST, "Spare");
        // Size 0 is refused for the first of two extents, while the last may have it, as "third"
        // does in the test above.
        ExpectExtent("moved", "0");
        ExpectMessage(Message::ExtentTooSmall);
        // The dialog opens again with the refused entries. The path is not typed a second time,
        // yet "moved" is stored.
        ExpectDialog([](ModalWindow& extent) {
            extent.Type(IDC_EXTENT_SIZE, "3000000000");
            // 3000000000 does not fit into a signed 32-bit integer. That box appears within the
            // extent dialog, which stays open and takes the 33.
            ExpectDialog([](ModalWindow& noInteger) { noInteger.Click(IDOK); });
            extent.Click(IDOK);
            extent.Type(IDC_EXTENT_SIZE, "33");
            extent.Click(IDOK);
        });
        dialog.DoubleClick(IDC_AREA_EXTENTS, "first");
        EXPECT_EQ(dialog.Text(IDC_AREA_EXTENTS), "moved");

        ExpectExtent("", "0");
        ExpectMessage(Message::ExtentPathMissing);
        // Cancelling the reopened dialog leaves the second extent unchanged, so a single extent is
        // reported.
        ExpectDialog([](ModalWindow& extent) { extent.Click(IDCANCEL); });
        dialog.DoubleClick(IDC_AREA_EXTENTS, "second");
        dialog.Click(IDOK);
    });
    EXPECT_THAT(reported.Named("SetDBAreaExtent").Only().arguments,
                ElementsAre(10, 1, 5, 33, "moved", 2));
}

TEST_F(AreaDialog, EveryExtentButOneCanBeDeleted) {
    const Events reported = Work([](ModalWindow& dialog) {
        dialog.Select(IDC_AREA_LIST, "Spare");
        dialog.Select(IDC_AREA_EXTENTS, "first");
        ExpectMessage(Message::ConfirmDeleteExtent, IDYES);
        dialog.Click(IDC_AREA_DELETE_EXTENT);
        // The selection passes to the remaining extent, which keeps its number 2. It is not
        // reported, while the deleted one is, with status 3.
        EXPECT_EQ(dialog.Text(IDC_AREA_EXTENTS), "second");
        ExpectMessage(Message::AreaNeedsExtent);
        dialog.Click(IDC_AREA_DELETE_EXTENT);
        dialog.Click(IDOK);
    });
    EXPECT_THAT(reported.Named("SetDBAreaExtent").Only().arguments,
                ElementsAre(10, 1, 5, 128, "first", 3));
}

}  // namespace
}  // namespace velk::test
