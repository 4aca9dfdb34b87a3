// Lets GoogleTest show points and rectangles as numbers.
#pragma once

#include <ostream>

#include "model/geometry.h"

namespace velk {

inline void PrintTo(Point point, std::ostream* out) {
    *out << "(" << point.x << ", " << point.y << ")";
}

inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << "(" << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom
         << ")";
}

}  // namespace velk
