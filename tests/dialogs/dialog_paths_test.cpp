// The ways in which a user opens a dialog from the diagram itself, with the mouse and the keys.
#include <tuple>

#include "resources/dialogs/association.h"
#include "resources/dialogs/field.h"
#include "resources/dialogs/find.h"
#include "resources/dialogs/table.h"
#include "support/fixture.h"

namespace velk::test {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

// At the normal zoom a position unit is 42 pixels and a size unit 15; the header is 40 pixels
// high, and each field row 16.
constexpr POINT kCustomerTitle = {40, 30};
constexpr POINT kCustomerSecondField = {40, 21 + 40 + 16 + 8};
constexpr POINT kOrderTitle = {340, 30};
// The connector between the two runs 40 pixels down, and each end takes the half beside its table.
constexpr POINT kCustomerEnd = {190, 40};
constexpr POINT kOrderEnd = {300, 40};
constexpr POINT kEmptyPlace = {300, 300};

class DialogPaths : public ControlTest {
protected:
    DialogPaths() {
        Load(
            {.tables = {{.id = 1,
                         .name = "Customer",
                         .x = 0.5,
                         .y = 0.5,
                         .fields = {{11, "Number"}, {12, "Name"}}},
                        {.id = 2, .name = "Order", .x = 7.5, .y = 0.5, .fields = {{21, "Number"}}}},
             .associations = {{.id = 31, .parent = {1, {{11}}}, .child = {2, {{21}}}}}});
    }

    // Runs the gesture and gives the events that it caused, while the dialog ran the script.
    std::vector<std::string> Open(const std::function<void()>& gesture, Script script) {
        TakeEvents();
        ExpectDialog([&](ModalWindow& dialog) {
            script(dialog);
            dialog.Click(IDCANCEL);
        });
        gesture();
        Pump();
        return TakeEvents().Names();
    }
};

TEST_F(DialogPaths, ADoubleClickOpensTheDialogOfWhatItHits) {
    const auto table = [](ModalWindow& dialog) {
        EXPECT_EQ(dialog.Text(IDC_TABLE_NAME), "Customer");
    };
    EXPECT_THAT(Open([&] { DoubleClick(Window(), kCustomerTitle); }, table),
                IsSupersetOf({"DlgOpened", "DlgClosed"}));

    const auto field = [](ModalWindow& dialog) { EXPECT_EQ(dialog.Text(IDC_FIELD_NAME), "Name"); };
    EXPECT_THAT(Open([&] { DoubleClick(Window(), kCustomerSecondField); }, field),
                Not(Contains("DlgOpened")));

    for (const auto& [end, first, second] :
         {std::tuple(kCustomerEnd, "Customer", "Order"), {kOrderEnd, "Order", "Customer"}}) {
        const auto association = [&](ModalWindow& dialog) {
            EXPECT_EQ(dialog.Text(IDC_ASSO_TABLE1_NAME), first);
            EXPECT_EQ(dialog.Text(IDC_ASSO_TABLE2_NAME), second);
        };
        EXPECT_THAT(Open([&] { DoubleClick(Window(), end); }, association),
                    IsSupersetOf({"DlgOpened", "DlgClosed"}));
    }
}

TEST_F(DialogPaths, DrawingAnAssociationProposesBothTables) {
    Put("drawassociation", true);
    const auto association = [](ModalWindow& dialog) {
        EXPECT_EQ(dialog.Text(IDC_ASSO_TABLE1), "Customer");
        EXPECT_EQ(dialog.Text(IDC_ASSO_TABLE2), "Order");
    };
    EXPECT_THAT(Open([&] { Drag(Window(), kCustomerTitle, kOrderTitle); }, association),
                IsSupersetOf({"DlgOpened", "DlgClosed"}));
    EXPECT_THAT(Export().Named("SetDBassociation"), IsEmpty());
}

TEST_F(DialogPaths, CtrlFOpensTheSearch) {
    Click(Window(), kEmptyPlace);
    const auto search = [] {
        PressKey(VK_CONTROL);
        TapKey('F');
        ReleaseKey(VK_CONTROL);
    };
    const auto find = [](ModalWindow& dialog) { EXPECT_TRUE(dialog.Has(IDC_FIND_TEXT)); };
    EXPECT_THAT(Open(search, find), IsSupersetOf({"DlgOpened", "DlgClosed"}));
}

}  // namespace
}  // namespace velk::test
