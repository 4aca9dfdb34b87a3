// The state of the keys and of the mouse buttons.
#pragma once

#include <windows.h>

namespace velk {

// At this moment. VK_LBUTTON is the primary button, whichever side the user has put it on.
inline bool IsKeyDown(int key) {
    const bool isButton = key == VK_LBUTTON || key == VK_RBUTTON;
    if (isButton && GetSystemMetrics(SM_SWAPBUTTON)) key = VK_LBUTTON + VK_RBUTTON - key;
    return GetAsyncKeyState(key) < 0;
}

// When the message being handled was made.
inline bool WasKeyDown(int key) {
    return GetKeyState(key) < 0;
}

// Likewise: the sum of 1 for Shift, 2 for Ctrl and 4 for Alt.
inline short KeyModifiers() {
    const auto bit = [](int key, int value) { return WasKeyDown(key) ? value : 0; };
    return static_cast<short>(bit(VK_SHIFT, 1) | bit(VK_CONTROL, 2) | bit(VK_MENU, 4));
}

}  // namespace velk
