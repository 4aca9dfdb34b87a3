// What the container reads of the selection and the clipboard, the search, and the field order.
#include <vector>

#include "control/two_tables.h"
#include "resources/dialogs/find.h"
#include "support/fixture.h"

namespace velk::test {
namespace {

constexpr int kLinked = 3;

// Customer's fields sort by name and by label in opposite orders.
Schema ThreeTables() {
    Schema schema = TwoTables();
    schema.tables[0].fields[0].label = "A";
    schema.tables[0].fields[1].label = "B";
    schema.tables.push_back({.id = kLinked, .name = "Linked", .x = 1, .y = 5, .linkId = 9});
    return schema;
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

TEST_F(Lists, EachNextHitComesToTheMiddleInTurn) {
    Schema schema = ThreeTables();
    schema.tables[2].x = 30;
    schema.tables[2].y = 20;
    Load(schema);
    EXPECT_EQ(Call("SetSearch", "*", "Tab"), true);
    std::vector<float> origins;
    for (int hit = 0; hit < 4; ++hit) {
        origins.push_back(Export().Named("SetDBgeneral").Only()["nully"].Float());
        EXPECT_EQ(Call("SetNextSearch"), true);
    }
    // Only the far table needs the view to scroll, and three hits later it is the first again.
    EXPECT_THAT(origins, testing::ElementsAre(0, testing::Lt(0), 0, 0));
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

// The order of Customer's rows, as the selection's transmission gives its fields.
std::vector<int> RowsOfCustomer(Container& container) {
    EXPECT_EQ(container.Call("SetSearch", "Customer", "Tab"), true);
    const std::size_t before = container.Received().size();
    container.Run("GetSelERD");
    std::vector<int> rows;
    for (std::size_t at = before; at < container.Received().size(); ++at) {
        const Event& event = container.Received()[at];
        if (event.Name() == "SetDBfield1") rows.push_back(event["field_id"].Int());
    }
    return rows;
}

// Labels and names sort four fields in other orders, and two without a label tie. Whichever of the
// two properties comes first, live, the rows stand as the next load gives them: in the same
// control, which keeps the properties, and in a new one that the container sets them on before the
// load.
TEST_F(Lists, TheRowsStandAsTheNextLoadGivesThem) {
    Schema schema = {.tables = {{.id = 1,
                                 .name = "Customer",
                                 .fields = {{.id = 11, .name = "Number", .label = "B"},
                                            {12, "Name"},
                                            {13, "City"},
                                            {.id = 14, .name = "Zip", .label = "A"}}}}};
    const std::vector<int> byLabel = {13, 12, 14, 11};  // the ties by name
    const auto set = [](Container& container, bool viewFirst) {
        for (const char* property : viewFirst ? std::vector{"erdview", "fieldorder"}
                                              : std::vector{"fieldorder", "erdview"}) {
            container.Put(property, short{1});
        }
    };
    for (const bool viewFirst : {false, true}) {
        const char* order = viewFirst ? "erdview first" : "fieldorder first";
        schema.properties = {};
        Load(schema);
        set(*this, viewFirst);
        EXPECT_EQ(RowsOfCustomer(*this), byLabel) << order << ", live";
        schema.properties = {.fieldOrder = 1, .erdView = 1};
        Load(schema);
        EXPECT_EQ(RowsOfCustomer(*this), byLabel) << order << ", the next load";
        Container fresh;
        set(fresh, viewFirst);
        test::Load(fresh, schema);
        EXPECT_EQ(RowsOfCustomer(fresh), byLabel) << order << ", a new control";
    }
}

TEST_F(Lists, DeletingTheSelectedFieldsIsAModificationEvenWithEditOff) {
    Put("edit", false);
    Click(Window(), kSecondRow);  // Name: Number is paired in the association and stays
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
