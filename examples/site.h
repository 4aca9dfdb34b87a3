// The least that a window must offer an ActiveX control which is to live in it.
#pragma once

#include <oleidl.h>

namespace example {

// It outlives the control, and so counts no references.
class Site final : public IOleClientSite, public IOleInPlaceSite, public IOleInPlaceFrame {
public:
    // The window is borrowed: nothing here destroys it, and GetWindow and GetWindowContext both
    // hand out this one handle.
    explicit Site(HWND window) : window_(window) {}

    // Set this before the control is activated, since GetWindowContext copies it at that moment.
    // Left as it is, the control gets an empty rectangle.
    RECT position = {};

    // The result is cleared first, so an unknown id leaves null behind together with
    // E_NOINTERFACE. No reference is added on success, as the count is a constant.
    STDMETHODIMP QueryInterface(REFIID id, void** object) override {
        *object = nullptr;
        // Three bases each bring an IUnknown of their own. COM compares objects by that pointer,
        // so a query for it must go through the same base every time.
        if (id == IID_IUnknown || id == IID_IOleClientSite) *object = As<IOleClientSite>();
        if (id == IID_IOleWindow || id == IID_IOleInPlaceSite) *object = As<IOleInPlaceSite>();
        if (id == IID_IOleInPlaceUIWindow || id == IID_IOleInPlaceFrame) {
            *object = As<IOleInPlaceFrame>();
        }
        return *object ? S_OK : E_NOINTERFACE;
    }
    // A constant, so surplus or missing calls change nothing, and Release never destroys the site.
    STDMETHODIMP_(ULONG) AddRef() override { return 1; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }

    STDMETHODIMP GetWindow(HWND* window) override {
        *window = window_;
        return S_OK;
    }
    // The site serves as its own frame, and a null document window tells the control that document
    // and frame are one. Place and clip are equal, so nothing of the control is cut off. The
    // caller's cb is read before the structure is overwritten, and the fields not named become
    // zero: no MDI and no accelerators.
    STDMETHODIMP GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** document,
                                  RECT* place, RECT* clip, OLEINPLACEFRAMEINFO* info) override {
        *frame = this;
        *document = nullptr;
        *place = *clip = position;
        *info = {.cb = info->cb, .hwndFrame = window_};
        return S_OK;
    }
    STDMETHODIMP GetContainer(IOleContainer** container) override {
        *container = nullptr;
        return E_NOINTERFACE;
    }

    // What we agree to.
    STDMETHODIMP ShowObject() override { return S_OK; }
    STDMETHODIMP OnShowWindow(BOOL) override { return S_OK; }
    STDMETHODIMP CanInPlaceActivate() override { return S_OK; }
    STDMETHODIMP OnInPlaceActivate() override { return S_OK; }
    STDMETHODIMP OnInPlaceDeactivate() override { return S_OK; }
    STDMETHODIMP OnUIActivate() override { return S_OK; }
    STDMETHODIMP OnUIDeactivate(BOOL) override { return S_OK; }
    STDMETHODIMP OnPosRectChange(const RECT*) override { return S_OK; }
    STDMETHODIMP SetActiveObject(IOleInPlaceActiveObject*, LPCOLESTR) override { return S_OK; }
    STDMETHODIMP SetBorderSpace(LPCBORDERWIDTHS) override { return S_OK; }
    STDMETHODIMP EnableModeless(BOOL) override { return S_OK; }

    // What we do without.
    STDMETHODIMP SaveObject() override { return E_NOTIMPL; }
    STDMETHODIMP GetMoniker(DWORD, DWORD, IMoniker**) override { return E_NOTIMPL; }
    STDMETHODIMP RequestNewObjectLayout() override { return E_NOTIMPL; }
    STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP Scroll(SIZE) override { return E_NOTIMPL; }
    STDMETHODIMP DiscardUndoState() override { return E_NOTIMPL; }
    STDMETHODIMP DeactivateAndUndo() override { return E_NOTIMPL; }
    // Tells the control that there is no room for its toolbars, so it has to do without them.
    STDMETHODIMP GetBorder(RECT*) override { return INPLACE_E_NOTOOLSPACE; }
    STDMETHODIMP RequestBorderSpace(LPCBORDERWIDTHS) override { return INPLACE_E_NOTOOLSPACE; }
    STDMETHODIMP InsertMenus(HMENU, OLEMENUGROUPWIDTHS*) override { return E_NOTIMPL; }
    STDMETHODIMP SetMenu(HMENU, HOLEMENU, HWND) override { return E_NOTIMPL; }
    STDMETHODIMP RemoveMenus(HMENU) override { return E_NOTIMPL; }
    STDMETHODIMP SetStatusText(LPCOLESTR) override { return E_NOTIMPL; }
    // S_FALSE says that the key was not used here.
    STDMETHODIMP TranslateAccelerator(MSG*, WORD) override { return S_FALSE; }

private:
    // The conversion to the base moves the pointer to that base's part of the object. Storing
    // `this` straight into a void* would give every interface the same address, and calls would go
    // through the wrong table of functions.
    template <typename Interface>
    Interface* As() {
        return this;
    }

    HWND window_;
};

}  // namespace example
