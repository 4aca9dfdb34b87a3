// The module that this code is linked into, as opposed to the host's program.
#pragma once

#include <windows.h>

#include <string>

namespace velk {

HINSTANCE ThisModule();

// Keeps the module loaded until the process ends, whoever frees it.
void PinModule();

// The full path of the module's file. Only the wide form can spell every folder's name.
std::string ModulePath();
std::wstring WideModulePath();

// The path up to and including its last backslash.
std::string ModuleDirectory();

// A string resource of the module.
std::string LoadText(UINT id);

}  // namespace velk
