// OleControl as an embedded object: its site, verbs, extent and picture.
#include "win/extent.h"
#include "win/handle.h"
#include "win/module.h"
#include "win/ole_control.h"

namespace velk {
namespace {

// The second verb that the registry lists; the first is the primary one.
constexpr LONG kPropertiesVerb = 1;

// Has the device context count in pixels, and gives the rectangle in them.
RECT SwitchToPixels(HDC dc, const RECTL& logical) {
    // LPtoDP maps points, not sizes, so both corners are converted and the rectangle is put
    // together again from the results.
    POINT corners[] = {{logical.left, logical.top}, {logical.right, logical.bottom}};
    // An old-style metafile has no pixels: it is mapped when it is played.
    if (GetObjectType(dc) != OBJ_METADC) {
        // This must come before the resets below, because it uses the mapping that they replace.
        // With MM_TEXT and a viewport origin of (100, 50), the logical rectangle {0, 0, 200, 80}
        // becomes {100, 50, 300, 130}, and once the origins are zero those numbers address the
        // same pixels.
        LPtoDP(dc, corners, 2);
        SetMapMode(dc, MM_TEXT);
        SetWindowOrgEx(dc, 0, 0, nullptr);
        SetViewportOrgEx(dc, 0, 0, nullptr);
    }
    return {corners[0].x, corners[0].y, corners[1].x, corners[1].y};
}

}  // namespace

OleControl::OleControl(const ComClass& type, DispatchTable members)
    : type_(type),
      members_(members),
      events_(*this, Traits().events),
      extent_(PixelsToExtent(Traits().initialPixels)) {
    // Close, SaveCompleted and the advise methods use the holder without testing it, so a control
    // that cannot get one must fail to be constructed.
    ThrowIfFailed(CreateOleAdviseHolder(&adviseHolder_));
}

// A container that lets go without closing may be half gone itself, so it is not told.
void OleControl::OnFinalRelease() noexcept {
    // DestroyWindow sends messages to the window procedure before it returns. With the in-place
    // site gone first, a loss of focus on the way ends early in OnFocusChanged and the container
    // hears nothing.
    inPlaceSite_.Reset();
    uiActive_ = false;
    if (window_) DestroyWindow(window_);
}

STDMETHODIMP OleControl::SetClientSite(IOleClientSite* site) {
    return Enter([&] {
        // Deactivation runs while site_ is still the old site, so the container that is being left
        // is the one involved. Setting the same site again leaves an active control as it is.
        if (site != site_.Get()) InPlaceDeactivate();
        site_ = site;
        return S_OK;
    });
}

STDMETHODIMP OleControl::GetClientSite(IOleClientSite** site) {
    return ReturnInterface(site, site_.Get());
}

STDMETHODIMP OleControl::Close(DWORD saveOption) {
    return Enter([&] {
        InPlaceDeactivate();
        // The local reference keeps the site alive through SaveObject, which runs container code
        // that may come back and replace site_.
        const ComPtr<IOleClientSite> site = site_;
        // OLECLOSE_PROMPTIFSAVE is treated like OLECLOSE_SAVEIFDIRTY: a changed control is saved
        // without asking the user. The save comes before the close notice to the sinks.
        if (site && dirty_ && saveOption != OLECLOSE_NOSAVE) site->SaveObject();
        adviseHolder_->SendOnClose();
        return S_OK;
    });
}

STDMETHODIMP OleControl::DoVerb(LONG verb, MSG*, IOleClientSite*, LONG, HWND, const RECT*) {
    return Enter([&] { return RunVerb(verb); });
}

// OLE reserves the negative verbs, while those from zero up belong to the object. An unknown one
// of the first kind is refused, but one of the second kind acts as the primary verb and reports
// the substitution. So OLEIVERB_OPEN, which is -2, gives E_NOTIMPL, and verb 7 activates the user
// interface and gives OLEOBJ_S_INVALIDVERB, a success code.
HRESULT OleControl::RunVerb(LONG verb) {
    switch (verb) {
        case OLEIVERB_PRIMARY:
        case OLEIVERB_SHOW:
        case OLEIVERB_UIACTIVATE: return ActivateUi();
        case OLEIVERB_INPLACEACTIVATE: return ActivateInPlace();
        case OLEIVERB_HIDE:
            // The window stays, since a hidden control still works through its messages.
            UIDeactivate();
            if (window_) ShowWindow(window_, SW_HIDE);
            return S_OK;
        case OLEIVERB_PROPERTIES:
        case kPropertiesVerb: return ShowProperties();
        case OLEIVERB_DISCARDUNDOSTATE: return S_OK;
    }
    if (verb < 0) return E_NOTIMPL;
    ThrowIfFailed(ActivateUi());
    return OLEOBJ_S_INVALIDVERB;
}

HRESULT OleControl::ShowProperties() {
    // The container may show a frame of its own, with its own pages added. If it has no control
    // site or its call fails, the control opens a frame with its single page.
    const auto controlSite = Query<IOleControlSite>(site_.Get());
    if (controlSite && SUCCEEDED(controlSite->ShowPropertyFrame())) return S_OK;

    const ModalScope modal(*this);
    // The object has several interfaces and so several IUnknown bases; going through IDispatch
    // picks one of them.
    IUnknown* object = static_cast<IDispatch*>(this);
    CLSID page = Traits().propertyPage;
    return OleCreatePropertyFrame(modal.Owner(), 0, 0, Widen(LoadText(type_.name)).c_str(), 1,
                                  &object, 1, &page, LOCALE_USER_DEFAULT, 0, nullptr);
}

STDMETHODIMP OleControl::GetPages(CAUUID* pages) {
    if (!pages) return E_POINTER;
    // The array passes to the caller, who frees it with CoTaskMemFree.
    auto* page = static_cast<GUID*>(CoTaskMemAlloc(sizeof(GUID)));
    if (!page) return ReturnNothing(pages, E_OUTOFMEMORY);
    *page = Traits().propertyPage;
    return Return(pages, {1, page});
}

STDMETHODIMP OleControl::EnumVerbs(IEnumOLEVERB** verbs) {
    return verbs ? OleRegEnumVerbs(type_.id, verbs) : E_POINTER;
}

STDMETHODIMP OleControl::GetUserType(DWORD, LPOLESTR* name) {
    if (!name) return E_POINTER;
    return ComBoundary([&] { return Return(name, TaskString(LoadText(type_.name))); });
}

STDMETHODIMP OleControl::GetMiscStatus(DWORD, DWORD* status) {
    return Return(status, Traits().miscStatus);
}

STDMETHODIMP OleControl::GetControlInfo(CONTROLINFO* info) {
    return Return(info, {.cb = sizeof(CONTROLINFO)});
}

STDMETHODIMP OleControl::Advise(IAdviseSink* sink, DWORD* cookie) {
    return sink && cookie ? adviseHolder_->Advise(sink, cookie) : E_POINTER;
}

STDMETHODIMP OleControl::Unadvise(DWORD cookie) {
    return Enter([&] { return adviseHolder_->Unadvise(cookie); });
}

STDMETHODIMP OleControl::EnumAdvise(IEnumSTATDATA** sinks) {
    return sinks ? adviseHolder_->EnumAdvise(sinks) : E_POINTER;
}

STDMETHODIMP OleControl::SetExtent(DWORD aspect, SIZEL* extent) {
    if (!extent) return E_POINTER;
    if (aspect != DVASPECT_CONTENT) return DV_E_DVASPECT;
    return Enter([&] { return Resize(*extent); });
}

STDMETHODIMP OleControl::GetExtent(DWORD aspect, SIZEL* extent) {
    return aspect == DVASPECT_CONTENT ? Return(extent, extent_) : DV_E_DVASPECT;
}

STDMETHODIMP OleControl::GetExtent(DWORD aspect, LONG, DVTARGETDEVICE*, SIZEL* extent) {
    return GetExtent(aspect, extent);
}

// A window follows when the container moves it.
HRESULT OleControl::Resize(SIZEL extent) {
    if (extent.cx < 0 || extent.cy < 0) return E_INVALIDARG;
    // A container that repeats the present size must not make the control dirty, or it would be
    // saved for nothing.
    if (extent.cx == extent_.cx && extent.cy == extent_.cy) return S_OK;
    extent_ = extent;
    SetDirty();
    if (!window_) NotifyViewChange();
    return S_OK;
}

SIZE OleControl::GetControlSize() const {
    RECT client = {};
    // Without a window the stored extent is the one source for the size. With one, the client
    // rectangle starts at (0, 0), so its right and bottom are the width and height.
    if (!window_ || !GetClientRect(window_, &client)) return ExtentToPixels(extent_);
    return {client.right, client.bottom};
}

void OleControl::SetControlSize(SIZE pixels) {
    Resize(PixelsToExtent(pixels));
    if (const ComPtr<IOleInPlaceSite> inPlaceSite = inPlaceSite_; inPlaceSite && window_) {
        POINT corner = {};
        // OnPosRectChange takes coordinates in the parent's client area. A window at (30, 40) that
        // is to be 200 by 100 pixels asks for {30, 40, 230, 140}. The window is not moved here;
        // that is left to the container.
        MapWindowPoints(window_, GetParent(window_), &corner, 1);
        const RECT position = {corner.x, corner.y, corner.x + pixels.cx, corner.y + pixels.cy};
        inPlaceSite->OnPosRectChange(&position);
    } else if (const ComPtr<IOleClientSite> site = site_) {
        site->RequestNewObjectLayout();
    }
}

STDMETHODIMP OleControl::Draw(DWORD aspect, LONG, void*, DVTARGETDEVICE*, HDC, HDC dc,
                              const RECTL* bounds, const RECTL*,
                              BOOL(STDMETHODCALLTYPE*)(ULONG_PTR), ULONG_PTR) {
    if (aspect != DVASPECT_CONTENT) return DV_E_DVASPECT;
    if (!dc || !bounds) return E_INVALIDARG;
    return Enter([&] {
        // The context belongs to the container, so its state is saved before SwitchToPixels
        // changes the mapping mode and origins.
        const SavedDc saved(dc);
        const RECT area = SwitchToPixels(dc, *bounds);
        OnDraw(dc, area, {&area, 1});
        return S_OK;
    });
}

STDMETHODIMP OleControl::GetColorSet(DWORD, LONG, void*, DVTARGETDEVICE*, HDC, LOGPALETTE** out) {
    return ReturnNothing(out, S_FALSE);
}

STDMETHODIMP OleControl::SetAdvise(DWORD aspects, DWORD flags, IAdviseSink* sink) {
    // A null sink ends the connection, so it is accepted whatever the aspects are.
    if (sink && !(aspects & DVASPECT_CONTENT)) return DV_E_DVASPECT;
    return Enter([&] {
        viewSink_ = sink;
        viewFlags_ = flags;
        // NotifyViewChange reads the sink and the flags, so both are stored before this. Together
        // with ADVF_ONLYONCE, this first notice is also the last.
        if (flags & ADVF_PRIMEFIRST) NotifyViewChange();
        return S_OK;
    });
}

STDMETHODIMP OleControl::GetAdvise(DWORD* aspects, DWORD* flags, IAdviseSink** sink) {
    if (aspects) *aspects = DVASPECT_CONTENT;
    if (flags) *flags = viewFlags_;
    if (sink) ReturnInterface(sink, viewSink_.Get());
    return S_OK;
}

void OleControl::InvalidateControl(const RECT* area) {
    if (window_) {
        InvalidateRect(window_, area, TRUE);
    } else {
        // A view notice carries no rectangle, so without a window the whole picture is reported as
        // changed even for a small area.
        NotifyViewChange();
    }
}

void OleControl::NotifyViewChange() {
    // The copy keeps the sink alive for the call after the member is reset. Resetting before the
    // call also means that a sink which connects again from inside OnViewChange is not dropped
    // afterwards.
    const ComPtr<IAdviseSink> sink = viewSink_;
    if (viewFlags_ & ADVF_ONLYONCE) viewSink_.Reset();
    if (sink) sink->OnViewChange(DVASPECT_CONTENT, -1);
}

}  // namespace velk
