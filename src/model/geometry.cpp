#include "model/geometry.h"

#include <cstdint>
#include <utility>

namespace velk {
namespace {

// Whether the edge crosses the point's scan line at the point or to the left of it.
bool CrossesBefore(Point upper, Point lower, Point point) {
    if (upper.y > lower.y) std::swap(upper, lower);
    if (point.y < upper.y || point.y >= lower.y) return false;
    const Point edge = lower - upper;
    const Point offset = point - upper;
    return std::int64_t{edge.x} * offset.y <= std::int64_t{offset.x} * edge.y;
}

}  // namespace

bool Triangle::Contains(Point point) const {
    const auto [a, b, c] = corners;
    return CrossesBefore(a, b, point) ^ CrossesBefore(b, c, point) ^ CrossesBefore(c, a, point);
}

}  // namespace velk
