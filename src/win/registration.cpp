// The server's entries under HKEY_CLASSES_ROOT.
#include <comcat.h>
#include <olectl.h>

#include <string>
#include <vector>

#include "win/boundary.h"
#include "win/com_server.h"
#include "win/module.h"
#include "win/variant.h"

namespace velk {
namespace {

// A null valueName means the key's default value. An entry with no text either, such as
// Insertable, still writes an empty default string, and that makes the key exist.
struct Entry {
    std::wstring key;
    std::wstring text;
    const wchar_t* valueName = nullptr;
};

std::wstring GuidText(REFGUID id) {
    // Room for 38 characters, braces included, and the terminating null.
    wchar_t text[39];
    StringFromGUID2(id, text, std::size(text));
    return text;
}

std::wstring ClassKey(const ComClass& type) {
    return L"CLSID\\" + GuidText(type.id);
}

// ProgID and CLSID point at each other, so a client can start from either. InprocServer32 comes
// twice because it holds two values: the module's path as its default and the named
// ThreadingModel.
std::vector<Entry> ClassEntries(const ComClass& type) {
    const std::wstring key = ClassKey(type);
    const std::wstring progId = Widen(type.progId);
    const std::wstring name = Widen(LoadText(type.name));
    return {
        {progId, name},
        {progId + L"\\CLSID", GuidText(type.id)},
        {key, name},
        {key + L"\\ProgID", progId},
        {key + L"\\InprocServer32", WideModulePath()},
        {key + L"\\InprocServer32", L"Apartment", L"ThreadingModel"},
    };
}

std::vector<Entry> ControlEntries(const ComClass& type) {
    using std::to_wstring;
    // The caller has to check control for null first; Register calls this just for classes that
    // have it.
    const ControlTraits& control = *type.control;
    const TypeLibrary& library = control.library;
    const std::wstring key = ClassKey(type);
    return {
        {Widen(type.progId) + L"\\Insertable"},
        {key + L"\\Insertable"},
        {key + L"\\Control"},
        {key + L"\\Implemented Categories\\" + GuidText(CATID_Control)},
        {key + L"\\MiscStatus", L"0"},
        {key + L"\\MiscStatus\\1", to_wstring(control.miscStatus)},
        {key + L"\\ToolboxBitmap32", WideModulePath() + L", " + to_wstring(control.toolboxBitmap)},
        {key + L"\\TypeLib", GuidText(library.id)},
        {key + L"\\Version", to_wstring(library.major) + L"." + to_wstring(library.minor)},
        {key + L"\\Verb\\0", L"&Edit,0,2"},
        {key + L"\\Verb\\1", L"&Properties...,0,2"},
    };
}

// Missing keys are created on the way. The first failure throws, and entries written before it
// stay.
void Write(const std::vector<Entry>& entries) {
    for (const auto& [key, text, valueName] : entries) {
        // The registry counts bytes and wants the terminating null included, so L"0" takes 4.
        const auto size = static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t));
        const LSTATUS status =
            RegSetKeyValueW(HKEY_CLASSES_ROOT, key.c_str(), valueName, REG_SZ, text.c_str(), size);
        if (status != ERROR_SUCCESS) throw ComError{SELFREG_E_CLASS};
    }
}

bool Erase(const std::wstring& key) {
    const LSTATUS status = RegDeleteTreeW(HKEY_CLASSES_ROOT, key.c_str());
    // A key that is already absent counts as erased, so unregistering twice succeeds.
    return status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND;
}

HRESULT RegisterLibrary() {
    return ComBoundary([] {
        return RegisterTypeLib(LoadOwnTypeLibrary().Get(), WideModulePath().data(), nullptr);
    });
}

// A library that is not registered needs no removing.
HRESULT UnregisterLibrary(const TypeLibrary& library) {
    const auto& [id, major, minor, locale] = library;
    BSTR path = nullptr;
    if (FAILED(QueryPathOfRegTypeLib(id, major, minor, locale, &path))) return S_OK;
    // The path was asked for just to learn whether the library is registered, but the string is
    // still ours to free.
    SysFreeString(path);
    return UnRegisterTypeLib(id, major, minor, locale, sizeof(void*) == 8 ? SYS_WIN64 : SYS_WIN32);
}

}  // namespace

HRESULT ComServer::Register() const {
    // The library goes first, so that no class key has been written yet when it fails.
    if (FAILED(RegisterLibrary())) return SELFREG_E_TYPELIB;
    return ComBoundary([this] {
        for (const ClassFactoryEntry& factory : factories_) {
            Write(ClassEntries(factory.type));
            if (factory.type.control) Write(ControlEntries(factory.type));
        }
        return S_OK;
    });
}

HRESULT ComServer::Unregister() const {
    if (FAILED(UnregisterLibrary(library_))) return SELFREG_E_TYPELIB;
    return ComBoundary([this] {
        // A failure does not end the loop: &= still calls Erase for the remaining keys, and the
        // result is reported at the end.
        bool erased = true;
        for (const ClassFactoryEntry& factory : factories_) {
            erased &= Erase(ClassKey(factory.type));
            erased &= Erase(Widen(factory.type.progId));
        }
        return erased ? S_OK : SELFREG_E_CLASS;
    });
}

}  // namespace velk
