/*
 * Chooses the rectangle for a label from the shape of its line. PlaceLabelBox first sorts the two
 * ends from left to right, then hands them to one function each for a straight line, a single
 * bend, a horizontal middle leg and a vertical middle leg. Each of these picks an anchor point and
 * a Quadrant to grow into, and has Boxes build the Label. Where the full text is too wide, some
 * fall back on the short form, and a box beside a stub end is the last resort for bent lines.
 */
#include "model/label.h"

#include <optional>

namespace velk {
namespace {

// Stands for a gap that no table bounds, so the tests below let a box of whatever size pass.
constexpr int kNoLimit = -1;

// The directions in which a box grows from its anchor.
struct Quadrant {
    bool right;
    bool down;

    constexpr Quadrant Opposite() const { return {!right, !down}; }
};

constexpr Quadrant kRightDown{true, true};
constexpr Quadrant kRightUp{true, false};
constexpr Quadrant kLeftDown{false, true};
constexpr Quadrant kLeftUp{false, false};

// The boxes that one label can have.
struct Boxes {
    // The margins grow with the zoom: at level 100 a text 80 wide gets a box 130 wide, and 20 is
    // added to the height of the lines.
    Boxes(const LabelText& text, Zoom zoom)
        : width(Trunc(text.fullWidth) + zoom.level / 2),
          shortWidth(Trunc(text.shortWidth) + zoom.level / 2),
          height(Trunc(1.0 * kFieldFontBase * text.lines * zoom.level / kNormalZoom) +
                 2 * zoom.level / 10),
          hasShortForm(text.shortWidth >= 1) {}

    Label Full(Point anchor, Quadrant grows) const { return Grow(anchor, grows, width, false); }
    Label Short(Point anchor, Quadrant grows) const {
        return Grow(anchor, grows, shortWidth, true);
    }
    // Short names, but the box keeps the width of the full text.
    Label ShortInFullBox(Point anchor, Quadrant grows) const {
        return Grow(anchor, grows, width, true);
    }

    // The anchor is the corner that stays put. With anchor (100, 50), kLeftUp, width 40 and height
    // 20, the box spans (60, 30) to (100, 50).
    Label Grow(Point anchor, Quadrant grows, int by, bool shortNames) const {
        const Point corner = anchor + Point{grows.right ? by : -by, grows.down ? height : -height};
        return {Rect::Spanning(anchor, corner), grows.right, grows.down, shortNames};
    }

    int width;
    int shortWidth;
    int height;
    bool hasShortForm;
};

// In all that follows, `l` is the end whose stub ends further left and `r` the other.

Label OnStraightLine(const LabelEnd& l, const LabelEnd& r, const Boxes& boxes) {
    const Point from = l.stubEnd;
    const Point to = r.stubEnd;
    if (from.x == to.x) {
        // Centred on the height of a vertical line: from 100 to 200 with a box 20 high, the top is
        // 140. A box taller than the line overhangs it at both ends.
        const Rect line = Rect::Spanning(from, to);
        return boxes.Full({from.x, line.top + (line.Height() - boxes.height) / 2}, kRightDown);
    }
    const int gap = to.x - from.x;
    // Without a short form the full box is used even when too wide, and overhangs both stub ends
    // evenly: gap 60 and width 100 start it 20 to the left.
    if (gap >= boxes.width || !boxes.hasShortForm) {
        return boxes.Full({from.x + (gap - boxes.width) / 2, from.y}, kRightUp);
    }
    // Centred by the short width, because the text is aligned to the left of the wider box. With
    // gap 60, short width 40 and full width 100, the text starts 10 into the gap while the box
    // runs 50 past its end.
    return boxes.ShortInFullBox({from.x + (gap - boxes.shortWidth) / 2, from.y}, kRightUp);
}

// The inner side of the one bend of an L-shaped line, and the ways out when it is too tight.
struct Corner {
    Quadrant inside;
    int gapH;  // free room from the bend to a table in the way
    int gapV;
    int roomV;  // between the two tables
    int slidX;  // the box slid along the horizontal leg, up to a table's edge
    bool canSlideX;
    int slidY;  // and along the vertical leg
    bool canSlideY;
    Point outside;  // beside a stub end, when nothing else fits
    // Lets the short form slide even where canSlideX or canSlideY is false.
    bool shortAlwaysSlides = false;
};

// A table limits the box only when the line leaves it by one of the two given sides; otherwise it
// does not reach into the inner side of the bend.
int GapIf(Side side, Side one, Side other, int gap) {
    return side == one || side == other ? gap : kNoLimit;
}

Corner UpperLeftCorner(const LabelEnd& l, const LabelEnd& r) {
    // The bend lies above l and to the left of r. If r's stub leaves by the bottom, r's table
    // stands above the stub end, so the outside box, which grows left and up, starts at the
    // table's left edge instead. The other three corners are mirror images of this.
    return {.inside = kRightDown,
            .gapH = GapIf(r.side, Side::Top, Side::Left, r.table.left - l.bend.x),
            .gapV = GapIf(l.side, Side::Top, Side::Left, l.table.top - l.bend.y),
            .roomV = l.table.top - r.table.bottom,
            .slidX = l.table.right,
            .canSlideX = l.table.right < r.stubEnd.x,
            .slidY = r.table.bottom,
            .canSlideY = r.table.bottom < l.stubEnd.y,
            .outside = {r.side == Side::Bottom ? r.table.left : r.stubEnd.x, r.stubEnd.y},
            .shortAlwaysSlides = true};
}

Corner UpperRightCorner(const LabelEnd& l, const LabelEnd& r) {
    return {.inside = kLeftDown,
            .gapH = GapIf(l.side, Side::Top, Side::Right, l.bend.x - l.table.right),
            .gapV = GapIf(r.side, Side::Top, Side::Right, r.table.top - l.bend.y),
            .roomV = r.table.top - l.table.bottom,
            .slidX = r.table.left,
            .canSlideX = l.stubEnd.x < r.table.left,
            .slidY = l.table.bottom,
            .canSlideY = l.table.bottom < r.stubEnd.y,
            .outside = {l.side == Side::Bottom ? l.table.right : l.stubEnd.x, l.stubEnd.y}};
}

Corner LowerRightCorner(const LabelEnd& l, const LabelEnd& r) {
    return {.inside = kLeftUp,
            .gapH = GapIf(l.side, Side::Right, Side::Bottom, l.bend.x - l.table.right),
            .gapV = GapIf(r.side, Side::Right, Side::Bottom, l.bend.y - r.table.bottom),
            .roomV = l.table.top - r.table.bottom,
            .slidX = r.table.left,
            .canSlideX = l.stubEnd.x < r.table.left,
            .slidY = l.table.top,
            .canSlideY = r.stubEnd.y < l.table.top,
            .outside = {l.side == Side::Top ? l.table.right : l.stubEnd.x, l.stubEnd.y}};
}

Corner LowerLeftCorner(const LabelEnd& l, const LabelEnd& r) {
    return {.inside = kRightUp,
            .gapH = GapIf(r.side, Side::Bottom, Side::Left, r.table.left - l.bend.x),
            .gapV = GapIf(l.side, Side::Bottom, Side::Left, l.bend.y - l.table.bottom),
            .roomV = r.table.top - l.table.bottom,
            .slidX = l.table.right,
            .canSlideX = l.table.right < r.stubEnd.x,
            .slidY = r.table.top,
            .canSlideY = l.stubEnd.y < r.table.top,
            .outside = {r.side == Side::Top ? r.table.left : r.stubEnd.x, r.stubEnd.y}};
}

Corner CornerOf(const LabelEnd& l, const LabelEnd& r) {
    // With l at (0, 100), r at (50, 20) and the bend at (0, 20), the line starts vertically and r
    // is higher: the upper left corner. The y values differ here, since straight lines were dealt
    // with before.
    const bool startsVertically = l.stubEnd.x == l.bend.x;
    if (r.stubEnd.y < l.stubEnd.y) {
        return startsVertically ? UpperLeftCorner(l, r) : LowerRightCorner(l, r);
    }
    return startsVertically ? LowerLeftCorner(l, r) : UpperRightCorner(l, r);
}

bool Fits(int gap, int length) {
    return gap == kNoLimit || gap >= length;
}

bool FitsBetweenTables(int gap, int length, int room) {
    // A slid box stands between the facing edges of the tables, so it also has to be smaller than
    // the room there, unless no table limits it.
    return gap == kNoLimit || (gap >= length && length < room);
}

std::optional<Point> AnchorInCorner(const Corner& corner, Point bend, int roomH, Size box,
                                    bool alwaysSlides) {
    // At the bend the box must clear both tables at once.
    if (Fits(corner.gapH, box.width) && Fits(corner.gapV, box.height)) return bend;
    // Sliding along one leg takes the box past the table that limits the other direction, so only
    // the gap along this leg is still tested. The horizontal leg is tried before the vertical one.
    if (FitsBetweenTables(corner.gapH, box.width, roomH) && (corner.canSlideX || alwaysSlides)) {
        return Point{corner.slidX, bend.y};
    }
    if (FitsBetweenTables(corner.gapV, box.height, corner.roomV) &&
        (corner.canSlideY || alwaysSlides)) {
        return Point{bend.x, corner.slidY};
    }
    return std::nullopt;
}

Label InCorner(const LabelEnd& l, const LabelEnd& r, const Boxes& boxes) {
    const Corner corner = CornerOf(l, r);
    const auto anchorFor = [&](int width, bool alwaysSlides) {
        const int roomH = r.table.left - l.table.right;
        return AnchorInCorner(corner, l.bend, roomH, {width, boxes.height}, alwaysSlides);
    };
    if (const auto anchor = anchorFor(boxes.width, false))
        return boxes.Full(*anchor, corner.inside);
    // The hasShortForm test is needed because a missing short form still has a width, that of the
    // margin alone, which would fit almost anywhere.
    if (const auto anchor = anchorFor(boxes.shortWidth, corner.shortAlwaysSlides);
        anchor && boxes.hasShortForm) {
        return boxes.Short(*anchor, corner.inside);
    }
    return boxes.Full(corner.outside, corner.inside.Opposite());
}

Label OnHorizontalMiddle(const LabelEnd& l, const LabelEnd& r, const Boxes& boxes) {
    if (r.stubEnd.y < l.stubEnd.y) {
        // The box sits on the middle leg beneath the higher table, if the space under that table
        // is high enough: bottom edge 100, leg at 130 and height 20 fit.
        if (r.bend.y - r.table.bottom >= boxes.height) return boxes.Full(r.bend, kLeftUp);
        if (l.stubEnd.x >= r.table.left) return boxes.Full(r.stubEnd, kRightDown);
        // Beside the table the box may rise past its bottom edge. This needs a stretch of the leg
        // to the left of the table, which the line before has made sure of.
        return boxes.Full({r.table.left, r.bend.y}, kLeftUp);
    }
    // The same three steps mirrored, with l as the higher end.
    if (l.bend.y - l.table.bottom >= boxes.height) return boxes.Full(l.bend, kRightUp);
    if (l.table.right >= r.stubEnd.x) return boxes.Full(l.stubEnd, kLeftDown);
    return boxes.Full({l.table.right, l.bend.y}, kRightUp);
}

Label OnVerticalMiddle(const LabelEnd& l, const LabelEnd& r, const Boxes& boxes) {
    const bool rises = r.stubEnd.y < l.stubEnd.y;
    const Quadrant inside = rises ? kRightDown : kRightUp;
    const int gap = r.table.left - r.bend.x;
    if (gap >= boxes.width) return boxes.Full(r.bend, inside);

    // When the middle leg runs on past r's table, the box can start level with the table's near
    // edge and extend beneath or above it, so its width no longer matters.
    const bool passesTable = rises ? r.table.bottom < l.stubEnd.y : l.stubEnd.y < r.table.top;
    if (passesTable) return boxes.Full({r.bend.x, rises ? r.table.bottom : r.table.top}, inside);
    // With gap 60, full width 100 and short width 40, the short names still fit at the bend; with
    // gap 30 the full box goes to the other side of the stub end.
    if (!boxes.hasShortForm || gap < boxes.shortWidth) {
        return boxes.Full(r.stubEnd, inside.Opposite());
    }
    return rises ? boxes.Short(r.bend, inside) : boxes.ShortInFullBox(r.bend, inside);
}

}  // namespace

Label PlaceLabelBox(const LabelEnd& one, const LabelEnd& other, const LabelText& text, Zoom zoom) {
    // Sorting makes the result independent of the order of the arguments. When both x are equal
    // the line is vertical, and OnStraightLine treats its ends alike.
    const bool inOrder = one.stubEnd.x < other.stubEnd.x;
    const LabelEnd& l = inOrder ? one : other;
    const LabelEnd& r = inOrder ? other : one;
    const Boxes boxes(text, zoom);

    // Has to come first: the functions for bent lines rely on stub ends that differ in both x and
    // y.
    if (l.stubEnd.x == r.stubEnd.x || l.stubEnd.y == r.stubEnd.y)
        return OnStraightLine(l, r, boxes);
    // One shared bend makes an L; two vertical outer legs mean a horizontal middle, and what
    // remains has a vertical one.
    if (l.bend == r.bend) return InCorner(l, r, boxes);
    if (l.stubEnd.x == l.bend.x && r.stubEnd.x == r.bend.x) return OnHorizontalMiddle(l, r, boxes);
    return OnVerticalMiddle(l, r, boxes);
}

Label PlaceCountBox(Point tip, int textWidth, Zoom zoom) {
    // The short width stays 0 and the line count 1, so the count gets a box one line high.
    return Boxes({.fullWidth = textWidth}, zoom).Full(tip, kRightDown);
}

}  // namespace velk
