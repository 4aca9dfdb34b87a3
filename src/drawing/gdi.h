// GDI in the terms of the diagram's geometry.
#pragma once

#include <windows.h>

#include <initializer_list>
#include <string_view>

#include "model/geometry.h"
#include "win/handle.h"

namespace velk {

constexpr RECT ToWin32(const Rect& rect) {
    return {rect.left, rect.top, rect.right, rect.bottom};
}

constexpr Rect FromWin32(const RECT& rect) {
    return {rect.left, rect.top, rect.right, rect.bottom};
}

// Joins the points with the selected pen. As always in GDI, the last pixel is left out.
void DrawLines(HDC dc, std::initializer_list<Point> points);

// With the selected pen and brush.
void DrawRectangle(HDC dc, const Rect& rect);

void Fill(HDC dc, const Rect& rect, HBRUSH brush);
void Fill(HDC dc, const Rect& rect, COLORREF colour);
void Fill(HDC dc, const Triangle& triangle, HBRUSH brush);

enum class Align : UINT { Left = DT_LEFT, Right = DT_RIGHT };

// From the top of the rectangle and cut off at its edges. "&" is a character like any other.
void WriteText(HDC dc, std::string_view text, const Rect& rect, Align align = Align::Left);

// A picture in memory, in the colours of a device.
class Canvas {
public:
    Canvas(HDC device, Size size);

    HDC Dc() const { return dc_.get(); }

    // Copies the part whose top left corner is `from` to a place on another device context.
    void CopyTo(HDC target, const Rect& place, Point from) const;

private:
    UniqueBitmap bitmap_;  // outlives the device context that it is selected into
    UniqueDc dc_;
};

}  // namespace velk
