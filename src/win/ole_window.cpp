// OleControl's window: its class, its procedure, and its share of the focus and the keyboard.
#include <cstddef>
#include <vector>

#include "win/handle.h"
#include "win/key_state.h"
#include "win/module.h"
#include "win/ole_control.h"

namespace velk {
namespace {

// Windows keeps the class of a module that it unloads, procedure and all, unless it is removed.
class WindowClass {
public:
    static constexpr char kName[] = "VelkControl";

    explicit WindowClass(WNDPROC procedure) {
        const WNDCLASSA type = {.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW,
                                .lpfnWndProc = procedure,
                                .cbWndExtra = sizeof(OleControl*),
                                .hInstance = ThisModule(),
                                .hCursor = LoadCursorA(nullptr, IDC_ARROW),
                                .lpszClassName = kName};
        RegisterClassA(&type);
    }
    WindowClass(const WindowClass&) = delete;
    WindowClass& operator=(const WindowClass&) = delete;
    ~WindowClass() { UnregisterClassA(kName, ThisModule()); }
};

class PaintScope {
public:
    explicit PaintScope(HWND window) : window_(window) { BeginPaint(window, &paint_); }
    PaintScope(const PaintScope&) = delete;
    PaintScope& operator=(const PaintScope&) = delete;
    ~PaintScope() { EndPaint(window_, &paint_); }

    const PAINTSTRUCT* operator->() const { return &paint_; }

private:
    HWND window_;
    PAINTSTRUCT paint_ = {};
};

// What the window is to paint again, read before BeginPaint empties it. A thin outline that moves
// is far less than the box around it. A region of many pieces, as a drag of many tables leaves,
// is painted as its box: each thing drawn is compared with each piece.
std::vector<RECT> GetUpdateRects(HWND window) {
    constexpr DWORD kMostPieces = 32;
    const UniqueRegion region(CreateRectRgn(0, 0, 0, 0));
    if (!region || GetUpdateRgn(window, region.get(), FALSE) <= NULLREGION) return {};
    std::vector<std::byte> data(GetRegionData(region.get(), 0, nullptr));
    auto* const rects = reinterpret_cast<RGNDATA*>(data.data());
    if (data.size() < sizeof(RGNDATAHEADER) ||
        !GetRegionData(region.get(), static_cast<DWORD>(data.size()), rects)) {
        return {};
    }
    if (rects->rdh.nCount > kMostPieces) return {};
    const auto* const first = reinterpret_cast<const RECT*>(rects->Buffer);
    return {first, first + rects->rdh.nCount};
}

bool IsButtonPress(UINT message) {
    return message == WM_LBUTTONDOWN || message == WM_MBUTTONDOWN || message == WM_RBUTTONDOWN;
}

// The control wants every key but Tab, with which the user leaves it.
bool WantsKey(const MSG& message) {
    const UINT kind = message.message;
    const bool isKey =
        kind == WM_KEYDOWN || kind == WM_KEYUP || kind == WM_SYSKEYDOWN || kind == WM_SYSKEYUP;
    return isKey && message.wParam != VK_TAB;
}

}  // namespace

void OleControl::CreateControlWindow(HWND parent) {
    static const WindowClass windowClass(Procedure);
    constexpr DWORD kStyle = WS_CHILD | WS_TABSTOP | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
    if (!CreateWindowExA(0, WindowClass::kName, "", kStyle, 0, 0, 0, 0, parent, nullptr,
                         ThisModule(), this)) {
        throw ComError{E_FAIL};
    }
}

LRESULT CALLBACK OleControl::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        void* creator = reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams;
        static_cast<OleControl*>(creator)->window_ = window;
        SetWindowLongPtrA(window, 0, reinterpret_cast<LONG_PTR>(creator));
    }
    const ComPtr<OleControl> control(reinterpret_cast<OleControl*>(GetWindowLongPtrA(window, 0)));
    if (!control) return DefWindowProcA(window, message, wParam, lParam);
    return WindowBoundary([&] { return control->Deliver(window, message, wParam, lParam); });
}

LRESULT OleControl::Deliver(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrA(window, 0, 0);
        if (window == window_) window_ = nullptr;
        // The container may have destroyed the parent without deactivating the control.
        if (!window_) InPlaceDeactivate();
    }
    if (IsButtonPress(message) && inPlaceSite_ && !(uiActive_ && GetFocus() == window))
        ActivateUi();
    if (window != window_) return DefWindowProcA(window, message, wParam, lParam);
    return WindowProc(message, wParam, lParam);
}

LRESULT OleControl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT: Paint(); return 0;
        case WM_ERASEBKGND: return TRUE;
        case WM_SETFOCUS: OnFocusChanged(true); return 0;
        case WM_KILLFOCUS: OnFocusChanged(false); return 0;
        case WM_GETDLGCODE: {
            const auto* key = reinterpret_cast<const MSG*>(lParam);
            return DLGC_WANTARROWS | DLGC_WANTCHARS |
                   (key && WantsKey(*key) ? DLGC_WANTMESSAGE : 0);
        }
    }
    return window_ ? DefWindowProcA(window_, message, wParam, lParam) : 0;
}

void OleControl::Paint() {
    RECT bounds = {};
    GetClientRect(window_, &bounds);
    std::vector<RECT> invalid = GetUpdateRects(window_);
    const PaintScope paint(window_);
    if (!paint->hdc) return;
    if (invalid.empty()) invalid.push_back(paint->rcPaint);
    OnDraw(paint->hdc, bounds, invalid);
}

void OleControl::OnFocusChanged(bool gained) {
    if (!inPlaceSite_) return;
    if (gained && !uiActive_) ActivateUi();
    if (const auto site = Query<IOleControlSite>(site_.Get())) site->OnFocus(gained);
}

// The container would take keys such as Delete and the arrows for its own if it were left to.
STDMETHODIMP OleControl::TranslateAccelerator(MSG* message) {
    if (!message) return E_POINTER;
    if (!window_ || message->hwnd != window_) return S_FALSE;
    return Enter([&] {
        if (WantsKey(*message)) {
            TranslateMessage(message);
            DispatchMessageA(message);
            return S_OK;
        }
        const auto site = Query<IOleControlSite>(site_.Get());
        return site && site->TranslateAccelerator(message, KeyModifiers()) == S_OK ? S_OK : S_FALSE;
    });
}

}  // namespace velk
