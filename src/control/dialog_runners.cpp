// The one way to run a dialog, and the runners of the dialogs that write into the model themselves.
#include "control/velk_ctrl.h"

#include "dialogs/dlgareas.h"
#include "dialogs/dlgfelder.h"
#include "dialogs/dlgsequence.h"

namespace velk {

bool CVelkCtrl::RunDialog(Bracket bracket, const std::function<bool(const DialogContext&)>& run) {
    const BusyScope busy(*this);
    pointer_.CutGestureShort();
    DialogContext context{*this, nullptr, language_, IsEditable()};
    if (bracket == Bracket::Events) FireDlgOpened();
    // The container waits for DlgClosed even after a dialog that failed.
    const bool accepted = WindowBoundary([&] {
        const ModalScope modal(*this);
        context.owner = modal.Owner();
        return run(context);
    });
    if (bracket == Bracket::Events) FireDlgClosed();
    return accepted;
}

std::int32_t CVelkCtrl::ShowFieldDialog(std::int32_t tableId, std::int32_t fieldId) {
    PostAction(Action::FieldDialog, [=, this] { OpenFieldDialog(tableId, fieldId); });
    return 1;
}

bool CVelkCtrl::CreateNewField(std::int32_t tableId) {
    ShowFieldDialog(tableId, kNoId.value);
    return true;
}

void CVelkCtrl::OpenFieldDialog(ElementId tableId, ElementId fieldId) {
    if (tabelle* table = document_.FindTable(tableId)) {
        RunFieldDialog(fieldId == kNoId ? nullptr : table->FindField(fieldId), *table);
    }
}

// The dialog stores into the table itself, even before OK: whatever it changed of a field that
// a label shows, the table's lines are laid out anew.
bool CVelkCtrl::RunFieldDialog(feld* field, tabelle& table) {
    const bool accepted = RunDialog(Bracket::None, [&](const DialogContext& context) {
        return dlgfelder(context, table, field).Run();
    });
    RefreshTable(table);
    UpdateExtent();
    return accepted;
}

bool CVelkCtrl::OnAreas() {
    PostAction(Action::AreaDialog, [this] { RunAreasDialog(); });
    return true;
}

bool CVelkCtrl::OnSequences() {
    PostAction(Action::SequenceDialog, [this] { RunSequencesDialog(); });
    return true;
}

void CVelkCtrl::RunAreasDialog() {
    RunDialog(Bracket::Events,
              [this](const DialogContext& context) { return dlgareas(context, document_).Run(); });
}

void CVelkCtrl::RunSequencesDialog() {
    RunDialog(Bracket::Events, [this](const DialogContext& context) {
        return dlgsequence(context, document_).Run();
    });
}

}  // namespace velk
