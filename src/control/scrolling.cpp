// The scroll bars, the wheel, and scrolling for the pointer's gestures.
#include <algorithm>
#include <utility>

#include "control/velk_ctrl.h"

namespace velk {
namespace {

constexpr double kWheelZoomIn = 1.01;
constexpr double kWheelZoomOut = 0.99;

// Reads the document afresh at each call, so a result is out of date once the origin or the zoom
// has changed.
ViewAxis GetViewAxis(const erdmodell& document, Size client, Axis axis) {
    const SizeF extent = document.GetExtent();
    if (axis == Axis::X) return {document.origin.x, extent.width, client.width, document.GetZoom()};
    return {document.origin.y, extent.height, client.height, document.GetZoom()};
}

}  // namespace

PointF CVelkCtrl::GetOriginCorrection() const {
    const auto along = [&](Axis axis) { return GetViewAxis(document_, GetClientSize(), axis); };
    return {OriginCorrection(along(Axis::X)), OriginCorrection(along(Axis::Y))};
}

// Puts the origin right first, because the ranges are computed from it. Without tables, both
// origin and bars stay as they are.
void CVelkCtrl::UpdateScrollBars() {
    if (document_.GetTables().empty()) return;
    const auto along = [&](Axis axis) { return GetViewAxis(document_, GetClientSize(), axis); };
    const PointF correction = GetOriginCorrection();
    const bool moves = correction != PointF{};
    if (moves) MoveOrigin(correction);

    // When the first bar appears or the last one goes, the area left for the diagram changes, so
    // all is drawn again even if the origin stays.
    const bool hadCorner = scrollBars_.IsEitherShown();
    for (const Axis axis : {Axis::Y, Axis::X}) {
        scrollBars_.SetRange(axis, ComputeScrollRange(along(axis)));
    }
    if (moves || hadCorner != scrollBars_.IsEitherShown()) InvalidateOCX();
}

void CVelkCtrl::MoveOrigin(PointF by) {
    document_.origin.x += by.x;
    document_.origin.y += by.y;
    FollowOrigin();
}

void CVelkCtrl::Scroll(Axis axis, ScrollStep step, int thumb) {
    const ScrollRange range = scrollBars_.GetRange(axis);
    const ViewAxis view = GetViewAxis(document_, GetClientSize(), axis);
    const int position = ScrollTarget(range, step, thumb, view.client);
    // Positive when scrolling back: from position 130 to 100 the contents move 30 pixels right or
    // down. At the end of the range the difference is zero, and nothing is redrawn.
    const int pixels = range.position - position;
    if (pixels == 0) return;

    float& origin = axis == Axis::X ? document_.origin.x : document_.origin.y;
    origin = ScrolledOrigin(origin, pixels, view.zoom, position);
    // The pointer is told of the same shift as the origin, so that a gesture under way can keep up
    // with the contents.
    pointer_.FollowScroll(axis, pixels);
    SettleView();
    InvalidateOCX();
}

void CVelkCtrl::ScrollBy(Point pixels) {
    for (const auto& [axis, distance] : {std::pair(Axis::Y, pixels.y), {Axis::X, pixels.x}}) {
        const ScrollRange range = scrollBars_.GetRange(axis);
        const int position = range.position + distance;
        // A step beyond the range is dropped, not shortened: at 90 of 100, a distance of 20 does
        // nothing on this axis, while the other may still scroll.
        if (position >= 0 && position <= range.maximum) Scroll(axis, ScrollStep::Thumb, position);
    }
}

// Gives signed distances, zero within the visible area. With a visible width of 300, x = -5 gives
// -5, 300 gives 0 and 320 gives 20. A point over a shown bar counts as outside.
Point CVelkCtrl::GetOvershoot(Point point) const {
    const auto beyond = [](int at, int length) { return at < 0 ? at : std::max(at - length, 0); };
    const Size visible = scrollBars_.GetVisibleSize(GetClientSize());
    return {beyond(point.x, visible.width), beyond(point.y, visible.height)};
}

// Only the sign of the overshoot matters: each call scrolls one line per axis, however far out the
// pointer is.
void CVelkCtrl::Autoscroll(Point point) {
    const auto [x, y] = GetOvershoot(point);
    if (y != 0) Scroll(Axis::Y, y < 0 ? ScrollStep::LineBack : ScrollStep::LineOn);
    if (x != 0) Scroll(Axis::X, x < 0 ? ScrollStep::LineBack : ScrollStep::LineOn);
}

void CVelkCtrl::OnScroll(Axis axis, WPARAM request) {
    // The low word goes into ScrollStep unconverted, so its values have to match the SB_ codes of
    // Windows.
    Scroll(axis, ScrollStep{LOWORD(request)}, scrollBars_.GetThumbPosition(axis, HIWORD(request)));
}

// Each message is one step, however far the wheel has turned.
void CVelkCtrl::OnMouseWheel(UINT keys, int delta, POINT onScreen) {
    const auto scrollTwoLines = [&](Axis axis) {
        const ScrollStep step = delta < 0 ? ScrollStep::LineOn : ScrollStep::LineBack;
        Scroll(axis, step);
        Scroll(axis, step);
    };
    // The keys are compared as a whole, and they include the mouse buttons: turning the wheel with
    // a button held neither scrolls nor zooms.
    if (keys == MK_CONTROL) scrollTwoLines(Axis::Y);
    if (keys == (MK_CONTROL | MK_SHIFT)) scrollTwoLines(Axis::X);
    if (keys != 0) return;
    // Wheel messages carry screen coordinates, unlike other mouse messages, while the zoom needs
    // the point within the control.
    ScreenToClient(Window(), &onScreen);
    ZoomAt(delta < 0 ? kWheelZoomOut : kWheelZoomIn, {onScreen.x, onScreen.y}, Centring::None);
}

}  // namespace velk
