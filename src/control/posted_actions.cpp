// When posted actions run: one at a time, in their order, and never while the control is busy.
#include "control/velk_ctrl.h"

namespace velk {

CVelkCtrl::BusyScope::BusyScope(CVelkCtrl& control) : control_(&control) {
    ++control_->busyDepth_;
}

CVelkCtrl::BusyScope::~BusyScope() {
    --control_->busyDepth_;
    control_->ResumeActions();
}

void CVelkCtrl::PostAction(Action action, ActionQueue::Work work) {
    actions_.Post(Window(), action, std::move(work));
}

void CVelkCtrl::OnActionMessage(WPARAM code, LPARAM address) {
    actions_.Arrive(code, address);
    RunDueActions();
}

void CVelkCtrl::OnResumeMessage() {
    actions_.Reminded();
    RunDueActions();
}

void CVelkCtrl::RunDueActions() {
    while (!IsBusy() && actions_.HasDue()) {
        RunPostedAction(actions_.TakeDue());
        InvalidateOCX();
        FireEndOfTransmission();
    }
}

// The container waits for EndOfTransmission even after an action that failed.
void CVelkCtrl::RunPostedAction(const ActionQueue::Work& work) {
    const BusyScope busy(*this);
    WindowBoundary([&] {
        work();
        return 0;
    });
}

// The operation that kept the control busy has yet to return, so nothing is run from here.
void CVelkCtrl::ResumeActions() noexcept {
    if (!IsBusy()) actions_.Remind(Window());
}

}  // namespace velk
