/*
 * Converts the model's points and rectangles to their Win32 counterparts and passes them to GDI.
 * Brushes and regions made here last for one call, whereas a Canvas keeps its bitmap and device
 * context for its whole life.
 */
#include "drawing/gdi.h"

#include <vector>

namespace velk {
namespace {

std::vector<POINT> ToPoints(const auto& points) {
    std::vector<POINT> converted;
    for (const auto [x, y] : points) converted.push_back({x, y});
    return converted;
}

}  // namespace

void DrawLines(HDC dc, std::initializer_list<Point> points) {
    Polyline(dc, ToPoints(points).data(), static_cast<int>(points.size()));
}

void DrawRectangle(HDC dc, const Rect& rect) {
    Rectangle(dc, rect.left, rect.top, rect.right, rect.bottom);
}

void Fill(HDC dc, const Rect& rect, HBRUSH brush) {
    const RECT area = ToWin32(rect);
    FillRect(dc, &area, brush);
}

void Fill(HDC dc, const Rect& rect, COLORREF colour) {
    // The temporary brush lives until the end of the full expression, so it still exists while the
    // other overload fills.
    Fill(dc, rect, UniqueBrush(CreateSolidBrush(colour)).get());
}

void Fill(HDC dc, const Triangle& triangle, HBRUSH brush) {
    const UniqueRegion region(CreatePolygonRgn(ToPoints(triangle.corners).data(), 3, ALTERNATE));
    FillRgn(dc, region.get(), brush);
}

void WriteText(HDC dc, std::string_view text, const Rect& rect, Align align) {
    // Callers may pass a width that came out as zero or negative; nothing is drawn then.
    if (text.empty() || rect.Width() <= 0) return;
    RECT area = ToWin32(rect);
    DrawTextA(dc, text.data(), static_cast<int>(text.size()), &area,
              static_cast<UINT>(align) | DT_NOPREFIX);
}

// The member order matters: bitmap_ is initialised first, and dc_ stays null if that failed.
Canvas::Canvas(HDC device, Size size)
    : bitmap_(CreateCompatibleBitmap(device, size.width, size.height)),
      dc_(bitmap_ ? CreateCompatibleDC(device) : nullptr) {
    SelectObject(Dc(), bitmap_.get());
}

void Canvas::CopyTo(HDC target, const Rect& place, Point from) const {
    BitBlt(target, place.left, place.top, place.Width(), place.Height(), Dc(), from.x, from.y,
           SRCCOPY);
}

}  // namespace velk
