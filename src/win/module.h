// The module that this code is linked into, as opposed to the host's program.
#pragma once

#include <windows.h>

#include <string>

namespace velk {

HINSTANCE ThisModule();

// The full path of the module's file.
std::string ModulePath();

}  // namespace velk
