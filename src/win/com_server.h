// An in-process server: its classes, their factories and their entries in the registry.
#pragma once

#include <span>

#include "win/com_object.h"

namespace velk {

struct TypeLibrary {
    GUID id;
    WORD major;
    WORD minor;
    LCID locale;
};

// What a container wants to know about a control, before and after creating it.
struct ControlTraits {
    TypeLibrary library;
    IID dispatch;
    IID events;
    CLSID propertyPage;
    DWORD miscStatus;
    UINT toolboxBitmap;
    SIZE initialPixels;
};

struct ComClass {
    CLSID id;
    const char* progId;
    UINT name;                               // a string resource
    const ControlTraits* control = nullptr;  // for a control only
};

struct ClassFactoryEntry {
    const ComClass& type;
    HRESULT (*create)(REFIID id, void** object);
};

template <typename Object>
constexpr ClassFactoryEntry FactoryOf(const ComClass& type) {
    return {type,
            [](REFIID id, void** object) { return MakeCom<Object>()->QueryInterface(id, object); }};
}

// The module's own type library, whether or not it is registered. Throws ComError.
ComPtr<ITypeLib> LoadOwnTypeLibrary();

// What stands behind the four functions that a server exports.
class ComServer {
public:
    constexpr ComServer(const TypeLibrary& library, std::span<const ClassFactoryEntry> factories)
        : library_(library), factories_(factories) {}

    HRESULT GetClassObject(REFCLSID classId, REFIID id, void** object) const;
    HRESULT CanUnloadNow() const;

    // The type library first and then, unless that fails, the classes.
    HRESULT Register() const;
    HRESULT Unregister() const;

private:
    const TypeLibrary& library_;
    std::span<const ClassFactoryEntry> factories_;
};

}  // namespace velk
