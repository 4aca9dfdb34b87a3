// The built velk.ocx beside the test program, loaded without being registered.
#pragma once

#include <windows.h>

#include <ocidl.h>
#include <wrl/client.h>

#include <map>
#include <string>
#include <string_view>

#include "support/event.h"

namespace velk::test {

using Microsoft::WRL::ComPtr;

// All that it knows of the control comes from the module's type library, as for any other client.
class Server {
public:
    // The first call starts OLE and loads the module, which then stays.
    static const Server& Get();

    const std::string& Path() const { return path_; }
    // A copy of the module under a name of its own, which Windows loads as another module. Each
    // caller names its own, since a copy that is still loaded cannot be overwritten.
    std::string CopyModule(std::string_view name) const;
    HMODULE Module() const { return module_; }
    const CLSID& ControlClass() const { return controlClass_; }
    const IID& EventInterface() const { return eventInterface_; }

    // These throw when there is no such event.
    const EventType& EventNamed(std::string_view name) const;
    const EventType& EventWithId(DISPID id) const { return events_.at(id); }

    ComPtr<IUnknown> Create(const CLSID& classId) const { return Create(module_, classId); }
    static ComPtr<IUnknown> Create(HMODULE module, const CLSID& classId);
    bool CanUnloadNow() const;

    template <typename Function>
    Function* EntryPoint(const char* name) const {
        return EntryPoint<Function>(module_, name);
    }
    template <typename Function>
    static Function* EntryPoint(HMODULE module, const char* name) {
        return reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(module, name)));
    }

private:
    Server();
    void ReadClass(ITypeInfo& type);
    void ReadEvents(ITypeInfo& source);

    std::string path_;
    HMODULE module_;
    CLSID controlClass_{};
    IID eventInterface_{};
    std::map<DISPID, EventType> events_;
};

}  // namespace velk::test
