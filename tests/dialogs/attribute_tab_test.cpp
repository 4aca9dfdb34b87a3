// The attribute tab that three dialogs share, here in the table dialog.
#include "resources/dialogs/table.h"
#include "support/fixture.h"

namespace velk::test {
namespace {

using testing::ElementsAre;

class AttributePage : public ControlTest {
protected:
    void Work(Script script) {
        // The script has to be registered first, because Run opens the modal dialog that the
        // script works in.
        ExpectDialog(std::move(script));
        Run("ShowTableDialog", 1);
    }
};

TEST_F(AttributePage, ARealClickAfterTypingTakesTheValueAndStillReachesItsTarget) {
    // Both definitions are called Owner; the third column of the list, "Sub" or empty, tells them
    // apart.
    Load({.definitions = {{"File", "Owner", "nobody"}, {"SubFile", "Owner", kUnknown}},
          .tables = {{1}}});
    Work([](ModalWindow& dialog) {
        dialog.Select(IDC_TABLE_TABS, 1);
        EXPECT_FALSE(dialog.IsVisible(IDC_TABLE_DESCRIPTION));
        dialog.Select(IDC_ATTRIBUTE_LIST, "Owner\t?\tSub");
        dialog.Type(IDC_ATTRIBUTE_VALUE, "Ann");
        // Moving the focus away from the edit field writes Ann into the selected row and puts the
        // focus on the list.
        dialog.Focus(IDC_TABLE_NAME);
        EXPECT_EQ(dialog.FocusedId(), IDC_ATTRIBUTE_LIST);
        EXPECT_EQ(dialog.Text(IDC_ATTRIBUTE_LIST), "Owner\tAnn\tSub");

        dialog.Select(IDC_ATTRIBUTE_LIST, "Owner\tnobody\t");
        EXPECT_EQ(dialog.Text(IDC_TABLE_ATTRIBUTE_NAME), "Owner :");
        dialog.Type(IDC_ATTRIBUTE_VALUE, "?");
        // A real mouse click, not a command sent to the dialog: it has to store the typed value
        // first and then still press OK.
        Click(dialog.Item(IDOK), {5, 5});
    });
    EXPECT_THAT(Export().Named("SetDBUDA").Values("value"),
                testing::UnorderedElementsAre(kUnknown, "Ann"));
}

TEST_F(AttributePage, ARememberedTabThatNoLongerExistsGivesTheFirst) {
    Load({.definitions = {{"File", "Owner", "nobody"}}, .tables = {{1}}});
    Work([](ModalWindow& dialog) {
        dialog.Select(IDC_TABLE_TABS, 1);
        EXPECT_EQ(dialog.Text(IDC_TABLE_ATTRIBUTE_HINT), "( Init: nobody )");
        dialog.Click(IDCANCEL);
    });
    // Without definitions there is no attribute tab, so the index 1 remembered from the previous
    // dialog is out of range and page 0 must show.
    Load({.tables = {{1}}});
    Work([](ModalWindow& dialog) {
        EXPECT_THAT(dialog.Entries(IDC_TABLE_TABS), ElementsAre(KeyText(Section::Dialogs, 0, 13)));
        EXPECT_TRUE(dialog.IsVisible(IDC_TABLE_DESCRIPTION));
        EXPECT_FALSE(dialog.IsVisible(IDC_ATTRIBUTE_LIST));
        dialog.Click(IDCANCEL);
    });
}

}  // namespace
}  // namespace velk::test
