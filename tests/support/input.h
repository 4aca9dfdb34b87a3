// Real mouse and keyboard input. Each function returns when its messages have been delivered.
#pragma once

#include <windows.h>

#include <string_view>

namespace velk::test {

enum class Button { Left, Right, Middle };

// Points are in the client area of the window. Two clicks never add up to a double click.
// The system may repeat a move at any time.
void MoveMouse(HWND window, POINT to);
void PressButton(Button button = Button::Left);
void ReleaseButton(Button button = Button::Left);
void Click(HWND window, POINT at, Button button = Button::Left);
void DoubleClick(HWND window, POINT at);
// Passes the middle on its way.
void Drag(HWND window, POINT from, POINT to);
// Positive notches turn the wheel away from the user.
void TurnWheel(HWND window, POINT at, int notches);

void PressKey(WORD key);
void ReleaseKey(WORD key);
void TapKey(WORD key);
void TypeText(std::string_view text);

// Lets go of every key and button that is still down.
void ReleaseInput();

// Keeps a key down until the end of the scope.
class [[nodiscard]] HeldKey {
public:
    explicit HeldKey(WORD key) : key_(key) { PressKey(key_); }
    HeldKey(const HeldKey&) = delete;
    HeldKey& operator=(const HeldKey&) = delete;
    ~HeldKey() { ReleaseKey(key_); }

private:
    WORD key_;
};

}  // namespace velk::test
