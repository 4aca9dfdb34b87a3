// The pixels of a window or of a drawing, to be probed, compared and looked at.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace velk::test {

class Picture {
public:
    // The client area as it stands on the screen once the pending messages have been delivered.
    static Picture Of(HWND window);
    // The same after the whole window has been painted afresh.
    static Picture Repainted(HWND window);
    // What `draw` leaves on a white surface.
    static Picture Drawn(SIZE size, const std::function<void(HDC)>& draw);

    int Width() const { return size_.cx; }
    int Height() const { return size_.cy; }
    // Throws outside the picture.
    COLORREF At(int x, int y) const;
    Picture Part(const RECT& area) const;
    int Count(COLORREF colour) const;
    // The smallest rectangle around the pixels of this colour; empty when there are none.
    RECT BoundsOf(COLORREF colour) const;
    // Likewise around the pixels that differ from those of a picture of the same size.
    RECT Differences(const Picture& other) const;
    bool operator==(const Picture& other) const;

    void SaveBmp(const std::string& path) const;

private:
    explicit Picture(SIZE size) : size_(size), pixels_(size.cx * size.cy) {}
    RECT BoundsWhere(const std::function<bool(std::size_t)>& holds) const;

    SIZE size_;
    std::vector<std::uint32_t> pixels_;  // 0x00RRGGBB, from the top row down
};

std::ostream& operator<<(std::ostream& out, const Picture& picture);

// Saves NAME.bmp in the folder that the environment variable VELK_SCREENSHOTS names, if any.
void SaveScreenshot(const std::string& name, const Picture& picture);
void SaveScreenshot(const std::string& name, HWND window);

// GDI objects that the process can still create: Wine reports no use of GDI handles, but it hands
// out only so many, so this is the measure of a leak.
int CountFreeGdiHandles();

}  // namespace velk::test
