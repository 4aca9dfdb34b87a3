/*
 * Checks the input helpers on a bare child window whose procedure turns the messages it watches
 * into short strings. The procedure has no link to the fixture, so both share the globals, which
 * the constructor resets last. Each test plays gestures and then compares the whole list, so a
 * stray or missing entry fails it.
 */
#include "support/fixture.h"

namespace velk::test {
namespace {

std::vector<std::string> seen;
LPARAM lastMove = 0;

LRESULT CALLBACK Watch(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const std::map<UINT, std::string> names = {{WM_MOUSEMOVE, "move"},
                                               {WM_LBUTTONDOWN, "down"},
                                               {WM_LBUTTONUP, "up"},
                                               {WM_LBUTTONDBLCLK, "double"}};
    // The system may repeat a move at any time.
    if (message == WM_MOUSEMOVE && std::exchange(lastMove, lParam) == lParam) return 0;
    if (names.contains(message)) {
        seen.push_back((GetKeyState(VK_CONTROL) < 0 ? "ctrl " : "") + names.at(message) + " " +
                       std::to_string(LOWORD(lParam)));
    }
    if (message == WM_CHAR) seen.push_back("char " + std::to_string(wParam));
    if (message == WM_SYSKEYDOWN) seen.push_back("system " + std::to_string(wParam));
    if (message == WM_MOUSEWHEEL)
        seen.push_back("wheel " + std::to_string(GET_WHEEL_DELTA_WPARAM(wParam)));
    // Asks for all keys, so that dialog-style keyboard handling leaves them to this window.
    if (message == WM_GETDLGCODE) return DLGC_WANTALLKEYS;
    return DefWindowProcA(window, message, wParam, lParam);
}

class Input : public WindowTest {
protected:
    Input() {
        // Without CS_DBLCLKS the second press would arrive as another WM_LBUTTONDOWN.
        const WNDCLASSA watch{.style = CS_DBLCLKS, .lpfnWndProc = Watch, .lpszClassName = "Watch"};
        RegisterClassA(&watch);
        window = CreateWindowExA(0, "Watch", "", WS_CHILD | WS_VISIBLE, 7, 7, 300, 300,
                                 site->Frame(), nullptr, nullptr, nullptr);
        // Parks the pointer outside the 300 by 300 window, so that showing it under the pointer
        // gives no move.
        MoveMouse(window, {400, 400});
        site->Show();
        SetFocus(window);
        seen.clear();
        lastMove = 0;
    }

    const ComPtr<Site> site = MakeCallback<Site>();
    HWND window;
};

TEST_F(Input, TheMouseGivesTheMessagesOfTheGesture) {
    {
        const HeldKey control(VK_CONTROL);
        Drag(window, {10, 10}, {30, 10});
    }
    // Control is up again by now, so the entries from here on carry no prefix.
    PressButton();
    ReleaseButton();
    DoubleClick(window, {50, 10});

    EXPECT_THAT(seen, testing::ElementsAre("ctrl move 10", "ctrl down 10", "ctrl move 20",
                                           "ctrl move 30", "ctrl up 30", "down 30", "up 30",
                                           "move 50", "down 50", "up 50", "double 50", "up 50"));
}

TEST_F(Input, KeysAndTheWheelReachTheFocus) {
    TapKey('A');
    // The same key gives 97 alone, 65 with Shift and 1 with Control.
    for (const WORD modifier : {VK_SHIFT, VK_CONTROL}) {
        const HeldKey held(modifier);
        TapKey('A');
    }
    TypeText("\xE4");
    TurnWheel(window, {5, 5}, -2);
    {
        // Alt turns key presses into WM_SYSKEYDOWN: 18 is Alt itself, 116 is F5.
        const HeldKey alt(VK_MENU);
        TapKey(VK_F5);
    }

    EXPECT_THAT(seen, testing::ElementsAre("char 97", "char 65", "char 1", "char 228", "move 5",
                                           "wheel -240", "system 18", "system 116"));
}

}  // namespace
}  // namespace velk::test
