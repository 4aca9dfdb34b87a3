// The module: its two classes, and the four functions that COM finds them through.
#include "control/identity.h"
#include "control/velk_ctrl.h"
#include "control/velk_prop_page.h"

namespace velk {
namespace {

// A constant, so that nothing runs while the loader holds its lock.
class CVelkApp final : public ComServer {
public:
    constexpr CVelkApp() : ComServer(kTypeLibrary, kFactories) {}

private:
    static constexpr ClassFactoryEntry kFactories[] = {
        FactoryOf<CVelkCtrl>(kControlClass),
        FactoryOf<CVelkPropPage>(kPageClass),
    };
};

constexpr CVelkApp kApp;

}  // namespace
}  // namespace velk

STDAPI DllGetClassObject(REFCLSID classId, REFIID id, void** object) {
    return velk::kApp.GetClassObject(classId, id, object);
}

STDAPI DllCanUnloadNow() {
    return velk::kApp.CanUnloadNow();
}

STDAPI DllRegisterServer() {
    return velk::kApp.Register();
}

STDAPI DllUnregisterServer() {
    return velk::kApp.Unregister();
}
