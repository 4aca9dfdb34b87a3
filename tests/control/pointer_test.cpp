// The mouse on the built control, judged by what the container then hears and reads.
#include "control/two_tables.h"
#include "resources/art/art.h"
#include "resources/dialogs/association.h"
#include "resources/dialogs/field.h"
#include "support/fixture.h"
#include "win/handle.h"

namespace velk::test {
namespace {

using testing::ElementsAre;

// The heights that the two field buttons give Customer, in units of 15 pixels: the header of two
// units with the smallest body, and with two rows of 16 pixels and a unit more.
constexpr float kHeaderOnly = 3;
constexpr float kAllFields = 2 + 32.F / 15 + 1;

POINT Offset(POINT point, int dx, int dy) {
    return {point.x + dx, point.y + dy};
}

class PointerTest : public ControlTest {
protected:
    PointerTest() {
        Load(schema_);
        MoveMouse(Window(), kEmpty);
    }

    std::string SelectedTables() { return Call("GetSelFiles", short{0}).Text(); }
    std::string SelectedFields() { return Call("GetSelFields", short{0}).Text(); }
    std::string SelectedEnds() { return Call("GetSelReferences", short{0}).Text(); }

    // An export resets the statuses, so each of these reports what changed since the last one.
    Event TableReport(int table) { return TableReport(Export(), table); }
    static Event TableReport(const Events& reports, int table) {
        return reports.Named("SetDBfile2").With("tab_id", table).Only();
    }
    Event EndReport(int end) { return EndReport(Export(), end); }
    static Event EndReport(const Events& reports, int end) {
        return reports.Named("SetDBassociation").With("asso_id", end).Only();
    }
    Event Settings() { return Export().Named("SetDBgeneral").Only(); }

    int ModifiedCount() { return TakeEvents().Count("Modified"); }

    Schema schema_ = TwoTables();
};

TEST_F(PointerTest, ClicksSelectTablesFieldsAndEndsWithAndWithoutCtrl) {
    Click(Window(), kCustomerHeader);
    EXPECT_EQ(SelectedTables(), "1");
    {
        const HeldKey ctrl(VK_CONTROL);
        Click(Window(), kOrderHeader);
    }
    EXPECT_EQ(SelectedTables(), "2,1");
    // A press on a selected table keeps the others, so that they can be dragged together.
    Click(Window(), kCustomerHeader);
    EXPECT_EQ(SelectedTables(), "1,2");
    EXPECT_TRUE(ScreenIsUpToDate());

    Click(Window(), kFirstRow);
    EXPECT_EQ(SelectedTables(), "1");
    EXPECT_EQ(SelectedFields(), "11");
    {
        const HeldKey ctrl(VK_CONTROL);
        Click(Window(), kSecondRow);
        EXPECT_EQ(SelectedFields(), "11,12");
        Click(Window(), kFirstRow);
        EXPECT_EQ(SelectedFields(), "12");
    }
    EXPECT_TRUE(ScreenIsUpToDate());

    // Both ends are listed, table by table from the bottom of the drawing order.
    Click(Window(), kParentSymbol);
    EXPECT_EQ(SelectedEnds(), "32,31");
    EXPECT_EQ(SelectedTables(), "");
    EXPECT_EQ(SelectedFields(), "");
    {
        // The release after a Ctrl press on an end is no click on nothing.
        const HeldKey ctrl(VK_CONTROL);
        Click(Window(), kCustomerHeader);
        Click(Window(), kParentSymbol);
        EXPECT_EQ(SelectedEnds(), "");
        Click(Window(), kParentSymbol);
        EXPECT_EQ(SelectedEnds(), "32,31");
        EXPECT_EQ(SelectedTables(), "1");
    }
    EXPECT_TRUE(ScreenIsUpToDate());

    Click(Window(), kEmpty);
    EXPECT_EQ(SelectedTables() + SelectedEnds() + SelectedFields(), "");
    EXPECT_TRUE(ScreenIsUpToDate());
    EXPECT_EQ(ModifiedCount(), 0);
}

TEST_F(PointerTest, DraggingMovesTheSelectedTablesWithAndWithoutTheGrid) {
    Click(Window(), kOrderHeader);
    {
        const HeldKey ctrl(VK_CONTROL);
        Click(Window(), kCustomerHeader);
    }
    MoveMouse(Window(), kCustomerHeader);
    PressButton();
    MoveMouse(Window(), Offset(kCustomerHeader, 21, 10));
    MoveMouse(Window(), Offset(kCustomerHeader, 42, 21));
    SaveScreenshot("pointer_dragging", Window());
    ReleaseButton();
    SaveScreenshot("pointer_dropped", Window());
    EXPECT_EQ(ModifiedCount(), 1);
    EXPECT_TRUE(ScreenIsUpToDate());
    const Events reports = Export();
    for (const auto& [table, x] : {std::pair{kCustomer, 2.F}, std::pair{kOrder, 9.F}}) {
        const Event report = TableReport(reports, table);
        EXPECT_FLOAT_EQ(report["x"].Float(), x);
        EXPECT_FLOAT_EQ(report["y"].Float(), 1.5F);
        EXPECT_EQ(report["status"], 2);
        EXPECT_EQ(report["raster"], false);
    }

    // On the grid a table moves in whole steps of 15 pixels from the left edge, and the
    // remainder is kept: two steps of 20 pixels from 84 give 90, then 120.
    Put("raster", true);
    Click(Window(), kEmpty);
    const POINT header = {142, 76};
    MoveMouse(Window(), header);
    PressButton();
    MoveMouse(Window(), Offset(header, 20, 0));
    EXPECT_FLOAT_EQ(TableReport(kCustomer)["x"].Float(), 90.F / 42);
    MoveMouse(Window(), Offset(header, 40, 0));
    ReleaseButton();
    const Event report = TableReport(kCustomer);
    EXPECT_FLOAT_EQ(report["x"].Float(), 120.F / 42);
    EXPECT_EQ(report["raster"], true);
    EXPECT_TRUE(ScreenIsUpToDate());

    // A press with the zoom tool starts from where the table is, not from the remainder of the
    // last drag: from 120 / 42 + 1, with steps of 15 x 50 / 42 pixels at zoom 50.
    Put("zoom", true);
    const POINT moved = Offset(header, 40, 0);
    Drag(Window(), moved, Offset(moved, 50, 0));
    EXPECT_FLOAT_EQ(TableReport(kCustomer)["x"].Float(), 10 * (15.F * 50 / 42) / 50);
    EXPECT_TRUE(ScreenIsUpToDate());
}

// The flag goes up with the first movement, the event comes with the release, and both agree with
// the status even when the table is put back where it was.
TEST_F(PointerTest, ADragThatEndsWhereItBeganIsReportedAtTheRelease) {
    MoveMouse(Window(), kCustomerHeader);
    PressButton();
    MoveMouse(Window(), Offset(kCustomerHeader, 21, 0));
    EXPECT_TRUE(Call("GetModified"));
    EXPECT_EQ(ModifiedCount(), 0);
    MoveMouse(Window(), kCustomerHeader);
    ReleaseButton();
    EXPECT_EQ(ModifiedCount(), 1);
    EXPECT_TRUE(Call("GetModified"));
    const Event report = TableReport(kCustomer);
    EXPECT_FLOAT_EQ(report["x"].Float(), 1);
    EXPECT_EQ(report["status"], 2);
}

TEST_F(PointerTest, TablesDroppedBeyondTheOriginComeBackTogether) {
    Click(Window(), kOrderHeader);
    {
        const HeldKey ctrl(VK_CONTROL);
        Click(Window(), kCustomerHeader);
    }
    Drag(Window(), kCustomerHeader, Offset(kCustomerHeader, -84, 0));
    const Events reports = Export();
    EXPECT_FLOAT_EQ(TableReport(reports, kCustomer)["x"].Float(), 0);
    EXPECT_FLOAT_EQ(TableReport(reports, kOrder)["x"].Float(), 7);
    EXPECT_TRUE(ScreenIsUpToDate());
}

TEST_F(PointerTest, ResizingAndTheFieldButtonsChangeTheBox) {
    Drag(Window(), kResizeChooser, {220, 160});
    Event report = TableReport(kCustomer);
    EXPECT_FLOAT_EQ(report["tabwidth"].Float(), 180.F / 15);
    EXPECT_FLOAT_EQ(report["tabheight"].Float(), 120.F / 15);
    EXPECT_EQ(report["status"], 2);
    EXPECT_GE(ModifiedCount(), 1);
    EXPECT_TRUE(ScreenIsUpToDate());

    // The header now ends 30 pixels further right.
    Click(Window(), kFirstRow);
    Click(Window(), Offset(kNoFieldsButton, 30, 0));
    EXPECT_FLOAT_EQ(TableReport(kCustomer)["tabheight"].Float(), kHeaderOnly);
    EXPECT_EQ(SelectedFields(), "");
    EXPECT_TRUE(ScreenIsUpToDate());
}

TEST_F(PointerTest, TheTwoFieldButtonsCollapseAndExpandTheRows) {
    Click(Window(), kFirstRow);
    Click(Window(), kNoFieldsButton);
    EXPECT_EQ(SelectedFields(), "");
    EXPECT_EQ(SelectedTables(), "1");
    Event report = TableReport(kCustomer);
    EXPECT_FLOAT_EQ(report["tabheight"].Float(), kHeaderOnly);
    EXPECT_EQ(report["status"], 2);
    EXPECT_EQ(ModifiedCount(), 1);
    EXPECT_TRUE(ScreenIsUpToDate());

    // With the rows hidden the other button takes the place: both point at the corner.
    const POINT allFieldsButton = {182, 59};
    Click(Window(), allFieldsButton);
    EXPECT_FLOAT_EQ(TableReport(kCustomer)["tabheight"].Float(), kAllFields);
    EXPECT_EQ(ModifiedCount(), 1);
    EXPECT_TRUE(ScreenIsUpToDate());
}

TEST_F(PointerTest, AnEndMovesToTheSideAndSlotUnderThePointer) {
    Drag(Window(), kParentSymbol, {100, 140});
    Event report = EndReport(kParentEnd);
    EXPECT_EQ(report["side"], 3);
    EXPECT_EQ(report["position"], 4);
    EXPECT_EQ(report["status"], 2);
    EXPECT_GE(ModifiedCount(), 1);
    EXPECT_TRUE(ScreenIsUpToDate());

    // Left of the box is the left side; the last slot of a side widens the table at the release.
    Drag(Window(), {100, 124}, {20, 60});
    EXPECT_EQ(EndReport(kParentEnd)["side"], 4);
    EXPECT_TRUE(ScreenIsUpToDate());
    Drag(Window(), {36, 57}, {300, 20});
    const Events reports = Export();
    report = EndReport(reports, kParentEnd);
    EXPECT_EQ(report["side"], 1);
    EXPECT_EQ(report["position"], 10);
    EXPECT_FLOAT_EQ(TableReport(reports, kCustomer)["tabwidth"].Float(), 11);
    EXPECT_TRUE(ScreenIsUpToDate());
}

TEST_F(PointerTest, SettlingAnEndPushesTheOthersOnAndReportsThem) {
    schema_.associations.push_back({.id = 41,
                                    .parent = {.table = kCustomer, .pairs = {{12}}, .slot = 2},
                                    .child = {.table = kOrder, .pairs = {{22}}, .slot = 2}});
    Load(schema_);
    Click(Window(), kCustomerHeader);  // Order is now at the bottom of the drawing order
    Drag(Window(), Offset(kParentSymbol, 0, 15), kParentSymbol);
    const Events reports = Export();
    for (const auto& [end, slot] : {std::pair{41, 1}, std::pair{kParentEnd, 2}}) {
        const Event report = EndReport(reports, end);
        EXPECT_EQ(report["side"], 2) << end;
        EXPECT_EQ(report["position"], slot) << end;
        EXPECT_EQ(report["status"], 2) << end;
    }
    EXPECT_EQ(reports.Named("SetDBassociation").size(), 2U);
    EXPECT_TRUE(ScreenIsUpToDate());
}

TEST_F(PointerTest, ALassoSelectsWhatLiesWhollyInside) {
    {
        const HeldKey ctrl(VK_CONTROL);
        Drag(Window(), {20, 20}, {250, 200});
    }
    // Customer's end symbol lies inside too, and takes its partner along.
    EXPECT_EQ(SelectedTables(), "1");
    EXPECT_EQ(SelectedEnds(), "32,31");
    EXPECT_TRUE(ScreenIsUpToDate());
    {
        const HeldKey ctrl(VK_CONTROL);
        MoveMouse(Window(), {20, 20});
        PressButton();
        MoveMouse(Window(), {400, 150});
        MoveMouse(Window(), {520, 200});
        SaveScreenshot("pointer_lasso", Window());
        ReleaseButton();
    }
    // Taken from the top down, each to the top: Order ends up there.
    EXPECT_EQ(SelectedTables(), "2,1");
    EXPECT_TRUE(ScreenIsUpToDate());
    EXPECT_EQ(ModifiedCount(), 0);
}

// A move of the lasso paints again the sides through its end, old and new, and of the sides through
// its anchor only the part by which they grew or shrank; not the tables inside, which stay as they
// were. It leaves no trace of the old outline, whether it grows or shrinks.
TEST_F(PointerTest, ALassoRepaintsItsOutlinesAndNotWhatLiesInside) {
    const HeldKey ctrl(VK_CONTROL);
    MoveMouse(Window(), {20, 20});
    PressButton();
    MoveMouse(Window(), {260, 200});
    POINT from = {260, 200};
    for (const POINT to : {POINT{280, 230}, POINT{240, 180}}) {
        UpdateWindow(Window());
        SendMessageA(Window(), WM_MOUSEMOVE, MK_LBUTTON | MK_CONTROL, MAKELPARAM(to.x, to.y));
        const UniqueRegion invalid(CreateRectRgn(0, 0, 0, 0));
        GetUpdateRgn(Window(), invalid.get(), FALSE);
        const auto repaints = [&](int x, int y) {
            return PtInRegion(invalid.get(), x, y) != FALSE;
        };
        for (const POINT corner : {from, to}) {
            EXPECT_TRUE(repaints(corner.x - 1, 100) && repaints(150, corner.y - 1));
        }
        EXPECT_FALSE(repaints(20, 100) || repaints(150, 20));
        EXPECT_FALSE(repaints(kCustomerHeader.x, kCustomerHeader.y) ||
                     repaints(kFirstRow.x, kFirstRow.y));
        MoveMouse(Window(), to);
        EXPECT_TRUE(ScreenIsUpToDate());
        from = to;
    }
    ReleaseButton();
    EXPECT_EQ(SelectedTables(), "1");
}

TEST_F(PointerTest, DraggingEmptySpacePansAndKeepsTheSelection) {
    schema_.tables.push_back({.id = 3, .x = 30, .y = 20});
    Load(schema_);
    Click(Window(), kCustomerHeader);
    Drag(Window(), {300, 300}, {280, 290});
    Event general = Settings();
    EXPECT_FLOAT_EQ(general["nullx"].Float(), -20.F / 42);
    EXPECT_FLOAT_EQ(general["nully"].Float(), -10.F / 42);
    EXPECT_EQ(SelectedTables(), "1");
    EXPECT_TRUE(ScreenIsUpToDate());
    // Towards the left end of the range only the vertical bar follows.
    Drag(Window(), {300, 300}, {340, 295});
    general = Settings();
    EXPECT_FLOAT_EQ(general["nullx"].Float(), 0);
    EXPECT_FLOAT_EQ(general["nully"].Float(), -15.F / 42);
    EXPECT_TRUE(ScreenIsUpToDate());

    // A lasso whose Ctrl is let go pans from there on, and selects nothing at the release.
    MoveMouse(Window(), kEmpty);
    PressKey(VK_CONTROL);
    PressButton();
    MoveMouse(Window(), Offset(kEmpty, -10, 0));
    ReleaseKey(VK_CONTROL);
    MoveMouse(Window(), Offset(kEmpty, -30, 0));
    ReleaseButton();
    EXPECT_FLOAT_EQ(Settings()["nullx"].Float(), -20.F / 42);
    EXPECT_EQ(SelectedTables(), "");
    EXPECT_TRUE(ScreenIsUpToDate());
}

TEST_F(PointerTest, ADragOutsideScrollsOneLinePerMessage) {
    schema_.tables.push_back({.id = 3, .x = 30, .y = 20});
    Load(schema_);
    PressButton();  // on empty space, then over to the table
    ReleaseButton();
    MoveMouse(Window(), kCustomerHeader);
    PressButton();
    MoveMouse(Window(), {500, 55});
    RECT client;
    GetClientRect(Window(), &client);
    MoveMouse(Window(), {client.right + 5, 55});
    MoveMouse(Window(), {client.right + 6, 55});
    ReleaseButton();
    const Event general = Settings();
    EXPECT_FLOAT_EQ(general["nullx"].Float(), -60.F / 42);
    EXPECT_FLOAT_EQ(general["nully"].Float(), 0);
    EXPECT_TRUE(ScreenIsUpToDate());
}

TEST_F(PointerTest, TheRightButtonSelectsForTheContainersMenu) {
    const auto rightClick = [&](POINT at) {
        Click(Window(), at, Button::Right);
        const Event click = TakeEvents().Named("RMouseButtonClick").Only();
        return std::vector<Value>{click["context"], click["selected_id"]};
    };
    EXPECT_THAT(rightClick(kFirstRow), ElementsAre("TABLE_FIELDS", "11"));
    EXPECT_EQ(SelectedFields(), "11");
    EXPECT_EQ(SelectedTables(), "1");
    // Into the selection, the selection stays whole.
    EXPECT_THAT(rightClick(kCustomerHeader), ElementsAre("TABLE", "1"));
    EXPECT_EQ(SelectedFields(), "11");
    EXPECT_THAT(rightClick(kOrderHeader), ElementsAre("TABLE", "2"));
    EXPECT_EQ(SelectedTables(), "2");
    EXPECT_THAT(rightClick(kParentSymbol), ElementsAre("ASSOCIATION", "31"));
    EXPECT_EQ(SelectedEnds(), "31,32");
    EXPECT_THAT(rightClick(kEmpty), ElementsAre("NOWHERE", "-1"));
    EXPECT_EQ(SelectedEnds(), "");
    EXPECT_TRUE(ScreenIsUpToDate());

    for (const char* mode : {"zoom", "sizable"}) {
        Put(mode, true);
        Click(Window(), kCustomerHeader, Button::Right);
        EXPECT_EQ(TakeEvents().Count("RMouseButtonClick"), 0) << mode;
        Put(mode, false);
    }
}

TEST_F(PointerTest, TheZoomToolZoomsAtThePoint) {
    Put("zoom", true);
    Click(Window(), kEmpty);
    EXPECT_EQ(Settings()["zoom"], 50);
    DoubleClick(Window(), kEmpty);
    EXPECT_EQ(Settings()["zoom"], 72);
    Click(Window(), kEmpty, Button::Right);
    EXPECT_EQ(Settings()["zoom"], 60);
    EXPECT_EQ(Received().Count("DlgOpened"), 0);
    EXPECT_TRUE(ScreenIsUpToDate());
}

TEST_F(PointerTest, ThePageSizeModeScalesThePrintout) {
    Put("sizable", true);
    Click(Window(), kEmpty);
    EXPECT_EQ(Settings()["size"], 38);
    Click(Window(), kEmpty, Button::Right);
    EXPECT_EQ(Settings()["size"], 41);
    EXPECT_EQ(SelectedTables(), "");
    EXPECT_TRUE(ScreenIsUpToDate());
}

TEST_F(PointerTest, DoubleClicksOpenTheDialogOfWhatIsUnderThePointer) {
    ExpectDialog([](ModalWindow& dialog) {
        EXPECT_EQ(dialog.Text(IDC_ASSO_TABLE1_NAME), "Customer");
        EXPECT_EQ(dialog.Text(IDC_ASSO_TABLE2_NAME), "Order");
        dialog.Click(IDCANCEL);
    });
    DoubleClick(Window(), kParentSymbol);
    ExpectDialog([](ModalWindow& dialog) { dialog.Click(IDCANCEL); });
    DoubleClick(Window(), kOrderHeader);
    // The field dialog on its own is not bracketed by events.
    ExpectDialog([](ModalWindow& dialog) {
        EXPECT_EQ(dialog.Text(IDC_FIELD_NAME), "Name");
        dialog.Click(IDCANCEL);
    });
    DoubleClick(Window(), kSecondRow);
    VerifyModals();
    EXPECT_EQ(TakeEvents().Count("DlgOpened"), 2);
    EXPECT_TRUE(ScreenIsUpToDate());

    // In a view without Order, Customer's end stands for the association and is its own partner:
    // it has no dialog, and there is nothing to delete.
    schema_.general.viewName = "view";
    schema_.tables.pop_back();
    schema_.associations[0].child.table = 0;
    Load(schema_);
    Click(Window(), kParentSymbol);
    ASSERT_EQ(SelectedEnds(), "31");
    DoubleClick(Window(), kParentSymbol);
    EXPECT_EQ(Call("deleteassociation"), false);
    TapKey(VK_DELETE);
    const Events events = TakeEvents();
    EXPECT_EQ(events.Count("KeyIsDown"), 1);
    EXPECT_EQ(events.Count("DlgOpened"), 0);
}

TEST_F(PointerTest, ADragFromTableToTableOffersANewAssociation) {
    Put("drawassociation", true);
    ExpectDialog([](ModalWindow& dialog) {
        EXPECT_EQ(dialog.Text(IDC_ASSO_TABLE1), "Customer");
        EXPECT_EQ(dialog.Text(IDC_ASSO_TABLE2), "Order");
        dialog.Click(IDCANCEL);
    });
    Drag(Window(), kCustomerHeader, kOrderHeader);
    VerifyModals();
    EXPECT_TRUE(ScreenIsUpToDate());

    // The line follows the pointer, and released over nothing, it creates nothing and leaves no
    // trace.
    MoveMouse(Window(), kCustomerHeader);
    PressButton();
    MoveMouse(Window(), {280, 200});
    MoveMouse(Window(), {300, 220});
    SaveScreenshot("pointer_association_line", Window());
    const RECT line = Screen().BoundsOf(RGB(0, 0x50, 0));
    EXPECT_NEAR(line.right, 300, 2);
    EXPECT_NEAR(line.bottom, 220, 2);
    const auto cursor = [](WORD id) {
        return LoadCursorA(Server::Get().Module(), MAKEINTRESOURCEA(id));
    };
    EXPECT_EQ(GetCursor(), cursor(IDC_CURSOR_ASSOCIATION));
    MoveMouse(Window(), kOrderHeader);
    EXPECT_EQ(GetCursor(), cursor(IDC_CURSOR_ASSOCIATION_TARGET));
    MoveMouse(Window(), {300, 220});
    ReleaseButton();
    EXPECT_EQ(TakeEvents().Count("DlgOpened"), 1);
    EXPECT_TRUE(ScreenIsUpToDate());
}

// Nothing has changed until the dialog is saved, however far the line was drawn.
TEST_F(PointerTest, ADrawnAssociationIsAChangeOnlyOnceItIsSaved) {
    Put("drawassociation", true);
    for (const int button : {IDCANCEL, IDOK}) {
        ExpectDialog([=](ModalWindow& dialog) {
            if (button == IDOK) {
                dialog.Select(IDC_ASSO_FIELD1, "Name");
                dialog.Type(IDC_ASSO_FIELD2, "x");
                dialog.Click(IDC_ASSO_ADD_FIELDS);
            }
            dialog.Click(button);
        });
        Drag(Window(), kCustomerHeader, kOrderHeader);
        VerifyModals();
        const bool saved = button == IDOK;
        EXPECT_EQ(ModifiedCount(), saved ? 1 : 0) << saved;
        EXPECT_EQ(Call("GetModified"), saved);
        const Events reports = Export();
        EXPECT_EQ(reports.Named("SetDBassociation").With("status", 1).size(), saved ? 2U : 0U);
        if (!saved) {
            EXPECT_EQ(reports.Count("SetDBfile2"), 0) << "The pressed table has moved";
        }
    }
}

TEST_F(PointerTest, TheCursorTellsWhatAPressWouldDo) {
    const HMODULE module = Server::Get().Module();
    const auto own = [&](WORD id) { return LoadCursorA(module, MAKEINTRESOURCEA(id)); };
    const auto system = [](LPCSTR id) { return LoadCursorA(nullptr, id); };
    const auto over = [&](POINT point) {
        MoveMouse(Window(), Offset(point, 1, 0));
        MoveMouse(Window(), point);
        return GetCursor();
    };
    EXPECT_EQ(over(kCustomerHeader), own(IDC_CURSOR_TABLE));
    EXPECT_EQ(over(kFirstRow), own(IDC_CURSOR_FIELD));
    EXPECT_EQ(over(kResizeChooser), system(IDC_SIZEALL));
    EXPECT_EQ(over(kNoFieldsButton), system(IDC_SIZENS));
    EXPECT_EQ(over(kParentSymbol), own(IDC_CURSOR_ASSOCIATION));
    Put("edit", false);
    EXPECT_EQ(over(kResizeChooser), own(IDC_CURSOR_TABLE));
    Put("edit", true);

    Put("drawassociation", true);
    EXPECT_EQ(over(kCustomerHeader), own(IDC_CURSOR_ASSOCIATION_SOURCE));
    EXPECT_EQ(over(kEmpty), own(IDC_CURSOR_ASSOCIATION));
    Put("drawassociation", false);

    Put("zoom", true);
    EXPECT_EQ(over(kEmpty), own(IDC_CURSOR_ZOOM));
    Put("zoom", false);
    Put("sizable", true);
    EXPECT_EQ(over(kEmpty), own(IDC_CURSOR_PAGE));
    Put("sizable", false);
}

TEST_F(PointerTest, ThePressCursorTellsWhatTheGestureDoes) {
    const HMODULE module = Server::Get().Module();
    const auto own = [&](WORD id) { return LoadCursorA(module, MAKEINTRESOURCEA(id)); };
    const auto system = [](LPCSTR id) { return LoadCursorA(nullptr, id); };
    const auto pressed = [&](POINT point, Button button = Button::Left) {
        MoveMouse(Window(), point);
        PressButton(button);
        const HCURSOR shown = GetCursor();
        ReleaseButton(button);
        return shown;
    };
    EXPECT_EQ(pressed(kEmpty), system(IDC_CROSS));
    EXPECT_EQ(pressed(kResizeChooser), system(IDC_SIZEALL));
    Put("drawassociation", true);
    // Released over the table itself, it offers an association of the table with itself.
    ExpectDialog([](ModalWindow& dialog) {
        EXPECT_EQ(dialog.Text(IDC_ASSO_TABLE2), "Customer");
        dialog.Click(IDCANCEL);
    });
    EXPECT_EQ(pressed(kCustomerHeader), own(IDC_CURSOR_ASSOCIATION));
    VerifyModals();
    Put("drawassociation", false);
    Put("zoom", true);
    EXPECT_EQ(pressed(kEmpty), own(IDC_CURSOR_ZOOM_IN));
    EXPECT_EQ(pressed(kEmpty, Button::Right), own(IDC_CURSOR_ZOOM_OUT));
    Put("zoom", false);
    Put("sizable", true);
    EXPECT_EQ(pressed(kEmpty), own(IDC_CURSOR_PAGE_PLUS));
    EXPECT_EQ(pressed(kEmpty, Button::Right), own(IDC_CURSOR_PAGE_MINUS));
}

TEST_F(PointerTest, WithEditOffTheMouseStillActsButReportsNoModification) {
    Put("edit", false);
    Drag(Window(), kCustomerHeader, Offset(kCustomerHeader, 42, 0));
    Click(Window(), {224, 52});
    EXPECT_EQ(ModifiedCount(), 0);
    EXPECT_FALSE(Call("GetModified"));
    const Event report = TableReport(kCustomer);
    EXPECT_FLOAT_EQ(report["x"].Float(), 2);
    EXPECT_FLOAT_EQ(report["tabheight"].Float(), kHeaderOnly);
}

TEST_F(PointerTest, AGestureEndsCleanlyWhateverHappensUnderIt) {
    ReleaseButton();  // without a press
    EXPECT_EQ(TakeEvents().size(), 0U);

    // The capture is lost, or the right button released, in the middle of a drag: that ends it,
    // and what has moved so far stays and is reported.
    const std::pair<const char*, void (*)()> interruptions[] = {
        {"lost capture", [] { ReleaseCapture(); }},
        {"right release",
         [] {
             PressButton(Button::Right);
             ReleaseButton(Button::Right);
         }},
    };
    for (const auto& [name, interrupt] : interruptions) {
        Load(schema_);
        MoveMouse(Window(), kCustomerHeader);
        PressButton();
        MoveMouse(Window(), Offset(kCustomerHeader, 21, 0));
        interrupt();
        MoveMouse(Window(), Offset(kCustomerHeader, 42, 0));
        ReleaseButton();
        EXPECT_EQ(ModifiedCount(), 1) << name;
        EXPECT_FLOAT_EQ(TableReport(kCustomer)["x"].Float(), 1.5F) << name;
        EXPECT_TRUE(ScreenIsUpToDate()) << name;
    }

    // The schema is loaded afresh under a resize, an end's move and a lasso.
    for (const POINT press : {kResizeChooser, kParentSymbol, kEmpty}) {
        std::optional<HeldKey> lasso;
        if (press.x == kEmpty.x) lasso.emplace(VK_CONTROL);
        MoveMouse(Window(), press);
        PressButton();
        MoveMouse(Window(), Offset(press, 30, 30));
        Load(schema_);
        MoveMouse(Window(), Offset(press, 60, 60));
        ReleaseButton();
        EXPECT_TRUE(ScreenIsUpToDate());
    }
    const Events reports = Export();
    EXPECT_EQ(reports.Count("SetDBfile2"), 0);
    EXPECT_EQ(reports.Count("SetDBassociation"), 0);

    // The container deletes the dragged tables in the middle of the drag.
    Click(Window(), kCustomerHeader);
    PressButton();
    MoveMouse(Window(), Offset(kCustomerHeader, 20, 20));
    ExpectMessage(Message::ConfirmDeleteTables, IDYES);
    EXPECT_EQ(Call("deletetable"), true);
    MoveMouse(Window(), Offset(kCustomerHeader, 40, 40));
    ReleaseButton();
    EXPECT_EQ(TableReport(kCustomer)["status"], 3);
    EXPECT_EQ(SelectedTables(), "");
    EXPECT_TRUE(ScreenIsUpToDate());
}

}  // namespace
}  // namespace velk::test
