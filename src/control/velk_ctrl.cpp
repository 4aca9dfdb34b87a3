#include "control/velk_ctrl.h"

#include <windowsx.h>

#include "control/identity.h"
#include "drawing/gdi.h"
#include "text/load_language.h"
#include "win/dialog.h"
#include "win/module.h"

namespace velk {

CVelkCtrl::CVelkCtrl()
    : OleControl(kControlClass, Members()),
      popupMenu_(LoadMenuA(ThisModule(), MAKEINTRESOURCEA(IDR_POPUP))) {
    language_.SetPath(ModuleDirectory() + "english.lan");
    CreateTools();
    UsePrinter(Printer::Default());
    document_.ComputeExtent();
}

LRESULT CVelkCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (pointer_.OnMessage(message, wParam, lParam)) return TRUE;
    switch (message) {
        case kActionMessage: OnActionMessage(wParam, lParam); return 0;
        case kResumeMessage: OnResumeMessage(); return 0;
        case WM_HSCROLL: OnScroll(Axis::X, wParam); return 0;
        case WM_VSCROLL: OnScroll(Axis::Y, wParam); return 0;
        case WM_MOUSEWHEEL:
            OnMouseWheel(GET_KEYSTATE_WPARAM(wParam), GET_WHEEL_DELTA_WPARAM(wParam),
                         {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
            return TRUE;
        case WM_KEYDOWN: OnKeyDown(wParam); break;
        case WM_SYSKEYDOWN: OnSysKeyDown(wParam); break;
        case WM_COMMAND: OnCommand(LOWORD(wParam)); return 0;
        case WM_DESTROY: OnDestroy(); break;
    }
    return OleControl::WindowProc(message, wParam, lParam);
}

void CVelkCtrl::OnDestroy() {
    pointer_.CutGestureShort();
    hook_.Unhook();
    actions_ = {};
    scrollBars_.Destroy();
    clientSize_.reset();
}

void CVelkCtrl::InvalidateOCX() {
    InvalidateControl();
}

// What a drag or a layout of many tables touches lies mostly out of sight, and every call costs.
void CVelkCtrl::InvalidateArea(const Rect& area) {
    if (Window()) {
        RECT client{};
        GetClientRect(Window(), &client);
        if (!area.Overlaps({client.left, client.top, client.right, client.bottom})) return;
    }
    const RECT pixels = ToWin32(area);
    InvalidateControl(&pixels);
}

void CVelkCtrl::MarkModified() {
    SetModifiedFlag();
    if (IsEditable()) FireModified();
}

void CVelkCtrl::SetModifiedFlag() {
    if (IsEditable()) modified_ = true;
}

bool CVelkCtrl::SetNotModified() {
    modified_ = false;
    return true;
}

void CVelkCtrl::OnEditChanged() {
    if (!IsEditable()) modified_ = false;
}

void CVelkCtrl::OnDrawAssociationChanged() {
    InvalidateOCX();
    pointer_.OnModeChanged();
}

int CVelkCtrl::ShowMessage(Message message, UINT style) {
    return ShowBox(language_.GetCaption(message), language_.GetText(message), style);
}

void CVelkCtrl::ShowNotice(const std::string& caption, const std::string& text) {
    ShowBox(caption, text, MB_OK);
}

int CVelkCtrl::ShowBox(const std::string& caption, const std::string& text, UINT style) {
    pointer_.CutGestureShort();
    const ModalScope modal(*this);
    return MessageBoxA(modal.Owner(), text.c_str(), caption.c_str(), style);
}

void CVelkCtrl::AboutBox() {
    const ModalScope modal(*this);
    Dialog(IDD_ABOUT).DoModal(modal.Owner());
}

bool CVelkCtrl::Setlangfile(const std::string& filename) {
    language_.SetPath(filename);
    std::optional<ModalScope> search;
    if (!language_.IsReadable()) search.emplace(*this);
    tableBaseName_ = LoadLanguage(language_, popupMenu_.get());
    return true;
}

}  // namespace velk
