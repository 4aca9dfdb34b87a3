/*
 * Works out how many printer pages a diagram takes and where dots and page lines fall on the
 * screen. DotGrid and PageGrid share MakeGrid, which yields one Ruling per axis, and LinesFrom
 * turns a Ruling into positions. HitTestPageLines searches the page lines, and PrintScaleFor turns
 * its hit and a new point into a print scale.
 */
#include "model/page_grid.h"

#include <algorithm>
#include <cmath>

namespace velk {
namespace {

constexpr int kLineTolerance = 3;
constexpr float kDotSpacing = 5;  // in size units

int CountAlong(float length, float page) {
    // A length that exactly fills a page begins another: 999 on a page of 1000 gives 1, and 1000
    // gives 2. An empty diagram takes 1, a negative length none.
    return length >= 0 ? Trunc(length / page) + 1 : 0;
}

// The lines are counted from the position first, which is 0 at the diagram's origin.
Grid MakeGrid(const ScreenView& view, PointF first, SizeF pitch) {
    const auto along = [zoom = view.zoom.Factor()](float origin, float from, float extent,
                                                   float step, int visible, int client) {
        // With factor 2, origin -50, extent 300 and 400 pixels visible, the lines end at 500 and
        // start at -100 if from is 0.
        const int end = std::max(Trunc((origin + extent) * zoom), visible);
        return Ruling{zoom * (origin + from), step, end, client};
    };
    return {along(view.origin.x, first.x, view.extent.width, pitch.width, view.visible.width,
                  view.client.width),
            along(view.origin.y, first.y, view.extent.height, pitch.height, view.visible.height,
                  view.client.height)};
}

Ruling FromWholePixel(Ruling ruling) {
    ruling.start = std::trunc(ruling.start);
    return ruling;
}

std::optional<int> LineNear(const Ruling& ruling, int coordinate) {
    // Begins a little before the edge, so that a line just outside can still be hit.
    for (const auto [number, at] : FromWholePixel(ruling).LinesFrom(-kLineTolerance)) {
        if (number > 0 && std::abs(at - coordinate) < kLineTolerance) return number;
    }
    return std::nullopt;
}

}  // namespace

std::optional<PageSize> MeasurePage(Size onPrinter, Size onScreen) {
    // Also keeps the divisions below from dividing by zero.
    if (std::min({onPrinter.width, onPrinter.height, onScreen.width, onScreen.height}) <= 0) {
        return std::nullopt;
    }
    const auto divide = [](int a, int b) { return static_cast<float>(a) / static_cast<float>(b); };
    const PageSize page = {onPrinter, onPrinter.width > onPrinter.height
                                          ? divide(onPrinter.width, onScreen.width)
                                          : divide(onPrinter.height, onScreen.height)};
    // The header band may use up the whole height; a body smaller than one screen pixel is
    // refused.
    if (std::min(page.Body().width, page.Body().height) < page.ratio) return std::nullopt;
    return page;
}

PageCount CountPages(const PageSize& page, SizeF diagram) {
    return {CountAlong(diagram.width, page.Body().width),
            CountAlong(diagram.height, page.Body().height)};
}

std::vector<Ruling::Line> Ruling::LinesFrom(int first) const {
    std::vector<Line> lines;
    // Written as a negation so that a start or pitch that is not a number fails too. A pitch of 0
    // would never reach the end.
    if (!(std::abs(start) < kFarthest && pitch > 0)) return lines;
    const double skipped = std::max(0.0, std::ceil((1.0 * first - start) / pitch));
    for (double number = skipped;; ++number) {
        // Computed afresh from the number, so rounding errors do not add up.
        const double at = start + number * pitch;
        if (!(at < end && at <= last)) return lines;
        lines.push_back({Trunc(number), at});
    }
}

Grid DotGrid(const ScreenView& view) {
    const float pitch = kDotSpacing * view.zoom.Scale();
    const Grid grid = MakeGrid(view, {}, {pitch, pitch});
    return {FromWholePixel(grid.x), FromWholePixel(grid.y)};
}

Grid PageGrid(const ScreenView& view, const PageSize& page, int printScale) {
    const float zoom = view.zoom.Factor();
    const float printZoom = page.FromScreen(printScale);
    const auto [width, height] = page.Body();
    // Doubling the print scale halves the spacing, as each page then holds half as much in each
    // direction.
    return MakeGrid(view, view.pages, {width * zoom / printZoom, height * zoom / printZoom});
}

PageHit HitTestPageLines(const Grid& pages, Point point) {
    if (const auto line = LineNear(pages.x, point.x)) return {MouseTarget::PageBorderX, *line};
    if (const auto line = LineNear(pages.y, point.y)) return {MouseTarget::PageBorderY, *line};
    return {};
}

std::optional<int> PrintScaleFor(const ScreenView& view, const PageSize& page, PageHit line,
                                 Point point) {
    const bool vertical = line.target == MouseTarget::PageBorderX;
    const double length = vertical ? page.Body().width : page.Body().height;
    const float from = vertical ? view.origin.x + view.pages.x : view.origin.y + view.pages.y;
    // Truncated as in LineNear, so dragging measures from the same pixel as the hit test.
    const int start = Trunc(view.zoom.Factor() * from);
    const int distance = (vertical ? point.x : point.y) - start;
    // At or before the start of the pages no scale fits, and the division below needs a positive
    // distance.
    if (distance <= 0) return std::nullopt;
    const int scale = Trunc(length * view.zoom.level * line.line / page.FromScreen(distance));
    if (scale < kSmallestZoom || scale > kLargestZoom) return std::nullopt;
    return scale;
}

}  // namespace velk
