// The commands that create, delete and remove, and the popup menu's numbers for all of them.
#include <algorithm>
#include <iterator>
#include <vector>

#include "control/velk_ctrl.h"
#include "resources/resource.h"

namespace velk {
namespace {

// Tables with consecutive ids step down a diagonal from the corner of the view, and start again.
PointF NewTablePosition(const erdmodell& document, ElementId id) {
    constexpr int kPlaces = 8;
    constexpr int kStepPixels = 30;
    const auto place = (std::int64_t{id.value} - 1) % kPlaces;
    const float offset = static_cast<float>(place * kStepPixels) / document.GetZoom().Factor();
    return {offset - document.origin.x, offset - document.origin.y};
}

}  // namespace

// Like any menu, this one is out of reach while a dialog is open or the control is at work.
void CVelkCtrl::OnCommand(int command) {
    if (IsBusy()) return;
    switch (command) {
        case ID_NEW_TABLE: OnNewTable(); break;
        case ID_NEW_ASSOCIATION: OnNewAssociation(); break;
        case ID_DELETE_TABLE: OnDeleteTable(); break;
        case ID_DELETE_ASSOCIATION: OnDeleteAssociation(); break;
        case ID_ADD_TABLE: FireGetAddFiles(); break;
        case ID_REMOVE_TABLE: OnRemoveTable(); break;
        case ID_SEQUENCES: OnSequences(); break;
        case ID_AREAS: OnAreas(); break;
    }
}

bool CVelkCtrl::newtable() {
    PostAction(Action::NewTable, [this] { OnNewTable(); });
    return true;
}

void CVelkCtrl::OnNewTable() {
    const BusyScope busy(*this);
    tabelle* table = CreateNewTable();
    if (!table) return;
    EditProperties(*table, TableAge::JustCreated);
    document_.DeselectTables();
    document_.DeselectAssociations();
    document_.BringToFront(*table);
    RecalcTableSizes(table);
    ShowChanges();
}

// None when the container refuses every name.
tabelle* CVelkCtrl::CreateNewTable() {
    const auto name = MakeUniqueName(tableBaseName_, NameKind::Table);
    const auto dumpName = name ? MakeUniqueName(*name, NameKind::Dump) : std::nullopt;
    if (!dumpName) return nullptr;
    tabelle& table = document_.AddTable(*name, *dumpName, kNoId);
    table.position = NewTablePosition(document_, table.GetId());
    RecalcTableSizes(&table);
    return &table;
}

void CVelkCtrl::ShowChanges() {
    UpdateExtent();
    InvalidateOCX();
}

// Every deletion asks here first, so this is where a busy control refuses. The container is free
// to change the selection while the box is open: look at it afterwards.
bool CVelkCtrl::ConfirmDeletion(Message question, UINT defaultButton) {
    return !IsBusy() && ShowMessage(question, MB_YESNO | MB_ICONQUESTION | defaultButton) == IDYES;
}

void CVelkCtrl::FinishDeletion() {
    ShowChanges();
    MarkModified();
}

bool CVelkCtrl::deletetable() {
    return document_.HasSelectedTable() && OnDeleteTable();
}

bool CVelkCtrl::OnDeleteTable() {
    if (!ConfirmDeletion(Message::ConfirmDeleteTables)) return false;
    RecalcTableSizes(document_.DeleteSelectedTables(TableRemoval::FromSchema));
    FinishDeletion();
    return true;
}

bool CVelkCtrl::deleteassociation() {
    return document_.HasSelectedAssociation() && OnDeleteAssociation();
}

bool CVelkCtrl::OnDeleteAssociation() {
    if (!ConfirmDeletion(Message::ConfirmDeleteAssociations)) return false;
    RecalcTableSizes(document_.DeleteSelectedAssociations());
    FinishDeletion();
    return true;
}

bool CVelkCtrl::addtable() {
    if (document_.IsViewActive()) FireGetAddFiles();
    return true;
}

// The result does not tell whether anything was removed.
bool CVelkCtrl::removetable() {
    if (IsBusy()) return false;
    if (document_.IsViewActive()) OnRemoveTable();
    return true;
}

void CVelkCtrl::OnRemoveTable() {
    if (std::ranges::any_of(document_.GetSelectedTables(), &tabelle::HasUnreportedChanges)) {
        ShowWarning(Message::ChangedTableStays);
    } else if (ConfirmDeletion(Message::ConfirmRemoveTables)) {
        RecalcTableSizes(document_.DeleteSelectedTables(TableRemoval::FromDiagram));
        FinishDeletion();
    }
}

// Alone among the changes, this one counts as a modification while `edit` is off too.
bool CVelkCtrl::DeleteSelectedFields() {
    if (!ConfirmDeletion(Message::ConfirmDeleteField)) return false;
    const BusyScope busy(*this);
    document_.DeleteSelectedFields();
    InvalidateOCX();
    if (Window()) UpdateWindow(Window());
    modified_ = true;
    FireModified();
    return true;
}

// The fields go first: that deselects their tables, which thus survive.
void CVelkCtrl::DeleteSelection() {
    if (!document_.HasSelectedTable() && !document_.HasSelectedAssociation()) return;
    if (!ConfirmDeletion(Message::ConfirmDeleteSelection, MB_DEFBUTTON1)) return;
    const BusyScope busy(*this);
    document_.DeleteSelectedFields();
    std::vector<tabelle*> left = document_.DeleteSelectedTables(TableRemoval::FromSchema);
    std::ranges::copy(document_.DeleteSelectedAssociations(), std::back_inserter(left));
    RecalcTableSizes(left);
    FinishDeletion();
}

}  // namespace velk
