// The two scroll bars: child windows along the right and bottom edges of the control.
#pragma once

#include <windows.h>

#include "model/geometry.h"
#include "model/viewport.h"

namespace velk {

// Until they are created, and once their parent has gone, they have no range and ignore any.
class ScrollBars {
public:
    // Replaces the bars by hidden ones that fit a client area of this size.
    void Create(HWND parent, Size client);
    void Destroy();

    ScrollRange GetRange(Axis axis) const;
    void SetRange(Axis axis, ScrollRange range);

    bool IsShown(Axis axis) const { return GetRange(axis).maximum > 0; }
    bool IsEitherShown() const { return IsShown(Axis::X) || IsShown(Axis::Y); }

    // The client area without the bars that are shown.
    Size GetVisibleSize(Size client) const;

    // A scroll message has room for 16 bits of the thumb's position only.
    int GetThumbPosition(Axis axis, WORD lowBits) const;

private:
    HWND Bar(Axis axis) const { return axis == Axis::X ? horizontal_ : vertical_; }
    SCROLLINFO GetInfo(Axis axis) const;

    HWND horizontal_ = nullptr;
    HWND vertical_ = nullptr;
};

}  // namespace velk
