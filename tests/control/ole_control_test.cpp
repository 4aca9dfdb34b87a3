// What the control base does for the class that derives from it.
#include "win/ole_control.h"
#include "control/identity.h"
#include "support/fixture.h"

namespace velk::test {
namespace {

// Exercises the control base through a minimal derived control, without giving it a window. Probe
// keeps the rectangle that Draw hands on to OnDraw, ViewSink counts the view changes it is told
// of, and a site answers whether the container is in user mode. Each test makes its own control,
// so no state passes from one to the next.
struct Probe : OleControl {
    // A reference that comes and goes at either end of its life must not end it.
    Probe() : OleControl(kControlClass, {}) { ComPtr<Probe>{this}; }
    ~Probe() override { ComPtr<Probe>{this}; }

    void OnDraw(HDC, const RECT& bounds, std::span<const RECT>) override { drawn = bounds; }

    RECT drawn = {};
};

struct ViewSink : Callback<IAdviseSink> {
    STDMETHODIMP Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                        UINT*) override {
        return E_NOTIMPL;
    }
    STDMETHODIMP_(void) OnViewChange(DWORD, LONG) override { ++changes; }
    STDMETHODIMP_(void) OnDataChange(FORMATETC*, STGMEDIUM*) override {}
    STDMETHODIMP_(void) OnRename(IMoniker*) override {}
    STDMETHODIMP_(void) OnSave() override {}
    STDMETHODIMP_(void) OnClose() override {}

    int changes = 0;
};

TEST(OleControl, WithoutAWindowItDrawsInPixelsAndLeavesTheContextAsItWas) {
    const auto control = MakeCom<Probe>();
    const UniqueDc dc(CreateCompatibleDC(nullptr));
    SetViewportOrgEx(dc.get(), 5, 7, nullptr);
    const RECTL bounds = {10, 10, 110, 60};
    ASSERT_EQ(control->Draw(DVASPECT_CONTENT, -1, nullptr, nullptr, nullptr, dc.get(), &bounds,
                            nullptr, nullptr, 0),
              S_OK);
    // The viewport origin shifts the bounds into device pixels: 10 + 5 and 110 + 5 across, 10 + 7
    // and 60 + 7 down.
    const RECT pixels = {15, 17, 115, 67};
    EXPECT_TRUE(EqualRect(&control->drawn, &pixels));
    POINT origin = {};
    GetViewportOrgEx(dc.get(), &origin);
    EXPECT_EQ(origin.x, 5);
}

TEST(OleControl, WithoutAWindowItHasTheContainerRepaint) {
    const auto control = MakeCom<Probe>();
    const auto sink = MakeCallback<ViewSink>();
    // ADVF_ONLYONCE ends the connection after its first notice, so the second invalidation no
    // longer reaches the sink.
    control->SetAdvise(DVASPECT_CONTENT, ADVF_ONLYONCE, sink.Get());
    control->InvalidateControl();
    control->InvalidateControl();
    EXPECT_EQ(sink->changes, 1);
}

TEST(OleControl, ItIsInUserModeUnlessTheSiteSaysOtherwise) {
    const auto control = MakeCom<Probe>();
    const auto site = MakeCallback<Site>();
    EXPECT_TRUE(control->IsUserMode());
    control->SetClientSite(site.Get());
    EXPECT_TRUE(control->IsUserMode());
    // Nothing tells the control of this change, so an answer kept from the call before would still
    // be true.
    site->userMode = false;
    EXPECT_FALSE(control->IsUserMode());
}

}  // namespace
}  // namespace velk::test
