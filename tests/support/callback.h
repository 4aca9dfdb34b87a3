// The base of the COM objects that a container hands to the control.
#pragma once

#include <windows.h>

#include <ocidl.h>
#include <olectl.h>
#include <wrl/client.h>

#include <utility>

namespace velk::test {

// A counted object that is reached through Invoke alone, and through the further interfaces.
template <typename... Interfaces>
class Callback : public IDispatch, public Interfaces... {
public:
    // Release deletes through this class, so the destructor of the derived object must be reached
    // virtually.
    virtual ~Callback() = default;

    STDMETHODIMP QueryInterface(REFIID id, void** object) override {
        *object = Find(id);
        if (!*object) return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return ++references_; }
    STDMETHODIMP_(ULONG) Release() override {
        // Kept in a local because the member may be gone by the time of the return.
        const ULONG left = --references_;
        if (left == 0) delete this;
        return left;
    }

    STDMETHODIMP GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
        return E_NOTIMPL;
    }

protected:
    virtual void* Find(REFIID id) {
        void* found = nullptr;
        // With several interfaces IUnknown is a base more than once; going through IDispatch gives
        // one identity.
        if (id == IID_IUnknown || id == IID_IDispatch) found = static_cast<IDispatch*>(this);
        ((found = id == __uuidof(Interfaces) ? static_cast<Interfaces*>(this) : found), ...);
        return found;
    }

private:
    // Starts at zero, so an object must be held by a ComPtr before it is handed out; a passing
    // AddRef and Release would delete it.
    ULONG references_ = 0;
};

template <typename Object, typename... Arguments>
Microsoft::WRL::ComPtr<Object> MakeCallback(Arguments&&... arguments) {
    // The ComPtr made from the pointer adds the first reference.
    return new Object(std::forward<Arguments>(arguments)...);
}

}  // namespace velk::test
