// OleControl as an active object: with a window in place, with the focus, and under a modal window.
#include "win/handle.h"
#include "win/ole_control.h"

namespace velk {
namespace {

// A site that knows how spares itself the repaints around activation.
HRESULT AnnounceActivation(IOleInPlaceSite& site) {
    BOOL noRedraw = FALSE;
    const auto extended = Query<IOleInPlaceSiteEx>(&site);
    return extended ? extended->OnInPlaceActivateEx(&noRedraw, 0) : site.OnInPlaceActivate();
}

void AnnounceDeactivation(IOleInPlaceSite& site) {
    const auto extended = Query<IOleInPlaceSiteEx>(&site);
    extended ? extended->OnInPlaceDeactivateEx(TRUE) : site.OnInPlaceDeactivate();
}

// The part of the window that the container lets it show; null for all of it.
UniqueRegion VisibleRegion(const RECT& position, const RECT* clip) {
    RECT visible = position;
    if (clip) IntersectRect(&visible, &position, clip);
    if (EqualRect(&visible, &position)) return nullptr;
    OffsetRect(&visible, -position.left, -position.top);
    return UniqueRegion(CreateRectRgnIndirect(&visible));
}

}  // namespace

HRESULT OleControl::ActivateInPlace() {
    if (!inPlaceSite_) {
        const auto site = Query<IOleInPlaceSite>(site_.Get());
        if (!site || site->CanInPlaceActivate() != S_OK) return OLEOBJ_S_CANNOT_DOVERB_NOW;
        inPlaceSite_ = site;
        const HRESULT opened = ComBoundary([&] { return OpenWindow(*site.Get()); });
        if (FAILED(opened)) {
            InPlaceDeactivate();
            return opened;
        }
    }
    if (window_) ShowWindow(window_, SW_SHOWNA);
    if (const ComPtr<IOleClientSite> site = site_) site->ShowObject();
    return S_OK;
}

HRESULT OleControl::OpenWindow(IOleInPlaceSite& site) {
    HWND parent = nullptr;
    RECT position = {};
    RECT clip = {};
    OLEINPLACEFRAMEINFO frameInfo = {.cb = sizeof(frameInfo)};
    ThrowIfFailed(AnnounceActivation(site));
    ThrowIfFailed(site.GetWindow(&parent));
    ThrowIfFailed(site.GetWindowContext(&frame_, &documentWindow_, &position, &clip, &frameInfo));
    if (!inPlaceSite_) return E_ABORT;
    if (!window_) CreateControlWindow(parent);
    return SetObjectRects(&position, &clip);
}

HRESULT OleControl::ActivateUi() {
    const HRESULT activated = ActivateInPlace();
    const ComPtr<IOleInPlaceSite> site = inPlaceSite_;
    if (!site) return activated;
    if (!std::exchange(uiActive_, true)) {
        site->OnUIActivate();
        if (uiActive_) AnnounceActiveObject(this);
    }
    if (window_ && !IsChild(window_, GetFocus())) SetFocus(window_);
    return S_OK;
}

// The control brings no menus or toolbars, so the container keeps its own.
void OleControl::AnnounceActiveObject(IOleInPlaceActiveObject* object) {
    const ComPtr<IOleInPlaceUIWindow> windows[] = {frame_.Get(), documentWindow_};
    for (const auto& window : windows) {
        if (!window) continue;
        window->SetActiveObject(object, nullptr);
        if (object) window->SetBorderSpace(nullptr);
    }
}

STDMETHODIMP OleControl::UIDeactivate() {
    return Enter([&] {
        if (!std::exchange(uiActive_, false)) return S_OK;
        const ComPtr<IOleInPlaceSite> site = inPlaceSite_;
        AnnounceActiveObject(nullptr);
        if (site) site->OnUIDeactivate(FALSE);
        return S_OK;
    });
}

STDMETHODIMP OleControl::InPlaceDeactivate() {
    return Enter([&] {
        UIDeactivate();
        const ComPtr<IOleInPlaceSite> site = std::exchange(inPlaceSite_, nullptr);
        if (!site) return S_OK;
        if (window_) DestroyWindow(window_);
        frame_.Reset();
        documentWindow_.Reset();
        AnnounceDeactivation(*site.Get());
        return S_OK;
    });
}

STDMETHODIMP OleControl::GetWindow(HWND* window) {
    return window_ ? Return(window, window_) : ReturnNothing(window, E_FAIL);
}

STDMETHODIMP OleControl::SetObjectRects(const RECT* position, const RECT* clip) {
    if (!position) return E_POINTER;
    return Enter([&] {
        const RECT at = *position;
        if (window_) SetWindowRgn(window_, VisibleRegion(at, clip).release(), TRUE);
        if (window_)
            MoveWindow(window_, at.left, at.top, at.right - at.left, at.bottom - at.top, TRUE);
        return S_OK;
    });
}

STDMETHODIMP OleControl::GetActivationPolicy(DWORD* policy) {
    return Return(policy, POINTERINACTIVE_ACTIVATEONENTRY);
}

STDMETHODIMP OleControl::OnInactiveSetCursor(const RECT*, LONG, LONG, DWORD, BOOL always) {
    if (!always) return S_FALSE;
    SetCursor(LoadCursorA(nullptr, IDC_ARROW));
    return S_OK;
}

// Not every container counts the calls, so only the outermost scope makes them.
OleControl::ModalScope::ModalScope(OleControl& control) : control_(&control) {
    if (control.modalDepth_++ == 0) frame_ = control.frame_;
    if (frame_) frame_->EnableModeless(FALSE);
}

OleControl::ModalScope::~ModalScope() {
    if (frame_) frame_->EnableModeless(TRUE);
    if (--control_->modalDepth_ == 0) control_->OnModalEnded();
}

HWND OleControl::ModalScope::Owner() const {
    HWND owner = control_->window_;
    const auto site = owner ? nullptr : Query<IOleInPlaceSite>(control_->site_.Get());
    if (site) site->GetWindow(&owner);
    if (!owner) return GetActiveWindow();
    const HWND top = GetAncestor(owner, GA_ROOT);
    return IsWindowEnabled(top) ? owner : GetLastActivePopup(top);
}

}  // namespace velk
