// The base of a windowed ActiveX control: all that a container asks of any control.
#pragma once

#include <olectl.h>

#include <span>

#include "win/boundary.h"
#include "win/com_object.h"
#include "win/com_server.h"
#include "win/connection_point.h"
#include "win/dispatch.h"

namespace velk {

// Any call to the container may come back with any call to the control, even the last Release. So
// every way in holds a reference, and whatever was learnt before a call out is checked after it.
class OleControl
    : public ComObject<IDispatch, IOleObject, IOleControl, IOleInPlaceObject,
                       IOleInPlaceActiveObject, IPointerInactive, IViewObject2, IPersistStreamInit,
                       IPersistStorage, IPersistPropertyBag, IProvideClassInfo2,
                       IConnectionPointContainer, ISpecifyPropertyPages> {
public:
    // Brackets a modal window, so that the container disables its own modeless ones meanwhile.
    class [[nodiscard]] ModalScope {
    public:
        explicit ModalScope(OleControl& control);
        ModalScope(const ModalScope&) = delete;
        ModalScope& operator=(const ModalScope&) = delete;
        ~ModalScope();

        // The control's window or, while it has none, the container's. While a dialog disables
        // that window it is the dialog, which must be out of the user's reach in its turn.
        HWND Owner() const;

    private:
        ComPtr<OleControl> control_;
        ComPtr<IOleInPlaceFrame> frame_;
    };

    // Null unless the control is active in place.
    HWND Window() const { return window_; }

    // False in a form designer.
    bool IsUserMode() const;

    // Has the control drawn again: by its window or, while it has none, by the container.
    void InvalidateControl(const RECT* area = nullptr);

    // In pixels: the window's size or, while there is none, the extent.
    SIZE GetControlSize() const;

    // Asks the container for a size in pixels, which it is free to refuse.
    void SetControlSize(SIZE pixels);

    // Tells the container that the state it has saved is out of date.
    void SetDirty() { dirty_ = true; }

    // IUnknown, IDispatch
    STDMETHODIMP QueryInterface(REFIID id, void** object) override;
    STDMETHODIMP GetTypeInfoCount(UINT* count) override;
    STDMETHODIMP GetTypeInfo(UINT number, LCID, ITypeInfo** info) override;
    STDMETHODIMP GetIDsOfNames(REFIID reserved, LPOLESTR* names, UINT count, LCID,
                               DISPID* ids) override;
    STDMETHODIMP Invoke(DISPID id, REFIID reserved, LCID, WORD flags, DISPPARAMS* arguments,
                        VARIANT* result, EXCEPINFO*, UINT* badArgument) override;

    // IProvideClassInfo2, IConnectionPointContainer, ISpecifyPropertyPages
    STDMETHODIMP GetClassInfo(ITypeInfo** info) override;
    STDMETHODIMP GetGUID(DWORD kind, GUID* id) override;
    STDMETHODIMP EnumConnectionPoints(IEnumConnectionPoints** points) override;
    STDMETHODIMP FindConnectionPoint(REFIID id, IConnectionPoint** point) override;
    STDMETHODIMP GetPages(CAUUID* pages) override;

    // IOleObject
    STDMETHODIMP SetClientSite(IOleClientSite* site) override;
    STDMETHODIMP GetClientSite(IOleClientSite** site) override;
    STDMETHODIMP Close(DWORD saveOption) override;
    STDMETHODIMP DoVerb(LONG verb, MSG*, IOleClientSite*, LONG, HWND, const RECT*) override;
    STDMETHODIMP EnumVerbs(IEnumOLEVERB** verbs) override;
    STDMETHODIMP GetUserClassID(CLSID* id) override { return GetClassID(id); }
    STDMETHODIMP GetUserType(DWORD, LPOLESTR* name) override;
    STDMETHODIMP SetExtent(DWORD aspect, SIZEL* extent) override;
    STDMETHODIMP GetExtent(DWORD aspect, SIZEL* extent) override;
    STDMETHODIMP Advise(IAdviseSink* sink, DWORD* cookie) override;
    STDMETHODIMP Unadvise(DWORD cookie) override;
    STDMETHODIMP EnumAdvise(IEnumSTATDATA** sinks) override;
    STDMETHODIMP GetMiscStatus(DWORD, DWORD* status) override;
    STDMETHODIMP SetHostNames(LPCOLESTR, LPCOLESTR) override { return S_OK; }
    STDMETHODIMP SetMoniker(DWORD, IMoniker*) override { return E_NOTIMPL; }
    STDMETHODIMP GetMoniker(DWORD, DWORD, IMoniker** out) override { return ReturnNothing(out); }
    STDMETHODIMP InitFromData(IDataObject*, BOOL, DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP GetClipboardData(DWORD, IDataObject** out) override { return ReturnNothing(out); }
    STDMETHODIMP Update() override { return S_OK; }
    STDMETHODIMP IsUpToDate() override { return S_OK; }
    STDMETHODIMP SetColorScheme(LOGPALETTE*) override { return E_NOTIMPL; }

    // IOleControl. Ambient properties are read when they are needed, and a container that has
    // frozen events ignores them by itself.
    STDMETHODIMP GetControlInfo(CONTROLINFO* info) override;
    STDMETHODIMP OnMnemonic(MSG*) override { return S_OK; }
    STDMETHODIMP OnAmbientPropertyChange(DISPID) override { return S_OK; }
    STDMETHODIMP FreezeEvents(BOOL) override { return S_OK; }

    // IOleInPlaceObject, IOleInPlaceActiveObject
    STDMETHODIMP GetWindow(HWND* window) override;
    STDMETHODIMP InPlaceDeactivate() override;
    STDMETHODIMP UIDeactivate() override;
    STDMETHODIMP SetObjectRects(const RECT* position, const RECT* clip) override;
    STDMETHODIMP TranslateAccelerator(MSG* message) override;
    STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP ReactivateAndUndo() override { return INPLACE_E_NOTUNDOABLE; }
    STDMETHODIMP OnFrameWindowActivate(BOOL) override { return S_OK; }
    STDMETHODIMP OnDocWindowActivate(BOOL) override { return S_OK; }
    STDMETHODIMP ResizeBorder(const RECT*, IOleInPlaceUIWindow*, BOOL) override { return S_OK; }
    STDMETHODIMP EnableModeless(BOOL) override { return S_OK; }

    // IPointerInactive. The pointer's arrival activates the control, which does the rest itself.
    STDMETHODIMP GetActivationPolicy(DWORD* policy) override;
    STDMETHODIMP OnInactiveMouseMove(const RECT*, LONG, LONG, DWORD) override { return S_OK; }
    STDMETHODIMP OnInactiveSetCursor(const RECT*, LONG, LONG, DWORD, BOOL always) override;

    // IViewObject2
    STDMETHODIMP Draw(DWORD aspect, LONG, void*, DVTARGETDEVICE*, HDC, HDC dc, const RECTL* bounds,
                      const RECTL*, BOOL(STDMETHODCALLTYPE*)(ULONG_PTR), ULONG_PTR) override;
    STDMETHODIMP GetColorSet(DWORD, LONG, void*, DVTARGETDEVICE*, HDC, LOGPALETTE** out) override;
    STDMETHODIMP SetAdvise(DWORD aspects, DWORD flags, IAdviseSink* sink) override;
    STDMETHODIMP GetAdvise(DWORD* aspects, DWORD* flags, IAdviseSink** sink) override;
    STDMETHODIMP GetExtent(DWORD aspect, LONG, DVTARGETDEVICE*, SIZEL* extent) override;
    STDMETHODIMP Freeze(DWORD, LONG, void*, DWORD*) override { return E_NOTIMPL; }
    STDMETHODIMP Unfreeze(DWORD) override { return E_NOTIMPL; }

    // IPersistStreamInit, IPersistStorage, IPersistPropertyBag. Only the extent is saved.
    STDMETHODIMP GetClassID(CLSID* id) override { return Return(id, type_.id); }
    STDMETHODIMP IsDirty() override { return dirty_ ? S_OK : S_FALSE; }
    STDMETHODIMP InitNew() override { return S_OK; }
    STDMETHODIMP Load(IStream* stream) override;
    STDMETHODIMP Save(IStream* stream, BOOL clearDirty) override;
    STDMETHODIMP GetSizeMax(ULARGE_INTEGER* size) override;
    STDMETHODIMP InitNew(IStorage*) override { return S_OK; }
    STDMETHODIMP Load(IStorage* storage) override;
    STDMETHODIMP Save(IStorage* storage, BOOL sameAsLoad) override;
    STDMETHODIMP SaveCompleted(IStorage* newStorage) override;
    STDMETHODIMP HandsOffStorage() override { return S_OK; }
    STDMETHODIMP Load(IPropertyBag* bag, IErrorLog* log) override;
    STDMETHODIMP Save(IPropertyBag* bag, BOOL clearDirty, BOOL) override;

protected:
    OleControl(const ComClass& type, DispatchTable members);

    // Draws the control into `bounds`, of which only the rectangles `invalid` need be touched. The
    // container may ask for this while there is no window.
    virtual void OnDraw(HDC /*dc*/, const RECT& /*bounds*/, std::span<const RECT> /*invalid*/) {}

    // An override passes on what it does not handle.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);

    // Whether a ModalScope is open, and the end of the outermost one.
    bool IsModal() const { return modalDepth_ > 0; }
    virtual void OnModalEnded() noexcept {}

    void OnFinalRelease() noexcept override;

    ConnectionPoint& Events() { return events_; }

private:
    // The way in for a COM method that calls out or may throw.
    template <typename Body>
    HRESULT Enter(Body&& body) {
        const ComPtr<OleControl> alive(this);
        return ComBoundary(body);
    }

    const ControlTraits& Traits() const { return *type_.control; }
    ITypeInfo& DispatchInfo();

    HRESULT RunVerb(LONG verb);
    HRESULT ShowProperties();
    HRESULT Resize(SIZEL extent);
    HRESULT Restore(SIZEL extent);
    void NotifyViewChange();

    HRESULT ActivateInPlace();
    HRESULT OpenWindow(IOleInPlaceSite& site);
    HRESULT ActivateUi();
    void AnnounceActiveObject(IOleInPlaceActiveObject* object);

    void CreateControlWindow(HWND parent);
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Deliver(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void OnFocusChanged(bool gained);
    void Paint();

    const ComClass& type_;
    DispatchTable members_;
    ComPtr<ITypeInfo> dispatchInfo_;
    ConnectionPoint events_;

    ComPtr<IOleClientSite> site_;
    ComPtr<IOleAdviseHolder> adviseHolder_;
    ComPtr<IAdviseSink> viewSink_;
    DWORD viewFlags_ = 0;
    SIZEL extent_;  // in hundredths of a millimetre
    bool dirty_ = false;

    ComPtr<IOleInPlaceSite> inPlaceSite_;  // set while the control is active in place
    ComPtr<IOleInPlaceFrame> frame_;
    ComPtr<IOleInPlaceUIWindow> documentWindow_;
    HWND window_ = nullptr;
    bool uiActive_ = false;
    int modalDepth_ = 0;
};

}  // namespace velk
