// Opens the association dialog, and applies its draft after OK.
#include "control/velk_ctrl.h"

#include "dialogs/dlg1asso.h"

namespace velk {

// Returns 1 before the dialog opens, so the result tells nothing about OK or Cancel. The id is
// kept rather than a pointer, because the association may be gone by the time the work runs.
std::int32_t CVelkCtrl::ShowAssociationDialog(std::int32_t endId) {
    PostAction(Action::AssociationDialog, [=, this] { OpenAssociationDialog(endId); });
    return 1;
}

// True does not mean that an association was created, as the dialog is still to come.
bool CVelkCtrl::newassociation() {
    PostAction(Action::NewAssociation, [this] { OnNewAssociation(); });
    return true;
}

void CVelkCtrl::OpenAssociationDialog(ElementId endId) {
    if (assoziation* end = document_.FindAssociation(endId)) RunAssociationDialog(*end);
}

// Where tables overlap, the last one in the document's order that holds the point becomes the
// first end. The extent and the picture are refreshed here, because the overload for new
// associations leaves that to its caller.
void CVelkCtrl::OnNewAssociation() {
    tabelle* first = document_.GetTables().FindLast([&](const tabelle& table) {
        return table.GetRect().Contains(pointer_.GetPreviousPoint());
    });
    if (RunAssociationDialog(first, nullptr)) ShowChanges();
}

bool CVelkCtrl::RunAssociationDialog(assoziation& end) {
    if (!end.HasOtherEnd()) return false;
    // RunDialog has a scope of its own, but that ends with the dialog. This one also covers the
    // changes made to the model afterwards.
    const BusyScope busy(*this);
    dlg1asso::Tables tables = {&end.GetTable(), &end.GetPartner()->GetTable()};
    AssociationDraft draft = DraftOf(end);
    const bool accepted = RunDialog(Bracket::Events, [&](const DialogContext& context) {
        return dlg1asso(context, dlg1asso::Mode::Existing, tables, draft).Run();
    });
    if (!accepted) return false;
    ChangeAssociation(end, std::move(draft));
    RecalcTableSizes(tables[1]);
    UpdateExtent();
    MarkModified();
    return true;
}

// Null stands for no preference and becomes the document's first table. With two nulls the dialog
// starts with that table at both ends. The check for an empty document must come first, as it
// makes index 0 valid.
bool CVelkCtrl::RunAssociationDialog(tabelle* first, tabelle* second) {
    if (document_.GetTables().empty()) return false;
    const BusyScope busy(*this);
    tabelle* lowest = &document_.GetTables()[0];
    dlg1asso::Tables tables = {first ? first : lowest, second ? second : lowest};
    AssociationDraft draft{.attributes = document_.NewAssociationAttributes()};
    const bool accepted = RunDialog(Bracket::Events, [&](const DialogContext& context) {
        return dlg1asso(context, dlg1asso::Mode::New, tables, draft).Run();
    });
    if (!accepted) return false;
    document_.CreateAssociation(*tables[0], *tables[1], std::move(draft));
    for (tabelle* table : tables) RecalcTableSizes(table);
    MarkModified();
    return true;
}

}  // namespace velk
