// Runs the table dialog and applies what the user entered.
#include "control/velk_ctrl.h"

#include "dialogs/dlgtabprop.h"
#include "dialogs/table_rules.h"
#include "text/strings.h"

namespace velk {
namespace {

// A change of capitals alone needs no check: the name would only meet itself.
bool MayRename(CVelkCtrl& control, const std::string& before, const std::string& after,
               NameKind kind) {
    if (after.empty()) return false;
    if (EqualsIgnoreCase(before, after) || control.RequestNameCheck(after, kind)) return true;
    control.ShowMessage(kind == NameKind::Table ? Message::TableNameTaken : Message::DumpNameTaken,
                        MB_OK | MB_ICONSTOP);
    return false;
}

// A name that is refused stays as it was, and the rest is stored all the same.
void ApplyForm(CVelkCtrl& control, const TableForm& form, tabelle& table) {
    StoreTable(form, table);
    if (MayRename(control, table.GetName(), form.name, NameKind::Table)) table.SetName(form.name);
    if (MayRename(control, table.GetDumpName(), form.dumpName, NameKind::Dump)) {
        table.SetDumpName(form.dumpName);
    }
}

}  // namespace

std::int32_t CVelkCtrl::ShowTableDialog(std::int32_t tableId) {
    PostAction(Action::TableDialog, [this, tableId] { OpenTableDialog(tableId); });
    return 1;
}

void CVelkCtrl::OpenTableDialog(ElementId tableId) {
    if (tabelle* table = document_.FindTable(tableId)) EditProperties(*table);
}

void CVelkCtrl::EditProperties(tabelle& table, TableAge age) {
    const BusyScope busy(*this);
    TableForm form = FormOfTable(table);
    bool changedDetails = false;
    const bool accepted = RunDialog(Bracket::Events, [&](const DialogContext& context) {
        dlgtabprop dialog(context, table, form);
        const bool ok = dialog.Run();
        changedDetails = dialog.ChangedDetails();
        RecalcTableSizes(&table);
        return ok;
    });
    UpdateExtent();
    if (accepted) ApplyForm(*this, form, table);
    table.SetLayoutDirty();
    if (accepted || changedDetails || age == TableAge::JustCreated) MarkModified();
}

}  // namespace velk
