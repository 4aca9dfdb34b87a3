/*
 * Converts between diagram units and pixels to zoom, scroll and snap. A zoom level is the number
 * of pixels per unit, so pixels are divided by it and units multiplied. A scroll goes from
 * ComputeScrollRange through ScrollTarget to ScrolledOrigin, whose result gives the targeted
 * position when the range is computed again.
 */
#include "model/viewport.h"

#include <algorithm>
#include <cmath>

namespace velk {
namespace {

constexpr int kScrollLine = 30;
constexpr int kMostNudges = 64;

float VisibleLength(const ViewAxis& axis) {
    return static_cast<float>(axis.client - kScrollBarWidth) / axis.zoom.Factor();
}

int ScrollDistance(ScrollStep step, int toThumb, int page) {
    switch (step) {
        case ScrollStep::LineBack: return -kScrollLine;
        case ScrollStep::LineOn: return kScrollLine;
        case ScrollStep::PageBack: return -page;
        case ScrollStep::PageOn: return page;
        case ScrollStep::Thumb: return toThumb;
    }
    return 0;
}

}  // namespace

int ClampZoom(int level) {
    return std::clamp(level, kSmallestZoom, kLargestZoom);
}

int StepZoom(int level, double factor) {
    const int stepped = Trunc(level * factor);
    // Truncation can swallow a small change: 5 * 1.1 gives 5 again, so the level then moves by
    // one, to 6.
    if (stepped != level) return ClampZoom(stepped);
    return ClampZoom(factor < 1 ? level - 1 : level + 1);
}

int ZoomToFit(Size client, SizeF extent) {
    return ClampZoom(Trunc(std::min(static_cast<float>(client.height) / extent.height,
                                    static_cast<float>(client.width) / extent.width)));
}

int LargerPrintScale(int scale) {
    return ClampZoom(std::max(scale * 11 / 10, scale + 1));
}

int SmallerPrintScale(int scale) {
    return ClampZoom(scale * 10 / 11);
}

float OriginCorrection(const ViewAxis& axis) {
    const float visible = VisibleLength(axis);
    const float farEdge = axis.origin + axis.extent;
    const bool fits = visible > axis.extent;
    const bool overflows = visible < axis.extent;
    if ((fits && axis.origin < 0) || (overflows && axis.origin > 0)) return -axis.origin;
    // With an extent of 10 and 4 visible, an origin of -8 puts the far edge at 2. The result 4 -
    // 10 + 8 = 2 moves the origin to -6 and the far edge to 4.
    if ((fits && farEdge > visible) || (overflows && farEdge < visible)) {
        return visible - axis.extent - axis.origin;
    }
    return 0;
}

ScrollRange ComputeScrollRange(const ViewAxis& axis) {
    const int maximum = Trunc((axis.extent - VisibleLength(axis)) * axis.zoom.Factor());
    if (maximum <= 0) return {};
    return {std::clamp(Trunc(-axis.origin * axis.zoom.Factor()), 0, maximum), maximum};
}

int ScrollTarget(ScrollRange range, ScrollStep step, int thumb, int client) {
    // A window narrower than the bar would otherwise turn the page steps round.
    const int page = std::max(client - kScrollBarWidth, 0);
    const int distance = ScrollDistance(step, Trunc(thumb) - range.position, page);
    return std::clamp(range.position + distance, 0, range.maximum);
}

float ScrolledOrigin(float origin, int pixels, Zoom zoom, int position) {
    float moved = origin + static_cast<float>(pixels) / zoom.Factor();
    for (int nudge = 0; nudge < kMostNudges; ++nudge) {
        // Rounding may leave the product just short of a whole pixel, which truncation then loses.
        // A lower origin means a higher position, hence the direction of the nudge.
        const int at = Trunc(-moved * zoom.Factor());
        if (at == position) break;
        moved = std::nextafter(moved, at < position ? -HUGE_VALF : HUGE_VALF);
    }
    return moved;
}

float SnapLength(float pixels, Zoom zoom) {
    // Cuts toward zero: at level 42 a step is 15 pixels, so 52 gives 45 and -20 gives -15.
    return zoom.Scale() * std::trunc(pixels / zoom.Scale());
}

float SnapCoordinate(float pixel, float origin, Zoom zoom) {
    const float start = zoom.Factor() * origin;
    return SnapLength(pixel - start, zoom) + start;
}

}  // namespace velk
