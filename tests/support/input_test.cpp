#include "support/fixture.h"

namespace velk::test {
namespace {

std::vector<std::string> seen;

LRESULT CALLBACK Watch(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const std::map<UINT, std::string> names = {{WM_MOUSEMOVE, "move"},
                                               {WM_LBUTTONDOWN, "down"},
                                               {WM_LBUTTONUP, "up"},
                                               {WM_LBUTTONDBLCLK, "double"}};
    if (names.contains(message)) {
        seen.push_back((GetKeyState(VK_CONTROL) < 0 ? "ctrl " : "") + names.at(message) + " " +
                       std::to_string(LOWORD(lParam)));
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

using Input = WindowTest;

TEST_F(Input, GivesExactlyTheMessagesOfTheGesture) {
    const WNDCLASSA windowClass{
        .style = CS_DBLCLKS, .lpfnWndProc = Watch, .lpszClassName = "Watch"};
    RegisterClassA(&windowClass);
    const auto site = MakeCallback<Site>();
    const HWND window = CreateWindowExA(0, "Watch", "", WS_CHILD | WS_VISIBLE, 7, 7, 300, 300,
                                        site->Frame(), nullptr, nullptr, nullptr);
    MoveMouse(window, {400, 400});
    site->Show();
    seen.clear();
    {
        const HeldKey control(VK_CONTROL);
        Drag(window, {10, 10}, {30, 10});
    }
    PressButton();
    ReleaseButton();
    DoubleClick(window, {50, 10});

    EXPECT_THAT(seen, testing::ElementsAre("ctrl move 10", "ctrl down 10", "ctrl move 20",
                                           "ctrl move 30", "ctrl up 30", "down 30", "up 30",
                                           "move 50", "down 50", "up 50", "double 50", "up 50"));
}

}  // namespace
}  // namespace velk::test
