// Message boxes whose texts come from the language file.
#pragma once

#include <windows.h>

#include <string>

#include "text/message.h"
#include "text/sprachen.h"

namespace velk {

enum class BoxStyle : UINT {
    Plain = MB_OK,
    Warning = MB_OK | MB_ICONEXCLAMATION,
    Error = MB_OK | MB_ICONSTOP,
    Question = MB_YESNO | MB_ICONQUESTION,
    OkCancel = MB_OKCANCEL,
};

// True when the answer is Yes. A box without an owner disables all the windows of the thread.
bool ShowBox(HWND owner, const std::string& caption, const std::string& text, BoxStyle style);
bool ShowMessage(HWND owner, const sprachen& language, Message message, BoxStyle style);

}  // namespace velk
