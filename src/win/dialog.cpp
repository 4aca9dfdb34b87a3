#include "win/dialog.h"

#include <commctrl.h>

#include <algorithm>
#include <utility>

#include "win/module.h"

namespace velk {
namespace {

void RegisterTabControl() {
    const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_TAB_CLASSES};
    InitCommonControlsEx(&classes);
}

RECT WorkAreaAround(HWND window) {
    MONITORINFO monitor{.cbSize = sizeof monitor};
    GetMonitorInfoA(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
    return monitor.rcWork;
}

// When the length exceeds the screen, the start stays visible: that is where the title bar is.
LONG CentredStart(LONG length, LONG centre, LONG screenStart, LONG screenEnd) {
    return std::max(screenStart, std::min(centre - length / 2, screenEnd - length));
}

void CentreOnOwner(HWND dialog) {
    const HWND owner = GetWindow(dialog, GW_OWNER);
    const RECT screen = WorkAreaAround(owner ? owner : dialog);
    RECT around = screen;
    if (owner && IsWindowVisible(owner) && !IsIconic(owner)) GetWindowRect(owner, &around);
    RECT own{};
    GetWindowRect(dialog, &own);
    const LONG x = CentredStart(own.right - own.left, (around.left + around.right) / 2, screen.left,
                                screen.right);
    const LONG y = CentredStart(own.bottom - own.top, (around.top + around.bottom) / 2, screen.top,
                                screen.bottom);
    SetWindowPos(dialog, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

bool IsClickOfDisabledButton(HWND dialog, Notification notification) {
    const HWND button = GetDlgItem(dialog, notification.control);
    return notification.code == BN_CLICKED && button && !IsWindowEnabled(button);
}

}  // namespace

Dialog::~Dialog() {
    Destroy();
}

bool Dialog::DoModal(HWND owner) {
    if (owner && !IsWindow(owner)) return false;
    RegisterTabControl();
    state_ = State::Modal;
    const HWND top = owner ? GetAncestor(owner, GA_ROOT) : nullptr;
    const bool wasEnabled = IsWindowEnabled(top);
    const INT_PTR result = DialogBoxParamA(ThisModule(), MAKEINTRESOURCEA(templateId_), top,
                                           Procedure, reinterpret_cast<LPARAM>(this));
    // A dialog that was destroyed rather than ended may have left its owner disabled.
    if (wasEnabled) EnableWindow(top, TRUE);
    Destroy();
    return result == IDOK;
}

bool Dialog::CreateChild(HWND parent) {
    RegisterTabControl();
    state_ = State::Child;
    return CreateDialogParamA(ThisModule(), MAKEINTRESOURCEA(templateId_), parent, Procedure,
                              reinterpret_cast<LPARAM>(this)) != nullptr;
}

void Dialog::Destroy() {
    state_ = State::Closed;
    if (const HWND window = std::exchange(window_, nullptr)) {
        SetWindowLongPtrA(window, DWLP_USER, 0);
        DestroyWindow(window);
    }
}

void Dialog::On(Notification notification, std::function<void()> handler) {
    handlers_[notification] = std::move(handler);
}

void Dialog::End(int result) {
    if (state_ != State::Modal) return;
    state_ = State::Closed;
    EndDialog(window_, result);
}

// Nothing here touches the object after its handler ran: the handler may have destroyed it.
INT_PTR CALLBACK Dialog::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        SetWindowLongPtrA(window, DWLP_USER, lParam);
        reinterpret_cast<Dialog*>(lParam)->window_ = window;
    }
    auto* dialog = reinterpret_cast<Dialog*>(GetWindowLongPtrA(window, DWLP_USER));
    try {
        return dialog && dialog->HandleMessage(message, wParam, lParam);
    } catch (...) {
        // A dialog that is only half filled in must not be offered; any other keeps its entries.
        if (message == WM_INITDIALOG) EndDialog(window, IDCANCEL);
        return FALSE;
    }
}

bool Dialog::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG: return Initialise();
        case WM_COMMAND: return Dispatch({LOWORD(wParam), HIWORD(wParam)});
        case WM_NOTIFY: {
            const auto& header = *reinterpret_cast<const NMHDR*>(lParam);
            return Dispatch({static_cast<int>(header.idFrom), header.code});
        }
        case WM_DESTROY:
            SetWindowLongPtrA(std::exchange(window_, nullptr), DWLP_USER, 0);
            state_ = State::Closed;
            return false;
        default: return false;
    }
}

// True asks the dialog manager to put the focus on the first control.
bool Dialog::Initialise() {
    const HWND window = window_;
    const bool modal = state_ == State::Modal;
    if (modal) CentreOnOwner(window);
    OnInitDialog();
    return modal && !IsChild(window, GetFocus());
}

bool Dialog::Dispatch(Notification notification) {
    if (state_ == State::Closed || IsClickOfDisabledButton(window_, notification)) return false;
    if (notification == Notification{IDOK, BN_CLICKED}) {
        OnOK();
    } else if (notification == Notification{IDCANCEL, BN_CLICKED}) {
        OnCancel();
    } else if (const auto bound = handlers_.find(notification); bound != handlers_.end()) {
        const auto handler = bound->second;  // A copy, which outlives a new binding.
        handler();
    } else {
        return false;
    }
    return true;
}

}  // namespace velk
