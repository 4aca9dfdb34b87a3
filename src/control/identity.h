// Who the control and its property page are to COM. The ids are those of resources/velk.idl.
#pragma once

#include <olectl.h>

#include "resources/resource.h"
#include "win/com_server.h"

namespace velk {

// Stands ahead of kControlTraits, which takes its id as the control's property page.
inline constexpr ComClass kPageClass = {
    .id = {0x994726B4, 0xC8EA, 0x4C6E, {0x82, 0xE1, 0x65, 0x56, 0x83, 0xD8, 0x0F, 0x5C}},
    .progId = "VELK2.VelkPropPage.1",
    .name = IDS_PAGE_NAME,
};

// The ids here differ only in the last digit of their first group: B0 for the library, B1 for the
// dispatch interface, B2 for the events, B3 for the control and B4 for the page.
inline constexpr TypeLibrary kTypeLibrary = {
    .id = {0x994726B0, 0xC8EA, 0x4C6E, {0x82, 0xE1, 0x65, 0x56, 0x83, 0xD8, 0x0F, 0x5C}},
    .major = 1,
    .minor = 0,
    .locale = 1033,
};

// The flags ask the container to set the client site before anything else and to activate the
// control in place whenever it is visible.
inline constexpr ControlTraits kControlTraits = {
    .library = kTypeLibrary,
    .dispatch = {0x994726B1, 0xC8EA, 0x4C6E, {0x82, 0xE1, 0x65, 0x56, 0x83, 0xD8, 0x0F, 0x5C}},
    .events = {0x994726B2, 0xC8EA, 0x4C6E, {0x82, 0xE1, 0x65, 0x56, 0x83, 0xD8, 0x0F, 0x5C}},
    .propertyPage = kPageClass.id,
    .miscStatus = OLEMISC_RECOMPOSEONRESIZE | OLEMISC_CANTLINKINSIDE | OLEMISC_INSIDEOUT |
                  OLEMISC_ACTIVATEWHENVISIBLE | OLEMISC_SETCLIENTSITEFIRST |
                  OLEMISC_IGNOREACTIVATEWHENVISIBLE,
    .toolboxBitmap = IDB_TOOLBOX,
    .initialPixels = {600, 400},
};

// Holds the address of kControlTraits, which is valid for good because that object has static
// storage.
inline constexpr ComClass kControlClass = {
    .id = {0x994726B3, 0xC8EA, 0x4C6E, {0x82, 0xE1, 0x65, 0x56, 0x83, 0xD8, 0x0F, 0x5C}},
    .progId = "VELK2.VelkCtrl.1",
    .name = IDS_CONTROL_NAME,
    .control = &kControlTraits,
};

}  // namespace velk
