// The base of our COM objects: IUnknown for a list of interfaces, and the module's lock count.
#pragma once

#include <ocidl.h>
#include <windows.h>
#include <wrl/client.h>

#include <atomic>
#include <type_traits>
#include <utility>

namespace velk {

using Microsoft::WRL::ComPtr;

// The module must stay loaded while one of these exists.
class ModuleLock {
public:
    ModuleLock() { Acquire(); }
    ModuleLock(const ModuleLock&) = delete;
    ModuleLock& operator=(const ModuleLock&) = delete;
    ~ModuleLock() { Release(); }

    static void Acquire() { ++count_; }
    static void Release() { --count_; }
    static bool IsHeld() { return count_ > 0; }

private:
    static inline std::atomic<long> count_ = 0;
};

// Another interface of an object; null when there is no object or it lacks the interface.
template <typename Interface>
ComPtr<Interface> Query(IUnknown* object, REFIID id = __uuidof(Interface)) {
    ComPtr<Interface> found;
    if (object) object->QueryInterface(id, reinterpret_cast<void**>(found.GetAddressOf()));
    return found;
}

// Stores a COM method's result where its caller asked for it.
template <typename Value>
HRESULT Return(Value* out, const std::type_identity_t<Value>& value) {
    if (!out) return E_POINTER;
    *out = value;
    return S_OK;
}

// Likewise for an interface, of which the caller gets a reference.
template <typename Interface>
HRESULT ReturnInterface(Interface** out, std::type_identity_t<Interface>* value) {
    if (out && value) value->AddRef();
    return Return(out, value);
}

// Answers that the method has no such thing to give.
template <typename Value>
HRESULT ReturnNothing(Value* out, HRESULT reason = E_NOTIMPL) {
    if (out) *out = {};
    return reason;
}

// Objects live in one apartment, so their own count needs no lock.
template <typename... Interfaces>
class ComObject : public Interfaces... {
public:
    ComObject(const ComObject&) = delete;
    ComObject& operator=(const ComObject&) = delete;

    STDMETHODIMP QueryInterface(REFIID id, void** object) override {
        if (!object) return E_POINTER;
        *object = nullptr;
        if (!(Offer(static_cast<Interfaces*>(this), id, object) || ...)) return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }

    STDMETHODIMP_(ULONG) AddRef() override { return ++references_; }

    STDMETHODIMP_(ULONG) Release() override {
        if (references_ == 1 && !std::exchange(ending_, true)) OnFinalRelease();
        if (references_ > 1) return --references_;
        Destroy();
        return 0;
    }

protected:
    ComObject() = default;
    virtual ~ComObject() = default;

    // Runs while the object is still whole, and may pass references to it around.
    virtual void OnFinalRelease() noexcept {}

private:
    // Out of line, or the compiler takes every second Release for a use after free.
    [[gnu::noinline]] void Destroy() { delete this; }

    // An interface also answers for those that it extends.
    template <typename Interface>
    static bool Offer(Interface* self, REFIID id, void** object) {
        const bool matches = Is<Interface, Interface, IUnknown, IOleWindow, IPersist,
                                IProvideClassInfo, IViewObject>(id);
        if (matches) *object = self;
        return matches;
    }

    template <typename Interface, typename... Bases>
    static bool Is(REFIID id) {
        return ((std::is_base_of_v<Bases, Interface> && id == __uuidof(Bases)) || ...);
    }

    ModuleLock lock_;
    // Never 0, so that a constructor or destructor may hold a reference for a while.
    ULONG references_ = 1;
    bool ending_ = false;
};

template <typename Object, typename... Arguments>
ComPtr<Object> MakeCom(Arguments&&... arguments) {
    ComPtr<Object> object;
    *object.GetAddressOf() = new Object(std::forward<Arguments>(arguments)...);
    return object;
}

}  // namespace velk
