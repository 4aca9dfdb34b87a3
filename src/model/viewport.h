// The arithmetic of zooming, scrolling and snapping, as functions of plain numbers.
#pragma once

#include <cstdint>

#include "model/geometry.h"
#include "model/zoom.h"

namespace velk {

// The strips along the right and bottom edges, which count whether the bars are shown or not.
inline constexpr int kScrollBarWidth = 15;

// The zoom and the print scale.
int ClampZoom(int level);

// Changes the zoom by one level at least, unless it is at its limit.
int StepZoom(int level, double factor);

int ZoomToFit(Size client, SizeF extent);

int LargerPrintScale(int scale);
int SmallerPrintScale(int scale);

// The diagram and the window onto it, along one axis.
struct ViewAxis {
    float origin;
    float extent;
    int client;  // in pixels
    Zoom zoom;
};

// What must be added to the origin so that no more is scrolled out of sight than has to be.
float OriginCorrection(const ViewAxis& axis);

// Counts the pixels scrolled past the diagram's edge. A bar whose maximum is 0 is hidden.
struct ScrollRange {
    int position = 0;
    int maximum = 0;

    bool operator==(const ScrollRange&) const = default;
};

ScrollRange ComputeScrollRange(const ViewAxis& axis);

// The codes of the scroll messages. Any other moves nothing.
enum class ScrollStep : std::uint16_t { LineBack, LineOn, PageBack, PageOn, Thumb };

// The position after a step; `thumb` counts for ScrollStep::Thumb alone.
int ScrollTarget(ScrollRange range, ScrollStep step, int thumb, int client);

// The origin moved by so many pixels, as near to that as a float allows at which the scroll range
// computed from it has the position that was scrolled to.
float ScrolledOrigin(float origin, int pixels, Zoom zoom, int position);

// Cuts a length in pixels to whole grid steps.
float SnapLength(float pixels, Zoom zoom);

// The same for a device coordinate, on the grid that starts at the diagram's origin.
float SnapCoordinate(float pixel, float origin, Zoom zoom);

}  // namespace velk
