// The editing commands and the keys, on the built control.
#include "control/two_tables.h"
#include "resources/dialogs/association.h"
#include "resources/resource.h"
#include "support/fixture.h"

namespace velk::test {
namespace {

using testing::ElementsAre;

// These are the statuses a report gives to an object that is gone: deleted, or just taken out of
// the view.
constexpr int kDeleted = 3;
constexpr int kRemoved = 4;

// Expects the question and checks which answer the box offers first.
void ExpectQuestion(Message message, int answer, int defaultAnswer,
                    Where where = Where::current()) {
    // The lambda copies its values because it runs when the box opens, after this function has
    // returned. Call it before the command that asks the question.
    ExpectDialog(
        [=](ModalWindow& box) {
            EXPECT_EQ(box.Caption(), KeyText(message, 0)) << where.line();
            EXPECT_EQ(box.DefaultButton(), defaultAnswer) << where.line();
            box.Click(answer);
        },
        where);
}

// Each test starts with two tables loaded. The member schema_ is initialized before the
// constructor's body runs, so it is ready for Load, and tests change it and load it again.
class Commands : public ControlTest {
protected:
    Commands() { Load(schema_); }

    std::string SelectedTables() { return Call("GetSelFiles", short{0}).Text(); }
    // Takes the events out, so each count covers what has happened since they were last taken.
    int ModifiedCount() { return TakeEvents().Count("Modified"); }
    Events TableReports() { return Export().Named("SetDBfile2"); }
    // Exports the schema afresh and looks for the one report of this table.
    Value StatusOf(int table) { return TableReports().With("tab_id", table).Only()["status"]; }

    Schema schema_ = TwoTables();
};

TEST_F(Commands, DeletingTablesAndAssociationsAsksFirst) {
    // Nothing is selected yet, so the answer is false and no question comes.
    EXPECT_EQ(Call("deletetable"), false);
    EXPECT_EQ(Call("deleteassociation"), false);

    Click(Window(), kCustomerHeader);
    ExpectQuestion(Message::ConfirmDeleteTables, IDNO, IDNO);
    EXPECT_EQ(Call("deletetable"), false);
    // The selection has to survive a No, because the next deletetable works on it.
    EXPECT_EQ(SelectedTables(), "1");
    ExpectMessage(Message::ConfirmDeleteTables, IDYES);
    EXPECT_EQ(Call("deletetable"), true);
    EXPECT_EQ(ModifiedCount(), 1);
    EXPECT_EQ(StatusOf(kCustomer), kDeleted);
    EXPECT_TRUE(ScreenIsUpToDate());

    // Starts over, as the customer table has just been deleted.
    Load(schema_);
    Click(Window(), kParentSymbol);
    ExpectQuestion(Message::ConfirmDeleteAssociations, IDNO, IDNO);
    EXPECT_EQ(Call("deleteassociation"), false);
    ExpectMessage(Message::ConfirmDeleteAssociations, IDYES);
    EXPECT_EQ(Call("deleteassociation"), true);
    EXPECT_EQ(ModifiedCount(), 1);
    // One association is reported as two ends, hence the status twice.
    EXPECT_THAT(Export().Named("SetDBassociation").Values("status"), ElementsAre(3, 3));
    EXPECT_TRUE(ScreenIsUpToDate());
}

TEST_F(Commands, WithEditOffTheCommandsStillActButReportNoModification) {
    Put("edit", false);
    Click(Window(), kCustomerHeader);
    ExpectMessage(Message::ConfirmDeleteTables, IDYES);
    EXPECT_EQ(Call("deletetable"), true);
    EXPECT_EQ(ModifiedCount(), 0);
    EXPECT_EQ(StatusOf(kCustomer), kDeleted);
}

TEST_F(Commands, ThePopupMenusNumbersRunTheSameCommands) {
    Click(Window(), kCustomerHeader);
    ExpectMessage(Message::ConfirmDeleteTables, IDNO);
    SendMessageA(Window(), WM_COMMAND, ID_DELETE_TABLE, 0);
    ExpectDialog([](ModalWindow& dialog) { dialog.Click(IDCANCEL); });
    SendMessageA(Window(), WM_COMMAND, ID_NEW_TABLE, 0);
    Pump();
    VerifyModals();
    // Cancelling the dialog leaves the new table in place, and selected.
    EXPECT_EQ(SelectedTables(), std::to_string(Container::kFirstNewId));

    for (const char* command : {"sequences", "areas"}) {
        ExpectDialog([](ModalWindow& dialog) { dialog.Click(IDCANCEL); });
        EXPECT_EQ(Run(command), true);
        VerifyModals();
    }
    // New table, sequences and areas make three; the question about deleting is not counted.
    EXPECT_EQ(TakeEvents().Count("DlgOpened"), 3);
}

TEST_F(Commands, OnlyUnchangedTablesLeaveAView) {
    EXPECT_EQ(Call("removetable"), true);  // no view: nothing to ask
    schema_.general.viewName = "view";
    Load(schema_);
    Click(Window(), kCustomerHeader);
    ExpectMessage(Message::ConfirmRemoveTables, IDNO);
    // True although the answer was No: unlike with deletetable, the result does not tell whether a
    // table has left.
    EXPECT_EQ(Call("removetable"), true);
    ExpectMessage(Message::ConfirmRemoveTables, IDYES);
    EXPECT_EQ(Call("removetable"), true);
    EXPECT_EQ(ModifiedCount(), 1);
    EXPECT_EQ(StatusOf(kCustomer), kRemoved);

    // A table that was moved has a change to report first.
    Load(schema_);
    // Moving the table gives it status 2, and the command then shows a message where it would
    // otherwise ask.
    Drag(Window(), kOrderHeader, {420, 60});
    ExpectMessage(Message::ChangedTableStays);
    EXPECT_EQ(Call("removetable"), true);
    EXPECT_EQ(StatusOf(kOrder), 2);

    TakeEvents();
    EXPECT_EQ(Call("addtable"), true);
    EXPECT_EQ(TakeEvents().Count("GetAddFiles"), 1);
}

TEST_F(Commands, NewTablesStepDownADiagonalAndCountAsChangesEvenWhenCancelled) {
    // Nine tables are needed to see the diagonal start again: the second lies 30 / 42, about 0.71,
    // further along, and the ninth is back at 0.
    for (int i = 0; i < 9; ++i) {
        ExpectDialog([](ModalWindow& dialog) { dialog.Click(IDCANCEL); });
        EXPECT_EQ(Run("newtable"), true);
    }
    VerifyModals();
    EXPECT_EQ(ModifiedCount(), 9);
    const Events reports = TableReports();
    const auto x = [&](int id) { return reports.With("tab_id", id).Only()["x"].Float(); };
    EXPECT_FLOAT_EQ(x(Container::kFirstNewId), 0);
    EXPECT_FLOAT_EQ(x(Container::kFirstNewId + 1), 30.F / 42);
    EXPECT_FLOAT_EQ(x(Container::kFirstNewId + 8), 0);
    EXPECT_EQ(reports.With("tab_id", Container::kFirstNewId).Only()["status"], 1);
    EXPECT_EQ(SelectedTables(), std::to_string(Container::kFirstNewId + 8));
    EXPECT_TRUE(ScreenIsUpToDate());
}

TEST_F(Commands, NewAssociationOffersTheTableLastUnderThePointer) {
    MoveMouse(Window(), kOrderHeader);
    // The pointer ends one pixel further on, still over the Order table.
    MoveMouse(Window(), {kOrderHeader.x + 1, kOrderHeader.y});
    ExpectDialog([](ModalWindow& dialog) {
        EXPECT_EQ(dialog.Text(IDC_ASSO_TABLE1), "Order");
        dialog.Click(IDCANCEL);
    });
    EXPECT_EQ(Run("newassociation"), true);
    VerifyModals();
    EXPECT_EQ(TakeEvents().Count("Modified"), 0);
}

TEST_F(Commands, TheDeleteKeyDeletesFieldsBeforeTablesAndSparesLinkedTables) {
    // The linkId makes table 3 a linked one, whose fields 31 and 32 the Delete key must spare.
    schema_.tables.push_back({.id = 3, .x = 1, .y = 4, .linkId = 7, .fields = {{31}, {32}}});
    Load(schema_);
    Click(Window(), kSecondRow);
    {
        // Ctrl adds to the selection, so a field of Customer and a field of the linked table are
        // now selected together.
        const HeldKey ctrl(VK_CONTROL);
        Click(Window(), {100, 208});  // the linked table's first row
    }
    ExpectQuestion(Message::ConfirmDeleteSelection, IDYES, IDYES);
    TapKey(VK_DELETE);
    EXPECT_EQ(ModifiedCount(), 1);
    const Events export_ = Export();
    EXPECT_EQ(export_.Named("SetDBfield2").With("field_id", 12).Only()["status"], kDeleted);
    // Field 31 is not reported at all, while field 12 is reported as deleted.
    EXPECT_EQ(export_.Named("SetDBfield2").With("field_id", 31).size(), 0U);
    // Fields were selected, so the tables that hold them stay.
    EXPECT_EQ(export_.Named("SetDBfile2").With("status", kDeleted).size(), 0U);
    EXPECT_TRUE(ScreenIsUpToDate());

    Click(Window(), kOrderHeader);
    ExpectMessage(Message::ConfirmDeleteSelection, IDNO);
    TapKey(VK_DELETE);
    VerifyModals();
    EXPECT_EQ(SelectedTables(), "2");
    Put("edit", false);
    Click(Window(), kOrderHeader);  // the box has taken the focus away
    TakeEvents();
    TapKey(VK_DELETE);  // asks nothing
    // With edit off the key is just passed on to the container.
    EXPECT_THAT(TakeEvents().Names(), ElementsAre("KeyIsDown"));
    EXPECT_EQ(SelectedTables(), "2");
}

TEST_F(Commands, PlusAndMinusResizeTheSelectedTables) {
    Click(Window(), kCustomerHeader);
    TapKey(VK_ADD);
    EXPECT_EQ(ModifiedCount(), 1);
    {
        const HeldKey ctrl(VK_CONTROL);
        TapKey(VK_OEM_PLUS);
        // Seven steps down outweigh the two steps up, so it is the lower limit that stops the
        // width at 5.
        for (int i = 0; i < 7; ++i) TapKey(VK_SUBTRACT);  // the box is at least 5 units wide
    }
    const Event report = TableReports().With("tab_id", kCustomer).Only();
    EXPECT_FLOAT_EQ(report["tabwidth"].Float(), 5);
    EXPECT_GT(report["tabheight"].Float(), 5);
    EXPECT_EQ(report["status"], 2);
    EXPECT_TRUE(ScreenIsUpToDate());

    schema_.general.tableView = 0;  // names only
    Load(schema_);
    Click(Window(), kCustomerHeader);
    TapKey(VK_OEM_MINUS);
    // With names only, the key leaves the size alone and nothing is modified.
    EXPECT_EQ(ModifiedCount(), 0);
}

TEST_F(Commands, EveryKeyIsReportedUnlessTheLeftButtonIsDown) {
    // The click gives the window the keyboard focus, which the keys need.
    Click(Window(), {300, 300});
    TapKey('A');
    {
        const HeldKey shift(VK_SHIFT);
        TapKey(VK_F5);
    }
    {
        const HeldKey alt(VK_MENU);
        TapKey(VK_F5);
    }
    Events keys = TakeEvents();
    // Pressing Shift is reported too, which puts VK_SHIFT between A and F5, with extendkey 1. Alt
    // gives 4 and moves the keys to SysKeyIsDown.
    EXPECT_THAT(keys.Named("KeyIsDown").Values("key"), ElementsAre('A', VK_SHIFT, VK_F5));
    EXPECT_THAT(keys.Named("KeyIsDown").Values("extendkey"), ElementsAre(0, 1, 1));
    EXPECT_THAT(keys.Named("SysKeyIsDown").Values("key"), ElementsAre(VK_MENU, VK_F5));
    EXPECT_THAT(keys.Named("SysKeyIsDown").Values("extendkey"), ElementsAre(4, 4));

    MoveMouse(Window(), {300, 300});
    PressButton();
    TapKey('A');
    ReleaseButton();
    EXPECT_EQ(TakeEvents().Count("KeyIsDown"), 0);
}

}  // namespace
}  // namespace velk::test
