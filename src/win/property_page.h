// The base of a property page that shows a dialog template and has nothing to apply.
#pragma once

#include "win/com_object.h"
#include "win/dialog.h"

namespace velk {

struct PageTraits {
    int dialog;    // a template with the style WS_CHILD
    UINT caption;  // a string resource
    const char* documentation;
    const char* helpFile;
};

class PropertyPage : public ComObject<IPropertyPage> {
public:
    STDMETHODIMP SetPageSite(IPropertyPageSite* site) override;
    STDMETHODIMP GetPageInfo(PROPPAGEINFO* info) override;
    STDMETHODIMP Activate(HWND parent, const RECT* area, BOOL) override;
    STDMETHODIMP Deactivate() override;
    STDMETHODIMP Show(UINT command) override;
    STDMETHODIMP Move(const RECT* area) override;
    STDMETHODIMP TranslateAccelerator(MSG* message) override;
    STDMETHODIMP SetObjects(ULONG, IUnknown**) override { return S_OK; }
    STDMETHODIMP IsPageDirty() override { return S_FALSE; }
    STDMETHODIMP Apply() override { return S_OK; }
    // The frame then opens the help file by itself.
    STDMETHODIMP Help(LPCOLESTR) override { return E_NOTIMPL; }

protected:
    explicit PropertyPage(const PageTraits& traits) : traits_(traits), dialog_(traits.dialog) {}

private:
    PageTraits traits_;
    Dialog dialog_;
    ComPtr<IPropertyPageSite> site_;
};

}  // namespace velk
