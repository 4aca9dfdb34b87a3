// The steps of a load that concern the control as well as its document.
#include <utility>

#include "control/velk_ctrl.h"

namespace velk {

bool CVelkCtrl::SetERD(LoadMode mode) {
    if (mode == LoadMode::Fresh && IsBusy()) return false;
    pointer_.CutGestureShort();
    properties_.candraw = false;
    loader_.SetERD(mode);
    return true;
}

bool CVelkCtrl::SetERDgeneral(const GeneralRecord& record) {
    loader_.SetERDgeneral(record);
    properties_.raster = record.grid;
    CreateTools();
    printer_ = Printer::Default(document_.printOrientation);
    if (!printer_.Exists()) document_.printOrientation.clear();
    return true;
}

bool CVelkCtrl::SetERDfile1(TableRecord record) {
    PostAction(Action::CreateTable,
               [this, table = std::move(record)] { loader_.ApplyERDfile1(table); });
    return true;
}

bool CVelkCtrl::SetERDupdate() {
    PostAction(Action::EndLoad, [this] { FinishLoad(); });
    return true;
}

void CVelkCtrl::FinishLoad() {
    const LoadMode mode = loader_.FinishLoad();
    RecalcTableSizes();
    document_.ComputeExtent();
    // Even with the extent as it was, the load may have brought another zoom or origin. A load of
    // what the control reports finds it settled.
    SettleOrigin();
    if (mode == LoadMode::Additive) SetNextSearch();
    properties_.candraw = true;
}

void CVelkCtrl::ShowWarning(Message message) {
    ShowMessage(message, MB_OK | MB_ICONEXCLAMATION);
}

}  // namespace velk
