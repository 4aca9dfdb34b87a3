#include "support/message_loop.h"

#include "support/site.h"

namespace velk::test {
namespace {

// Under emulation Wine's desktop process dies soon after its start. A program that has learnt of
// that process's X window for confining the pointer would die too, at its next loss of the focus.
[[maybe_unused]] const HANDLE kForgottenWindow =
    RemovePropA(GetDesktopWindow(), "__wine_x11_clip_window");

constexpr DWORD kPatienceMs = 60'000;
constexpr DWORD kPollMs = 10;

// Inside the script of a dialog this loop stands in for the dialog's own.
bool FilterForDialog(MSG& message) {
    const HWND top = GetAncestor(message.hwnd, GA_ROOT);
    return top && MAKEINTRESOURCE(GetClassWord(top, GCW_ATOM)) == WC_DIALOG &&
           IsDialogMessageA(top, &message);
}

bool DeliverOne() {
    MSG message;
    if (!PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) return false;
    if (!Site::FilterMessage(message) && !FilterForDialog(message)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return true;
}

}  // namespace

void Pump(Where where) {
    const DWORD start = GetTickCount();
    while (DeliverOne()) {
        if (GetTickCount() - start > kPatienceMs) return Fail("The messages never end", where);
    }
}

void PumpUntil(const std::function<bool()>& condition, Where where) {
    const DWORD start = GetTickCount();
    for (Pump(where); !condition(); Pump(where)) {
        if (GetTickCount() - start > kPatienceMs) return Fail("Waited in vain", where);
        MsgWaitForMultipleObjects(0, nullptr, FALSE, kPollMs, QS_ALLINPUT);
    }
}

}  // namespace velk::test
