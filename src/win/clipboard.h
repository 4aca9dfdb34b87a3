// Reading the clipboard.
#pragma once

#include <windows.h>

#include <string>

namespace velk {

// Empty when the clipboard holds no text, or another window has it open.
std::string ReadClipboardText(HWND window);

}  // namespace velk
