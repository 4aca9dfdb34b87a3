#include "win/com_server.h"

#include "win/boundary.h"
#include "win/module.h"

namespace velk {
namespace {

class ClassFactory final : public ComObject<IClassFactory> {
public:
    explicit ClassFactory(const ClassFactoryEntry& entry) : entry_(entry) {}

    STDMETHODIMP CreateInstance(IUnknown* outer, REFIID id, void** object) override {
        if (!object) return E_POINTER;
        *object = nullptr;
        if (outer) return CLASS_E_NOAGGREGATION;
        return ComBoundary([&] { return entry_.create(id, object); });
    }

    STDMETHODIMP LockServer(BOOL lock) override {
        lock ? ModuleLock::Acquire() : ModuleLock::Release();
        return S_OK;
    }

private:
    const ClassFactoryEntry& entry_;
};

}  // namespace

ComPtr<ITypeLib> LoadOwnTypeLibrary() {
    ComPtr<ITypeLib> library;
    ThrowIfFailed(LoadTypeLibEx(WideModulePath().c_str(), REGKIND_NONE, &library));
    return library;
}

HRESULT ComServer::GetClassObject(REFCLSID classId, REFIID id, void** object) const {
    if (!object) return E_POINTER;
    *object = nullptr;
    for (const ClassFactoryEntry& entry : factories_) {
        if (entry.type.id != classId) continue;
        return ComBoundary(
            [&] { return MakeCom<ClassFactory>(entry)->QueryInterface(id, object); });
    }
    return CLASS_E_CLASSNOTAVAILABLE;
}

HRESULT ComServer::CanUnloadNow() const {
    return ModuleLock::IsHeld() ? S_FALSE : S_OK;
}

}  // namespace velk
