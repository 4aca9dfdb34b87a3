/*
 * Plays the container's side of OLE in-place activation for a control under test, inside a plain
 * popup frame. The frame's user data points back to its Site, which is how FilterMessage finds the
 * right one from a message's window. Keys go first to the active object that the control announced
 * through SetActiveObject, then to dialog handling. The remaining methods answer the control's
 * questions about its surroundings from the Site's own members.
 */
#include "support/site.h"

#include "support/message_loop.h"

namespace velk::test {
namespace {

// It covers the middle of the screen, where the pointer starts.
constexpr SIZE kFrameSize{1024, 768};

ATOM FrameClass() {
    static const WNDCLASSA frameClass{.lpfnWndProc = DefWindowProcA,
                                      .hCursor = LoadCursor(nullptr, IDC_ARROW),
                                      .hbrBackground = GetSysColorBrush(COLOR_APPWORKSPACE),
                                      .lpszClassName = "VelkTestFrame"};
    // Both statics are set up on the first call, so the class is registered once however many
    // sites are created.
    static const ATOM atom = RegisterClassA(&frameClass);
    return atom;
}

Site* SiteAround(HWND window) {
    const HWND frame = GetAncestor(window, GA_ROOT);
    // User data of a foreign window could hold anything, so the class is checked before the value
    // is taken for a Site.
    if (!frame || GetClassWord(frame, GCW_ATOM) != FrameClass()) return nullptr;
    return reinterpret_cast<Site*>(GetWindowLongPtrA(frame, GWLP_USERDATA));
}

}  // namespace

Site::Site()
    : frame_(CreateWindowExA(0, MAKEINTRESOURCEA(FrameClass()), "Test container",
                             WS_POPUP | WS_CLIPCHILDREN, 0, 0, kFrameSize.cx, kFrameSize.cy,
                             nullptr, nullptr, nullptr, nullptr)) {
    SetWindowLongPtrA(Frame(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

void Site::Show() {
    ShowWindow(Frame(), SW_SHOW);
    SetForegroundWindow(Frame());
    Pump();
}

bool Site::FilterMessage(MSG& message) {
    if (message.message < WM_KEYFIRST || message.message > WM_KEYLAST) return false;
    // This reference keeps the site alive while the key is handled, even if a handler releases the
    // others.
    const ComPtr<Site> site = SiteAround(message.hwnd);
    if (!site) return false;
    // No reference is held, so that a handler can release the control's last one.
    if (site->activeObject && site->activeObject->TranslateAccelerator(&message) == S_OK) {
        return true;
    }
    // IsDialogMessage handles Tab and the like and dispatches what it accepts itself, so after
    // true the message must not be dispatched again.
    return IsDialogMessageA(site->Frame(), &message);
}

HRESULT Site::Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS*, VARIANT* result, EXCEPINFO*,
                     UINT*) {
    // User mode is the one ambient property on offer; for others the control learns that the
    // member does not exist.
    if (id != DISPID_AMBIENT_USERMODE) return DISP_E_MEMBERNOTFOUND;
    *result = Value(userMode).ToVariant();
    return S_OK;
}

HRESULT Site::GetContainer(IOleContainer** container) {
    *container = nullptr;
    return E_NOINTERFACE;
}

HRESULT Site::GetWindow(HWND* window) {
    *window = Frame();
    return S_OK;
}

HRESULT Site::GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** document,
                               RECT* place, RECT* clip, OLEINPLACEFRAMEINFO* info) {
    *document = nullptr;
    *place = position;
    GetClientRect(Frame(), clip);
    *info = {.cb = info->cb, .hwndFrame = Frame()};
    return QueryInterface(IID_PPV_ARGS(frame));
}

HRESULT Site::SetActiveObject(IOleInPlaceActiveObject* object, LPCOLESTR) {
    activeObject = object;
    return S_OK;
}

HRESULT Site::EnableModeless(BOOL enable) {
    modelessLog.push_back(enable);
    return S_OK;
}

void* Site::Find(REFIID id) {
    // IOleWindow is a base of both the site and the frame interface, so one must be chosen.
    // IOleInPlaceFrame derives from IOleInPlaceUIWindow, so the frame can answer for it.
    if (id == IID_IOleWindow) return Callback::Find(IID_IOleInPlaceSite);
    return Callback::Find(id == IID_IOleInPlaceUIWindow ? IID_IOleInPlaceFrame : id);
}

}  // namespace velk::test
