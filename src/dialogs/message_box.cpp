#include "dialogs/message_box.h"

namespace velk {

bool ShowBox(HWND owner, const std::string& caption, const std::string& text, BoxStyle style) {
    const HWND active = GetActiveWindow();
    const UINT flags = static_cast<UINT>(style) | (owner ? MB_APPLMODAL : MB_TASKMODAL);
    const int answer = MessageBoxA(owner, text.c_str(), caption.c_str(), flags);
    // Without an owner, the system has no window to hand the activation back to.
    if (!owner && IsWindow(active)) SetActiveWindow(active);
    return answer == IDYES;
}

bool ShowMessage(HWND owner, const sprachen& language, Message message, BoxStyle style) {
    return ShowBox(owner, language.GetCaption(message), language.GetText(message), style);
}

}  // namespace velk
