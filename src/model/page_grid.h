// How the diagram is cut into printer pages, and the lines and dots that rule the screen.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "model/geometry.h"
#include "model/mouse_target.h"
#include "model/zoom.h"

namespace velk {

// The printable area of a sheet, in printer pixels.
struct PageSize {
    Size pixels;
    float ratio;  // printer pixels to one screen pixel

    float FromScreen(int screenPixels) const { return static_cast<float>(screenPixels) * ratio; }
    float HeaderBand() const { return FromScreen(30); }

    // What is left for the diagram.
    SizeF Body() const {
        return {static_cast<float>(pixels.width), static_cast<float>(pixels.height) - HeaderBand()};
    }
};

// From one area measured in the pixels of both devices. None for a page that can hold nothing.
std::optional<PageSize> MeasurePage(Size onPrinter, Size onScreen);

// Pages are numbered along each row, the rows from the top.
struct PageCount {
    int columns = 0;
    int rows = 0;

    std::int64_t Total() const { return std::int64_t{columns} * rows; }
    bool operator==(const PageCount&) const = default;
};

// For a diagram of that size in printer pixels.
PageCount CountPages(const PageSize& page, SizeF diagram);

// What the screen shows of the diagram.
struct ScreenView {
    Zoom zoom;
    PointF origin;
    SizeF extent;
    Size client;
    Size visible;  // without the scroll bars that are shown
    PointF pages;  // the position at which the printed pages begin
};

// Evenly spaced lines along one axis, counted from 0 at the diagram's origin, or for the pages at
// the position where they begin.
struct Ruling {
    struct Line {
        int number;
        double at;
    };

    // Those from a device coordinate on. The cost does not depend on how far away the origin is.
    std::vector<Line> LinesFrom(int first) const;

    float start = 0;
    float pitch = 0;
    int end = 0;   // of the diagram or of the visible area, whichever is further; no line is there
    int last = 0;  // the client area's edge
};

struct Grid {
    Ruling x;
    Ruling y;
};

Grid DotGrid(const ScreenView& view);
Grid PageGrid(const ScreenView& view, const PageSize& page, int printScale);

struct PageHit {
    MouseTarget target = MouseTarget::Nowhere;
    int line = 0;  // the number of a page line

    bool operator==(const PageHit&) const = default;
};

// Vertical lines come first. Those where the pages begin cannot be moved, and so are never hit.
PageHit HitTestPageLines(const Grid& pages, Point point);

// The print scale at which that page line would pass through the point; none if it is out of range.
std::optional<int> PrintScaleFor(const ScreenView& view, const PageSize& page, PageHit line,
                                 Point point);

}  // namespace velk
