// What the container reads of the selection and the clipboard, the search, and the field order.
#include "resources/dialogs/find.h"
#include "support/fixture.h"

namespace velk::test {
namespace {

using testing::ElementsAre;

constexpr int kCustomer = 1;
constexpr int kOrder = 2;
constexpr int kLinked = 3;

// The first field row of Customer's box (see the pointer's tests).
constexpr POINT kFirstRow = {100, 82};

Schema ThreeTables() {
    return {.tables = {{.id = kCustomer,
                        .name = "Customer",
                        .x = 1,
                        .y = 1,
                        .fields = {{.id = 11, .name = "Number", .label = "A"},
                                   {.id = 12, .name = "Name", .label = "B"}}},
                       {.id = kOrder, .name = "Order", .x = 8, .y = 1, .fields = {{21}}},
                       {.id = kLinked, .name = "Linked", .x = 1, .y = 5, .linkId = 9}},
            .associations = {{.id = 31, .parent = {kCustomer, {{11}}}, .child = {kOrder, {{21}}}}}};
}

void PutOnClipboard(HWND owner, const char* text) {
    ASSERT_TRUE(OpenClipboard(owner));
    EmptyClipboard();
    if (text) {
        const std::size_t size = strlen(text) + 1;
        const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, size);
        memcpy(GlobalLock(memory), text, size);
        GlobalUnlock(memory);
        SetClipboardData(CF_TEXT, memory);
    }
    CloseClipboard();
}

class Lists : public ControlTest {
protected:
    Lists() { Load(ThreeTables()); }

    std::string SelectedTables(short mode) { return Call("GetSelFiles", mode).Text(); }
    std::string SelectedFields() { return Call("GetSelFields", short{0}).Text(); }
    std::string FirstRowField() {
        Click(Window(), kFirstRow);
        return SelectedFields();
    }
};

TEST_F(Lists, TheSelectedTablesComeTopmostFirstInThreeForms) {
    EXPECT_EQ(Call("SetSearch", "*", "Tab"), true);
    EXPECT_EQ(SelectedTables(0), "1,2,3");
    EXPECT_EQ(SelectedTables(1), "Customer,Order,Linked");
    EXPECT_EQ(SelectedTables(2), "1,2");
    EXPECT_EQ(SelectedTables(3), "");
}

TEST_F(Lists, TheClipboardIsHandedOutLineByLine) {
    PutOnClipboard(Frame(), "first\r\nsecond\nthird");
    Put("clipboard", short{1});
    for (const char* line : {"first\r\n", "second\n", "third", "\xFF", "\xFF"}) {
        EXPECT_EQ(Call("GetClipboardLine"), line);
    }

    Put("clipboard", short{1});
    Put("clipboard", short{0});
    EXPECT_EQ(Call("GetClipboardLine"), "\xFF");

    // A clipboard without text leaves nothing to read, and is closed again for the others.
    PutOnClipboard(Frame(), nullptr);
    Put("clipboard", short{1});
    EXPECT_EQ(Call("GetClipboardLine"), "\xFF");
    EXPECT_TRUE(OpenClipboard(nullptr));
    CloseClipboard();
}

TEST_F(Lists, ASearchSelectsWhatMatchesOrSaysThatNothingDid) {
    EXPECT_EQ(Call("SetSearch", "Ord*", "Tab"), true);
    EXPECT_EQ(SelectedTables(0), "2");
    EXPECT_EQ(Call("SetSearch", "Name", "Field"), true);
    EXPECT_EQ(SelectedTables(0), "1");
    ExpectMessage(Message::NothingFound);
    EXPECT_EQ(Call("SetSearch", "Order", "None"), true);
    EXPECT_EQ(SelectedTables(0), "");
    VerifyModals();
    EXPECT_TRUE(ScreenIsUpToDate());

    // Ctrl+F asks for the pattern, Cancel keeps the last one, and F3 goes on to the next hit.
    ExpectDialog([](ModalWindow& dialog) { dialog.Click(IDCANCEL); });
    EXPECT_EQ(Call("SetSearch", "", ""), false);
    ExpectDialog([](ModalWindow& dialog) {
        EXPECT_EQ(dialog.Text(IDC_FIND_TEXT), "Order");
        EXPECT_FALSE(dialog.IsChecked(IDC_FIND_TABLES));
        dialog.Type(IDC_FIND_TEXT, "*r");
        dialog.Check(IDC_FIND_TABLES);
        dialog.Click(IDOK);
    });
    Click(Window(), {300, 300});
    {
        const HeldKey ctrl(VK_CONTROL);
        TapKey('F');
    }
    VerifyModals();
    EXPECT_EQ(SelectedTables(0), "2,1");
    TapKey(VK_F3);
    EXPECT_EQ(Call("SetNextSearch"), true);
    EXPECT_EQ(SelectedTables(0), "2,1");
    EXPECT_TRUE(ScreenIsUpToDate());
}

TEST_F(Lists, TheFieldOrderAndTheViewValueSortEveryTable) {
    EXPECT_EQ(FirstRowField(), "11");
    Put("fieldorder", short{1});  // by name
    EXPECT_EQ(FirstRowField(), "12");
    Put("erdview", short{1});  // by label, in the view that shows labels
    EXPECT_EQ(FirstRowField(), "11");
    Put("fieldorder", short{0});
    EXPECT_EQ(FirstRowField(), "11");
    EXPECT_TRUE(ScreenIsUpToDate());
}

TEST_F(Lists, DeletingTheSelectedFieldsIsAModificationEvenWithEditOff) {
    Put("edit", false);
    Click(Window(), {100, 99});  // Name: Number is paired in the association and stays
    ExpectMessage(Message::ConfirmDeleteField, IDNO);
    EXPECT_EQ(Call("DeleteSelectedFields"), false);
    ExpectMessage(Message::ConfirmDeleteField, IDYES);
    EXPECT_EQ(Call("DeleteSelectedFields"), true);
    EXPECT_EQ(TakeEvents().Count("Modified"), 1);
    EXPECT_TRUE(Call("GetModified"));
    EXPECT_EQ(SelectedFields(), "");
    EXPECT_TRUE(ScreenIsUpToDate());
}

}  // namespace
}  // namespace velk::test
