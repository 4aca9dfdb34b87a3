// The zoom, and the measures that follow from it alone.
#pragma once

#include <algorithm>

namespace velk {

// The print scale has the same range.
inline constexpr int kSmallestZoom = 1;
inline constexpr int kNormalZoom = 42;  // 100 %
inline constexpr int kLargestZoom = 200;

// Font heights at 100 %. The field font's is also the pitch of the field rows.
inline constexpr int kHeaderFontBase = 20;
inline constexpr int kFieldFontBase = 16;

// One unit of a table's position is `level` pixels; one unit of its size is Scale() pixels.
struct Zoom {
    int level = kNormalZoom;

    // A length given for 100 %, at this zoom.
    constexpr int Of(int pixels) const { return pixels * level / kNormalZoom; }
    constexpr float Of(float pixels) const { return pixels * Factor() / kNormalZoom; }

    constexpr float Factor() const { return static_cast<float>(level); }
    constexpr float Scale() const { return Of(15.F); }
    constexpr float ConnectorUnit() const { return Of(7.5F); }

    constexpr int HeaderFontHeight() const { return Of(kHeaderFontBase); }
    constexpr int FieldFontHeight() const { return Of(kFieldFontBase); }
    constexpr int ThickWidth() const { return std::max(1, level / 20); }
    constexpr int ThinWidth() const { return std::max(1, level / 30); }

    // Below this, a table is an empty box.
    constexpr bool ShowsText() const { return level > 2; }

    // Between a text and its frame, and around a box that is to be repainted.
    constexpr int Margin() const { return level / 10; }

    // Width and height of the ellipse that rounds a table's corners.
    constexpr int CornerSize() const { return level / 2; }
};

}  // namespace velk
