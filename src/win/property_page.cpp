/*
 * Runs the dialog behind a property page for the property frame that hosts it. GetPageInfo
 * measures the template on a temporary dialog, so it does not depend on Activate. Activate creates
 * the lasting dialog and places it; Show and Move fail with E_UNEXPECTED while there is none, and
 * Deactivate destroys it. Keys go to the site that SetPageSite stored.
 */
#include "win/property_page.h"

#include "win/boundary.h"
#include "win/handle.h"
#include "win/module.h"
#include "win/variant.h"

namespace velk {
namespace {

// A template's size in pixels depends on its font, so it is measured on a window nobody sees.
SIZE MeasureTemplate(int templateId) {
    // A template with WS_CHILD needs a parent. Being declared before the dialog, this one outlives
    // it.
    const UniqueHandle<HWND, DestroyWindow> parent(CreateWindowExA(
        0, "STATIC", "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, ThisModule(), nullptr));
    Dialog dialog(templateId);
    if (!dialog.CreateChild(parent.get())) throw ComError{E_FAIL};
    RECT area = {};
    GetClientRect(dialog.Handle(), &area);
    return {area.right, area.bottom};
}

}  // namespace

STDMETHODIMP PropertyPage::SetPageSite(IPropertyPageSite* site) {
    site_ = site;
    return S_OK;
}

STDMETHODIMP PropertyPage::GetPageInfo(PROPPAGEINFO* info) {
    if (!info) return E_POINTER;
    return ComBoundary([&] {
        // Measuring can throw, so it comes before any string is allocated.
        const SIZE size = MeasureTemplate(traits_.dialog);
        return Return(info, {.cb = sizeof(PROPPAGEINFO),
                             .pszTitle = TaskString(LoadText(traits_.caption)),
                             .size = size,
                             .pszDocString = TaskString(traits_.documentation),
                             .pszHelpFile = TaskString(traits_.helpFile)});
    });
}

STDMETHODIMP PropertyPage::Activate(HWND parent, const RECT* area, BOOL) {
    if (!area) return E_POINTER;
    // A second call without Deactivate keeps the existing dialog and just moves it.
    return ComBoundary(
        [&] { return dialog_.Handle() || dialog_.CreateChild(parent) ? Move(area) : E_FAIL; });
}

STDMETHODIMP PropertyPage::Deactivate() {
    dialog_.Destroy();
    return S_OK;
}

STDMETHODIMP PropertyPage::Show(UINT command) {
    if (!dialog_.Handle()) return E_UNEXPECTED;
    ShowWindow(dialog_.Handle(), static_cast<int>(command));
    return S_OK;
}

STDMETHODIMP PropertyPage::Move(const RECT* area) {
    if (!area) return E_POINTER;
    if (!dialog_.Handle()) return E_UNEXPECTED;
    MoveWindow(dialog_.Handle(), area->left, area->top, area->right - area->left,
               area->bottom - area->top, TRUE);
    return S_OK;
}

STDMETHODIMP PropertyPage::TranslateAccelerator(MSG* message) {
    if (!message) return E_POINTER;
    const ComPtr<IPropertyPageSite> site = site_;
    return site && site->TranslateAccelerator(message) == S_OK ? S_OK : S_FALSE;
}

}  // namespace velk
