// Points, rectangles and triangles in device pixels.
#pragma once

#include <algorithm>
#include <array>

namespace velk {

// No coordinate is computed beyond this, so that sums of a few of them cannot overflow and GDI
// still takes them.
inline constexpr int kFarthest = 1 << 25;

// Cuts toward zero. What is too large stops at kFarthest, and what is no number gives 0.
constexpr int Trunc(double value) {
    if (value > -kFarthest && value < kFarthest) return static_cast<int>(value);
    if (value > 0) return kFarthest;
    return value < 0 ? -kFarthest : 0;
}

enum class Axis { X, Y };

struct Point {
    int x = 0;
    int y = 0;

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point a, int factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr bool operator==(Point, Point) = default;
};

struct Size {
    int width = 0;
    int height = 0;

    friend constexpr bool operator==(Size, Size) = default;
};

// The same in diagram units, which do not change with the zoom.
struct PointF {
    float x = 0;
    float y = 0;

    friend constexpr bool operator==(PointF, PointF) = default;
};

constexpr PointF AsFloat(Point point) {
    return {static_cast<float>(point.x), static_cast<float>(point.y)};
}

struct SizeF {
    float width = 0;
    float height = 0;

    friend constexpr bool operator==(SizeF, SizeF) = default;
};

// The left and top edges are inside, the right and bottom edges outside.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    static constexpr Rect At(Point corner, Size size) {
        return {corner.x, corner.y, corner.x + size.width, corner.y + size.height};
    }
    static constexpr Rect Spanning(Point a, Point b) {
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    }

    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr Point TopLeft() const { return {left, top}; }
    constexpr Point BottomRight() const { return {right, bottom}; }

    constexpr Rect Inflated(int by) const { return {left - by, top - by, right + by, bottom + by}; }

    constexpr bool Contains(Point point) const {
        return left <= point.x && point.x < right && top <= point.y && point.y < bottom;
    }
    constexpr bool Overlaps(const Rect& other) const {
        return other.left < right && left < other.right && other.top < bottom && top < other.bottom;
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

struct Triangle {
    std::array<Point, 3> corners{};

    // Holds for the pixels that a polygon region of these corners has.
    bool Contains(Point point) const;
};

}  // namespace velk
