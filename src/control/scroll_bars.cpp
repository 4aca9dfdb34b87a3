/*
 * Creates the bars as system scroll bar windows and keeps nothing but their handles: range and
 * position are read back from the windows each time. Whether a bar counts as shown follows from
 * its maximum, and SetRange keeps the window's visibility in step with that.
 */
#include "control/scroll_bars.h"

#include <algorithm>
#include <utility>

#include "win/module.h"

namespace velk {
namespace {

constexpr UINT_PTR kVerticalId = 0x1234;
constexpr UINT_PTR kHorizontalId = 0x1235;

HWND CreateBar(HWND parent, DWORD style, UINT_PTR id, const Rect& place) {
    // A client area narrower or lower than a bar would give a negative size, hence the zero.
    return CreateWindowExA(WS_EX_NOPARENTNOTIFY, "SCROLLBAR", "", WS_CHILD | style, place.left,
                           place.top, std::max(place.Width(), 0), std::max(place.Height(), 0),
                           parent, reinterpret_cast<HMENU>(id), ThisModule(), nullptr);
}

}  // namespace

void ScrollBars::Create(HWND parent, Size client) {
    Destroy();
    // Each bar stops short of the other, which leaves a square free in the corner. With bars 16
    // wide in a client area of 300 by 200, the vertical one ends at y 184 and the horizontal one
    // at x 284.
    const int x = client.width - kScrollBarWidth;
    const int y = client.height - kScrollBarWidth;
    vertical_ = CreateBar(parent, SBS_VERT, kVerticalId, {x, 0, client.width, y});
    horizontal_ = CreateBar(parent, SBS_HORZ, kHorizontalId, {0, y, x, client.height});
}

void ScrollBars::Destroy() {
    for (HWND* bar : {&vertical_, &horizontal_}) {
        // The handle is cleared before the window goes, so that messages sent meanwhile find no
        // bar.
        if (*bar) DestroyWindow(std::exchange(*bar, nullptr));
    }
}

SCROLLINFO ScrollBars::GetInfo(Axis axis) const {
    SCROLLINFO info = {.cbSize = sizeof info, .fMask = SIF_ALL};
    if (Bar(axis)) GetScrollInfo(Bar(axis), SB_CTL, &info);
    return info;
}

ScrollRange ScrollBars::GetRange(Axis axis) const {
    const SCROLLINFO info = GetInfo(axis);
    return {info.nPos, info.nMax};
}

// A bar that stays as it is is not drawn again: a move of the view along one axis leaves the
// other's.
void ScrollBars::SetRange(Axis axis, ScrollRange range) {
    if (!Bar(axis)) return;
    // The bar's own style is asked, since IsWindowVisible would also say no while a parent is
    // hidden.
    const bool shown = (GetWindowLongA(Bar(axis), GWL_STYLE) & WS_VISIBLE) != 0;
    if (GetRange(axis) == range && shown == (range.maximum > 0)) return;
    const SCROLLINFO info = {.cbSize = sizeof info,
                             .fMask = SIF_RANGE | SIF_POS,
                             .nMax = range.maximum,
                             .nPos = range.position};
    SetScrollInfo(Bar(axis), SB_CTL, &info, TRUE);
    ShowWindow(Bar(axis), range.maximum > 0 ? SW_SHOWNA : SW_HIDE);
}

Size ScrollBars::GetVisibleSize(Size client) const {
    return {client.width - (IsShown(Axis::Y) ? kScrollBarWidth : 0),
            client.height - (IsShown(Axis::X) ? kScrollBarWidth : 0)};
}

// The two disagree when the message comes from a program and not from the bar.
int ScrollBars::GetThumbPosition(Axis axis, WORD lowBits) const {
    // A position of 70000 arrives as 4464, which is also the low word of the tracked position, so
    // the full 70000 is taken.
    const int tracked = GetInfo(axis).nTrackPos;
    return LOWORD(tracked) == lowBits ? tracked : lowBits;
}

}  // namespace velk
