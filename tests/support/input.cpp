/*
 * Plays the user by feeding input to the system with SendInput and SetCursorPos, and pumps
 * messages after each step so that the effects are there when a call returns. Presses and releases
 * keep two sets of what is down, from which ReleaseInput can undo what a test left behind. A clock
 * of its own stamps the button and wheel input.
 */
#include "support/input.h"

#include <set>

#include "support/message_loop.h"
#include "support/value.h"

namespace velk::test {
namespace {

std::set<WORD> keysDown;
std::set<Button> buttonsDown;

// Mouse input carries a time of our own, so that the machine's speed has no say in double clicks.
DWORD mouseTime = 1;

void Send(INPUT input) {
    SendInput(1, &input, sizeof input);
    Pump();
}

void SendMouse(DWORD flags, int data = 0) {
    Send({.type = INPUT_MOUSE,
          .mi = {.mouseData = static_cast<DWORD>(data), .dwFlags = flags, .time = mouseTime}});
}

void SendKey(WORD key, WORD scanCode, DWORD flags) {
    Send({.type = INPUT_KEYBOARD, .ki = {.wVk = key, .wScan = scanCode, .dwFlags = flags}});
}

void SendKey(WORD key, DWORD flags) {
    SendKey(key, MapVirtualKeyA(key, MAPVK_VK_TO_VSC), flags);
}

struct ButtonFlags {
    DWORD down;
    DWORD up;
};

ButtonFlags FlagsOf(Button button) {
    constexpr ButtonFlags kFlags[] = {{MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP},
                                      {MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP},
                                      {MOUSEEVENTF_MIDDLEDOWN, MOUSEEVENTF_MIDDLEUP}};
    // The enum value is the index, so the rows must stay in the order of Button.
    return kFlags[static_cast<int>(button)];
}

}  // namespace

void MoveMouse(HWND window, POINT to) {
    ClientToScreen(window, &to);
    SetCursorPos(to.x, to.y);
    Pump();
}

void PressButton(Button button) {
    // With a double-click time of 500 ms the stamp jumps from 1 to 1001, too late to pair with the
    // press before.
    mouseTime += 2 * GetDoubleClickTime();
    buttonsDown.insert(button);
    SendMouse(FlagsOf(button).down);
}

void ReleaseButton(Button button) {
    buttonsDown.erase(button);
    SendMouse(FlagsOf(button).up);
}

void Click(HWND window, POINT at, Button button) {
    MoveMouse(window, at);
    PressButton(button);
    ReleaseButton(button);
}

void DoubleClick(HWND window, POINT at) {
    Click(window, at);
    // Bypassing PressButton leaves the stamp where the first click put it, so the system pairs the
    // two presses.
    SendMouse(MOUSEEVENTF_LEFTDOWN);
    SendMouse(MOUSEEVENTF_LEFTUP);
}

void Drag(HWND window, POINT from, POINT to) {
    MoveMouse(window, from);
    PressButton();
    MoveMouse(window, {(from.x + to.x) / 2, (from.y + to.y) / 2});
    MoveMouse(window, to);
    ReleaseButton();
}

void TurnWheel(HWND window, POINT at, int notches) {
    MoveMouse(window, at);
    SendMouse(MOUSEEVENTF_WHEEL, notches * WHEEL_DELTA);
}

void PressKey(WORD key) {
    keysDown.insert(key);
    SendKey(key, 0);
}

void ReleaseKey(WORD key) {
    keysDown.erase(key);
    SendKey(key, KEYEVENTF_KEYUP);
}

void TapKey(WORD key) {
    PressKey(key);
    ReleaseKey(key);
}

void TypeText(std::string_view text) {
    for (const wchar_t character : Widen(text)) {
        // A Unicode event needs key 0 and carries one UTF-16 unit in the place of the scan code.
        SendKey(0, character, KEYEVENTF_UNICODE);
        SendKey(0, character, KEYEVENTF_UNICODE | KEYEVENTF_KEYUP);
    }
}

// Each call erases its entry before it sends, so the loops end.
void ReleaseInput() {
    while (!buttonsDown.empty()) ReleaseButton(*buttonsDown.begin());
    while (!keysDown.empty()) ReleaseKey(*keysDown.begin());
}

}  // namespace velk::test
