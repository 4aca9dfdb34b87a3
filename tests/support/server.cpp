/*
 * Loads the control's module from the test program's folder and learns its class, event interface
 * and events from the type library. Get builds the single Server on first use; its constructor
 * walks the library, ReadClass looks for a class with an event source, and ReadEvents fills the
 * map that the event lookups search. Objects are made straight from the module's class factory,
 * which needs no registration and works equally for a copy made by CopyModule.
 */
#include "support/server.h"

#include <array>
#include <span>
#include <stdexcept>

#include "support/failure.h"
#include "text/strings.h"

namespace velk::test {
namespace {

std::string PathBesideProgram(std::string_view name) {
    std::string path(MAX_PATH, '\0');
    // The function returns the length without the terminating null, so this trims the buffer to
    // the path itself.
    path.resize(GetModuleFileNameA(nullptr, path.data(), MAX_PATH));
    // Keeps everything up to the last backslash: C:\t\run.exe and a.ocx give C:\t\a.ocx. Without a
    // backslash, npos + 1 wraps to 0 and the bare name remains.
    return path.erase(path.rfind('\\') + 1).append(name);
}

// A copy, of which only the plain members may be used.
TYPEATTR AttributesOf(ITypeInfo& type) {
    TYPEATTR* attributes = nullptr;
    Require(type.GetTypeAttr(&attributes), "GetTypeAttr");
    const TYPEATTR copy = *attributes;
    type.ReleaseTypeAttr(attributes);
    return copy;
}

DISPID IdOfFunction(ITypeInfo& type, UINT index) {
    FUNCDESC* function = nullptr;
    Require(type.GetFuncDesc(index, &function), "GetFuncDesc");
    const DISPID id = function->memid;
    type.ReleaseFuncDesc(function);
    return id;
}

std::vector<VARTYPE> ParameterTypes(ITypeInfo& type, UINT index) {
    FUNCDESC* function = nullptr;
    Require(type.GetFuncDesc(index, &function), "GetFuncDesc");
    std::vector<VARTYPE> types;
    for (const ELEMDESC& parameter : std::span(function->lprgelemdescParam, function->cParams)) {
        const TYPEDESC& declared = parameter.tdesc;
        // A pointer is recorded as its target type by reference, the way a VARIANT marks it: a
        // pointer to VT_I4 becomes VT_I4 | VT_BYREF. One level of pointer is resolved.
        types.push_back(declared.vt == VT_PTR ? declared.lptdesc->vt | VT_BYREF : declared.vt);
    }
    type.ReleaseFuncDesc(function);
    return types;
}

EventType ReadEventType(ITypeInfo& source, DISPID id) {
    // The first name is the event's own and the others are its parameters, so there is room for 31
    // of them.
    std::array<BSTR, 32> names{};
    UINT count = 0;
    Require(source.GetNames(id, names.data(), names.size(), &count), "GetNames");
    EventType type{Narrow(names[0])};
    for (UINT i = 1; i < count; ++i) type.parameters.push_back(Narrow(names[i]));
    // The caller owns these strings. Unused entries are null, which SysFreeString accepts.
    for (const BSTR name : names) SysFreeString(name);
    return type;
}

}  // namespace

const Server& Server::Get() {
    // If the constructor throws, the object does not count as initialised and the next call tries
    // again.
    static const Server server;
    return server;
}

// module_ is initialised from path_, so path_ must stay declared before it in the class.
Server::Server() : path_(PathBesideProgram("velk.ocx")), module_(LoadLibraryA(path_.c_str())) {
    if (!module_) throw std::runtime_error("Cannot load " + path_);
    Require(OleInitialize(nullptr), "OleInitialize");
    ComPtr<ITypeLib> library;
    // REGKIND_NONE reads the library without writing it to the registry.
    Require(LoadTypeLibEx(Widen(path_).c_str(), REGKIND_NONE, &library), "LoadTypeLibEx");
    for (UINT i = 0; i < library->GetTypeInfoCount(); ++i) {
        ComPtr<ITypeInfo> type;
        Require(library->GetTypeInfo(i, &type), "GetTypeInfo");
        if (AttributesOf(*type.Get()).typekind == TKIND_COCLASS) ReadClass(*type.Get());
    }
}

// The control is the class that has a source of events.
void Server::ReadClass(ITypeInfo& type) {
    const TYPEATTR attributes = AttributesOf(type);
    for (UINT i = 0; i < attributes.cImplTypes; ++i) {
        INT flags = 0;
        Require(type.GetImplTypeFlags(i, &flags), "GetImplTypeFlags");
        // Interfaces that the class implements itself are skipped; a class without a source leaves
        // controlClass_ as it was.
        if (!(flags & IMPLTYPEFLAG_FSOURCE)) continue;
        HREFTYPE reference = 0;
        ComPtr<ITypeInfo> source;
        Require(type.GetRefTypeOfImplType(i, &reference), "GetRefTypeOfImplType");
        Require(type.GetRefTypeInfo(reference, &source), "GetRefTypeInfo");
        controlClass_ = attributes.guid;
        ReadEvents(*source.Get());
    }
}

void Server::ReadEvents(ITypeInfo& source) {
    const TYPEATTR attributes = AttributesOf(source);
    eventInterface_ = attributes.guid;
    for (UINT i = 0; i < attributes.cFuncs; ++i) {
        const DISPID id = IdOfFunction(source, i);
        events_[id] = ReadEventType(source, id);
        // This has to follow the assignment above, which replaces the whole entry.
        events_[id].types = ParameterTypes(source, i);
    }
}

const EventType& Server::EventNamed(std::string_view name) const {
    for (const auto& [id, type] : events_) {
        if (EqualsIgnoreCase(type.name, name)) return type;
    }
    throw std::runtime_error("The control has no event " + std::string(name));
}

ComPtr<IUnknown> Server::Create(HMODULE module, const CLSID& classId) {
    const auto getClassObject =
        EntryPoint<decltype(DllGetClassObject)>(module, "DllGetClassObject");
    ComPtr<IClassFactory> factory;
    Require(getClassObject(classId, IID_PPV_ARGS(&factory)), "DllGetClassObject");
    ComPtr<IUnknown> object;
    Require(factory->CreateInstance(nullptr, IID_PPV_ARGS(&object)), "CreateInstance");
    return object;
}

std::string Server::CopyModule(std::string_view name) const {
    std::string path = PathBesideProgram(name);
    // FALSE lets the copy replace a file left by an earlier run. The error code is turned into an
    // HRESULT because Require takes one.
    Require(
        CopyFileA(path_.c_str(), path.c_str(), FALSE) ? S_OK : HRESULT_FROM_WIN32(GetLastError()),
        "CopyFile");
    return path;
}

bool Server::CanUnloadNow() const {
    // S_FALSE, the answer while the module is still in use, counts as false.
    return EntryPoint<decltype(DllCanUnloadNow)>("DllCanUnloadNow")() == S_OK;
}

}  // namespace velk::test
