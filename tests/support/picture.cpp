/*
 * Renders GDI output into memory and answers questions about its pixels. A capture of a window is
 * a drawing like any other: Of and Repainted both end in Drawn, which paints into a bitmap whose
 * memory it can read and copies the pixels out. Callers speak in COLORREF while pixels_ holds the
 * bitmap's byte order, so colours are swapped on the way in and out. BoundsOf and Differences
 * share one scan, BoundsWhere, and differ in the test they hand it.
 */
#include "support/picture.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "support/message_loop.h"
#include "win/handle.h"

namespace velk::test {
namespace {

// The fourth byte of a 32-bit pixel is no colour, and GDI calls may leave different values in it.
// Clearing it lets pixels be compared as whole numbers.
constexpr std::uint32_t kColourBits = 0xFFFFFF;

// A bitmap's pixel and a COLORREF hold red and blue the other way round.
std::uint32_t SwapRedAndBlue(std::uint32_t colour) {
    // Pure red, the COLORREF 0x0000FF, becomes 0xFF0000 and back again: the swap is its own
    // inverse, so one function serves both directions.
    return RGB(GetBValue(colour), GetGValue(colour), GetRValue(colour));
}

// The negative height puts the top row first, so pixel (x, y) lies at y * width + x. At 32 bits a
// pixel, rows need no padding.
BITMAPINFO FormatOf(SIZE size) {
    return {{.biSize = sizeof(BITMAPINFOHEADER),
             .biWidth = size.cx,
             .biHeight = -size.cy,
             .biPlanes = 1,
             .biBitCount = 32}};
}

const char* ScreenshotFolder() {
    return std::getenv("VELK_SCREENSHOTS");
}

}  // namespace

Picture Picture::Of(HWND window) {
    Pump();
    RECT client{};
    if (!GetClientRect(window, &client)) throw std::runtime_error("There is no window to capture");
    return Drawn({client.right, client.bottom}, [&](HDC target) {
        const HDC source = GetDC(window);
        BitBlt(target, 0, 0, client.right, client.bottom, source, 0, 0, SRCCOPY);
        ReleaseDC(window, source);
    });
}

Picture Picture::Repainted(HWND window) {
    // This marks the window as invalid without painting it; the painting happens when Of pumps the
    // messages.
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    return Of(window);
}

Picture Picture::Drawn(SIZE size, const std::function<void(HDC)>& draw) {
    const BITMAPINFO format = FormatOf(size);
    void* bits = nullptr;
    const UniqueBitmap bitmap(
        CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!bitmap) throw std::runtime_error("A picture cannot have this size");
    const UniqueDc dc(CreateCompatibleDC(nullptr));
    const SelectedObject selected(dc.get(), bitmap.get());
    PatBlt(dc.get(), 0, 0, size.cx, size.cy, WHITENESS);
    draw(dc.get());
    // GDI may batch its calls, so the bitmap's memory must not be read before they are flushed.
    GdiFlush();

    Picture picture(size);
    const auto* drawn = static_cast<const std::uint32_t*>(bits);
    for (std::uint32_t& pixel : picture.pixels_) pixel = *drawn++ & kColourBits;
    return picture;
}

COLORREF Picture::At(int x, int y) const {
    if (x < 0 || x >= Width() || y < 0 || y >= Height()) {
        throw std::out_of_range("No pixel at " + std::to_string(x) + ", " + std::to_string(y));
    }
    return SwapRedAndBlue(pixels_[y * Width() + x]);
}

// The right and bottom edges are exclusive: {2, 1, 5, 3} gives 3 x 2 pixels. At checks each
// position, so an area reaching outside the picture throws.
Picture Picture::Part(const RECT& area) const {
    Picture part({area.right - area.left, area.bottom - area.top});
    auto pixel = part.pixels_.begin();
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) *pixel++ = SwapRedAndBlue(At(x, y));
    }
    return part;
}

int Picture::Count(COLORREF colour) const {
    return static_cast<int>(std::ranges::count(pixels_, SwapRedAndBlue(colour)));
}

RECT Picture::BoundsOf(COLORREF colour) const {
    return BoundsWhere([&](std::size_t i) { return pixels_[i] == SwapRedAndBlue(colour); });
}

RECT Picture::Differences(const Picture& other) const {
    return BoundsWhere([&](std::size_t i) { return pixels_[i] != other.pixels_.at(i); });
}

RECT Picture::BoundsWhere(const std::function<bool(std::size_t)>& holds) const {
    RECT bounds{};
    for (LONG y = 0; y < Height(); ++y) {
        for (LONG x = 0; x < Width(); ++x) {
            const RECT pixel{x, y, x + 1, y + 1};
            // UnionRect ignores an empty rectangle, so the first hit replaces the zero bounds
            // instead of stretching from the origin. Hits at (3, 2) and (5, 4) give {3, 2, 6, 5}.
            if (holds(y * Width() + x)) UnionRect(&bounds, &bounds, &pixel);
        }
    }
    return bounds;
}

bool Picture::operator==(const Picture& other) const {
    return Width() == other.Width() && pixels_ == other.pixels_;
}

void Picture::SaveBmp(const std::string& path) const {
    constexpr WORD kSignature = 'B' | 'M' << 8;
    constexpr DWORD kHeaders = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
    const DWORD bytes = pixels_.size() * sizeof pixels_[0];
    const BITMAPFILEHEADER header{
        .bfType = kSignature, .bfSize = kHeaders + bytes, .bfOffBits = kHeaders};
    const BITMAPINFOHEADER format = FormatOf(size_).bmiHeader;

    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(&header), sizeof header);
    file.write(reinterpret_cast<const char*>(&format), sizeof format);
    file.write(reinterpret_cast<const char*>(pixels_.data()), bytes);
    // Flushing brings a failed open or write to light here; the destructor would swallow it.
    if (!file.flush()) throw std::runtime_error("Cannot write " + path);
}

std::ostream& operator<<(std::ostream& out, const Picture& picture) {
    return out << "a picture of " << picture.Width() << " x " << picture.Height();
}

void SaveScreenshot(const std::string& name, const Picture& picture) {
    if (const char* folder = ScreenshotFolder()) picture.SaveBmp(folder + ("/" + name) + ".bmp");
}

void SaveScreenshot(const std::string& name, HWND window) {
    // The folder is checked first because a capture pumps messages and can throw, which a run
    // without screenshots should not incur.
    if (ScreenshotFolder()) SaveScreenshot(name, Picture::Of(window));
}

int CountFreeGdiHandles() {
    // The pens are all kept until creation fails, then deleted, so the count leaves the supply as
    // it was.
    std::vector<HPEN> pens;
    while (const HPEN pen = CreatePen(PS_SOLID, 1, RGB(0, 0, 0))) pens.push_back(pen);
    for (const HPEN pen : pens) DeleteObject(pen);
    return static_cast<int>(pens.size());
}

}  // namespace velk::test
