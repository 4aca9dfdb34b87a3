// A fixture around a control that is linked into the test, so that its C++ side can be reached.
#pragma once

#include "control/velk_ctrl.h"
#include "support/fixture.h"

namespace velk::test {

class LinkedControlTest : public ControlTest {
protected:
    LinkedControlTest() : ControlTest({.create = Create}) {}
    ~LinkedControlTest() override {
        ForgetHandlers();
        Release();
        EXPECT_FALSE(ModuleLock::IsHeld()) << "The control is still alive";
    }

    CVelkCtrl& Control() const { return static_cast<CVelkCtrl&>(*Dispatch()); }

private:
    static ComPtr<IUnknown> Create() {
        return velk::Query<IUnknown>(static_cast<IDispatch*>(MakeCom<CVelkCtrl>().Get()));
    }
};

}  // namespace velk::test
