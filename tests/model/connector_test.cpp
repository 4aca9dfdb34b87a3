/*
 * Checks the pixel arithmetic for one association line, step by step, mostly from tables of
 * constants. PlaceAnchor puts an end on a side of its box and fills the Connector with the attach
 * point, the symbol and the stub end; ComputeBendPoint takes the stub ends and sides of both ends;
 * ComputeHitRects needs the stub end and both bends, so it comes last. The Connector carries the
 * results from step to step. Coordinates are whole pixels with y growing downward, so expected
 * values depend on how fractions are cut.
 */
#include <gtest/gtest.h>

#include <tuple>
#include <utility>

#include "model/connector.h"
#include "model/geometry_print.h"

namespace velk::test {
namespace {

using enum Side;

// The cases fix the precedence: a partner to the right gives Right even if it is also above or
// below, above or below beats left, and Left is also what an overlapping box gets. Touching does
// not count as above: a partner whose bottom is 100, the own top, still gives Left.
struct SideCase {
    const char* name;
    Rect partner;
    Side side;
};

// The own box is (100, 100, 200, 200).
constexpr SideCase kSideCases[] = {
    {"LeftAndAbove", {0, 0, 50, 50}, Top},
    {"RightAndAbove", {250, 0, 300, 50}, Right},
    {"RightAndBelow", {250, 250, 300, 300}, Right},
    {"LeftAndBelow", {0, 250, 50, 300}, Bottom},
    {"Above", {120, 0, 180, 50}, Top},
    {"Right", {250, 120, 300, 180}, Right},
    {"Below", {120, 250, 180, 300}, Bottom},
    {"Left", {0, 120, 50, 180}, Left},
    {"Overlapping", {150, 150, 250, 250}, Left},
    {"TouchingTheTopEdge", {120, 50, 180, 100}, Left},
    {"TouchingTheTopEdgeOnTheRight", {250, 50, 300, 100}, Right},
};

TEST(Connector, TheSideFacesThePartnerBox) {
    for (const auto& [name, partner, side] : kSideCases) {
        EXPECT_EQ(ChooseSide({100, 100, 200, 200}, partner), side) << name;
    }
}

struct AnchorCase {
    const char* name;
    Side side;
    // Counted from zero at the left or top corner. Slots are 15 pixels wide at zoom 42, so slot 2
    // of a box at 82 has its middle at 82 + 37.5, cut to 119.
    int slot;
    // Varies the stub length so that neighbouring lines part: at zoom 42 ids 0 and 16 give 22
    // pixels, 13 gives 35 and 7 gives 40. A negative id shortens it, -3 to 15.
    int id;
    int zoom;
    // In diagram units, not pixels; multiplied by the zoom it gives the pixel shift of the box.
    PointF origin;
    // Lines slots up with a grid that starts at the origin instead of with the box. On the right
    // side that moves slot 1 from 62 to 67.
    bool onGrid;
    Point attach;
    // One slot wide and three deep, outward from the box edge: 15 by 45 pixels at zoom 42, 30 by
    // 90 at 84.
    Rect symbolRect;
    // Doubling the zoom takes it from 3 to 7, so a size taken at one zoom cannot simply be scaled
    // to another.
    int symbolSize;
    Point symbol;
    Point stubEnd;
};

// The box is (82, 40, 161, 89) unless the origin moves it, as a layout would.
constexpr AnchorCase kAnchorCases[] = {
    {"TopWithALongStub",
     Top,
     2,
     13,
     42,
     {},
     false,
     {119, 40},
     {111, -5, 126, 40},
     3,
     {119, 29},
     {119, 5}},
    {"TopWithTheShortestStub",
     Top,
     2,
     16,
     42,
     {},
     false,
     {119, 40},
     {111, -5, 126, 40},
     3,
     {119, 29},
     {119, 18}},
    {"Right", Right, 1, 0, 42, {}, false, {161, 62}, {161, 54, 206, 69}, 3, {172, 62}, {183, 62}},
    {"BottomWithANegativeId",
     Bottom,
     0,
     -3,
     42,
     {},
     false,
     {89, 89},
     {81, 89, 96, 134},
     3,
     {89, 100},
     {89, 104}},
    {"Left", Left, 0, 7, 42, {}, false, {82, 47}, {37, 39, 82, 54}, 3, {71, 47}, {42, 47}},
    {"TopAtTwiceTheSize",
     Top,
     1,
     0,
     84,
     {},
     false,
     {127, 40},
     {112, -50, 142, 40},
     7,
     {127, 18},
     {127, -5}},
    {"TopBehindAnOrigin",
     Top,
     2,
     0,
     42,
     {0.25F, 0},
     false,
     {130, 40},
     {122, -5, 137, 40},
     3,
     {130, 29},
     {130, 18}},
    {"TopOnTheGridOfTheOrigin",
     Top,
     2,
     0,
     42,
     {0.25F, 0},
     true,
     {123, 40},
     {115, -5, 130, 40},
     3,
     {123, 29},
     {123, 18}},
    {"RightOnTheGrid",
     Right,
     1,
     0,
     42,
     {},
     true,
     {161, 67},
     {161, 59, 206, 74},
     3,
     {172, 67},
     {183, 67}},
};

TEST(Connector, AnchorsSitInTheMiddleOfTheirSlot) {
    for (const AnchorCase& want : kAnchorCases) {
        // An origin of 0.25 at zoom 42 is 10.5 pixels, and the box moves by 10. The anchor is
        // expected at 130 rather than 119 + 10, because the half pixels of slot and origin add up
        // before they are cut.
        const int shift = Trunc(want.origin.x * static_cast<float>(want.zoom));
        const AnchorFrame frame = {
            {82 + shift, 40, 161 + shift, 89}, {want.zoom}, want.origin, want.onGrid};
        Connector line;
        PlaceAnchor(line, frame, want.side, want.slot, want.id);
        EXPECT_EQ(line.attach, want.attach) << want.name;
        EXPECT_EQ(line.symbolRect, want.symbolRect) << want.name;
        EXPECT_EQ(line.symbolSize, want.symbolSize) << want.name;
        EXPECT_EQ(line.symbol, want.symbol) << want.name;
        EXPECT_EQ(line.stubEnd, want.stubEnd) << want.name;
    }
}

TEST(Connector, DirectionsPointOutwardAndAQuarterTurnClockwise) {
    // With y downward, a clockwise quarter turn makes (x, y) into (-y, x): Top's (0, -1) becomes
    // (1, 0).
    const std::tuple<Side, Point, Point> directions[] = {
        {Top, {0, -1}, {1, 0}},
        {Right, {1, 0}, {0, 1}},
        {Bottom, {0, 1}, {-1, 0}},
        {Left, {-1, 0}, {0, -1}},
    };
    for (const auto& [side, outward, across] : directions) {
        Connector line;
        PlaceAnchor(line, {{0, 0, 100, 100}, {42}, {}, false}, side, 0, 0);
        EXPECT_EQ(std::pair(line.outward, line.across), std::pair(outward, across));
    }
}

// The first call with Right supplies the direction that the second, with a value that names no
// side, has to go on using.
TEST(Connector, AnEndOnNoSideKeepsItsAnchorAndOnlyMovesItsStub) {
    for (const auto side : {Side{0}, Side{5}, Side{-1}, Side{32767}}) {
        Connector line;
        PlaceAnchor(line, {{0, 0, 100, 100}, {42}, {}, false}, Right, 0, 0);
        // Differs from the computed (100, 7), so an anchor that was placed again would show.
        line.attach = {7, 9};
        PlaceAnchor(line, {{0, 0, 100, 100}, {42}, {}, false}, side, 3, 13);
        EXPECT_EQ(line.attach, Point(7, 9));
        // Still the rectangle of the first call. Half a slot around 7 gives -0.5 and 14.5, which
        // become 0 and 14.
        EXPECT_EQ(line.symbolRect, Rect(100, 0, 145, 14));
        // The symbol and the stub do follow the changed anchor, still to the right: 7 + 11 = 18,
        // and 7 + 35 = 42 for id 13.
        EXPECT_EQ(line.symbol, Point(18, 9));
        EXPECT_EQ(line.stubEnd, Point(42, 9));
    }
}

// Equal sides bend at the stub that reaches farther out: Top with partner stub (200, 50) gives
// (100, 50). Sides at right angles share one corner. Opposite sides turn halfway: Top to Bottom
// with (200, 40) gives y = (100 + 40) / 2 = 70, but if the partner lies behind, the halfway line
// runs the other way, as in (150, 100) for (201, 160).
struct BendCase {
    const char* name;
    Side side;
    Side partnerSide;
    Point partnerStub;  // the own stub ends at (100, 100)
    Point bend;
};

// Each pair of sides once where its condition holds and once where it does not.
constexpr BendCase kBendCases[] = {
    {"TopTopBelow", Top, Top, {200, 150}, {200, 100}},
    {"TopTopAbove", Top, Top, {200, 50}, {100, 50}},
    {"TopTopLevel", Top, Top, {200, 100}, {100, 100}},
    {"TopRightUpLeft", Top, Right, {50, 50}, {100, 50}},
    {"TopRightUpRight", Top, Right, {150, 50}, {150, 100}},
    {"TopBottomAbove", Top, Bottom, {200, 40}, {100, 70}},
    {"TopBottomBelow", Top, Bottom, {201, 160}, {150, 100}},
    {"TopLeftUpRight", Top, Left, {150, 50}, {100, 50}},
    {"TopLeftUpLeft", Top, Left, {50, 50}, {50, 100}},
    {"RightTopDownRight", Right, Top, {150, 150}, {150, 100}},
    {"RightTopUpRight", Right, Top, {150, 50}, {100, 50}},
    {"RightRightBehind", Right, Right, {50, 150}, {100, 150}},
    {"RightRightAhead", Right, Right, {150, 150}, {150, 100}},
    {"RightRightLevel", Right, Right, {100, 150}, {100, 100}},
    {"RightBottomUpRight", Right, Bottom, {150, 50}, {150, 100}},
    {"RightBottomUpLeft", Right, Bottom, {50, 50}, {100, 50}},
    {"RightLeftAhead", Right, Left, {201, 160}, {150, 100}},
    {"RightLeftBehind", Right, Left, {-7, 160}, {100, 130}},
    {"BottomTopBelow", Bottom, Top, {200, 161}, {100, 130}},
    {"BottomTopAbove", Bottom, Top, {-7, 40}, {46, 100}},
    {"BottomRightDownLeft", Bottom, Right, {50, 150}, {100, 150}},
    {"BottomRightUpLeft", Bottom, Right, {50, 50}, {50, 100}},
    {"BottomBottomBelow", Bottom, Bottom, {200, 150}, {100, 150}},
    {"BottomBottomAbove", Bottom, Bottom, {200, 50}, {200, 100}},
    {"BottomBottomLevel", Bottom, Bottom, {200, 100}, {200, 100}},
    {"BottomLeftDownRight", Bottom, Left, {150, 150}, {100, 150}},
    {"BottomLeftUpRight", Bottom, Left, {150, 50}, {150, 100}},
    {"LeftTopDownLeft", Left, Top, {50, 150}, {50, 100}},
    {"LeftTopDownRight", Left, Top, {150, 150}, {100, 150}},
    {"LeftRightAhead", Left, Right, {-7, 160}, {46, 100}},
    {"LeftRightBehind", Left, Right, {200, 161}, {100, 130}},
    {"LeftBottomUpLeft", Left, Bottom, {50, 50}, {50, 100}},
    {"LeftBottomDownLeft", Left, Bottom, {50, 150}, {100, 150}},
    {"LeftLeftAhead", Left, Left, {50, 150}, {50, 100}},
    {"LeftLeftBehind", Left, Left, {150, 150}, {100, 150}},
    {"LeftLeftLevel", Left, Left, {100, 150}, {100, 150}},
};

TEST(Connector, TheBendFollowsBothSides) {
    for (const auto& [name, side, partnerSide, partnerStub, bend] : kBendCases) {
        EXPECT_EQ(ComputeBendPoint(side, {100, 100}, partnerSide, partnerStub), bend) << name;
    }
}

// An L turns once at a point that both ends share, a Z at a middle line that both reach.
TEST(Connector, BothEndsOfALineMeet) {
    for (const auto& [name, side, partnerSide, partnerStub, bend] : kBendCases) {
        // The same case seen from the partner, with both sides and stubs swapped. For
        // TopBottomAbove the bends are (100, 70) and (200, 70), which share the middle line y =
        // 70.
        const Point other = ComputeBendPoint(partnerSide, partnerStub, side, {100, 100});
        EXPECT_TRUE(other.x == bend.x || other.y == bend.y) << name;
        // Only sides at right angles must agree on the exact point. Equal sides at the same level
        // do not: TopTopLevel gives (100, 100) from one end and (200, 100) from the other.
        if (IsTopOrBottom(side) != IsTopOrBottom(partnerSide)) {
            EXPECT_EQ(other, bend) << name;
        }
    }
}

// Left of and above the window as in sight: a move of the view by whole pixels moves the ends and
// bends of a table's lines by as many, so that they need not be laid out again.
TEST(Connector, EndsAndBendsMoveWithTheViewAcrossItsEdges) {
    // Half of -7 is -3.5 and must round down to -4. Cutting toward zero would give -3, and a line
    // would shift by a pixel against its boxes on crossing the view's edge.
    EXPECT_EQ(ComputeBendPoint(Left, {0, 100}, Right, {-7, 160}), Point(-4, 100));
    EXPECT_EQ(ComputeBendPoint(Right, {300, 100}, Left, {500, 160}), Point(400, 100));
    // By whole units, from an origin of whole pixels, so that origin and boxes move together
    // exactly, and the slots lie half a pixel off the pixels.
    const PointF origin = {0.5F, 1.5F};
    for (const bool onGrid : {false, true}) {
        for (const Side side : {Top, Right, Bottom, Left}) {
            Connector inSight;
            PlaceAnchor(inSight, {{40, 30, 240, 180}, {42}, origin, onGrid}, side, 2, 5);
            // Far enough to cross the edges: -7 units are -294 pixels, which takes the box's right
            // edge from 240 to -54.
            for (const Point units : {Point{-7, 0}, {0, -7}, {-24, -23}}) {
                const Point by = units * 42;
                const Rect box = {40 + by.x, 30 + by.y, 240 + by.x, 180 + by.y};
                // Box and origin must describe the same move, one in pixels and the other in
                // units, or the anchors on the grid would not keep their place on the box.
                const PointF moved = {origin.x + static_cast<float>(units.x),
                                      origin.y + static_cast<float>(units.y)};
                Connector beyond;
                PlaceAnchor(beyond, {box, {42}, moved, onGrid}, side, 2, 5);
                EXPECT_EQ(beyond.attach, inSight.attach + by) << onGrid << " " << by.x;
                EXPECT_EQ(beyond.stubEnd, inSight.stubEnd + by) << onGrid << " " << by.x;
            }
        }
    }
}

// The stub rectangle spans stub end to bend, the middle one the own bend to the partner's bend,
// passed as the second argument. The stub end lies below the bend here, so the corners have to be
// put in order before the tolerance of 3 pixels widens them.
TEST(Connector, HitRectanglesCoverEachSegmentWithATolerance) {
    Connector line;
    line.stubEnd = {100, 50};
    line.bend = {100, 10};
    ComputeHitRects(line, {300, 10}, {42});
    EXPECT_EQ(line.stubRect, Rect(97, 7, 103, 53));
    EXPECT_EQ(line.middleRect, Rect(97, 7, 303, 13));

    // With both bends at one point the middle segment has no length, yet the tolerance leaves a
    // square of 6 pixels to hit.
    ComputeHitRects(line, line.bend, {42});
    EXPECT_EQ(line.middleRect, Rect(97, 7, 103, 13));
    // The tolerance shrinks with the zoom, from 3 pixels at 42 to 1 at 14.
    ComputeHitRects(line, line.bend, {14});
    EXPECT_EQ(line.middleRect, Rect(99, 9, 101, 11));
}

TEST(Connector, SnappingRoundsHalfWaysAwayFromZero) {
    // In steps of 5 the change lies at 17.5: 17 is 2 above 15, and 18 is 2 below 20.
    EXPECT_EQ(SnapToGrid(17, 5), 15);
    EXPECT_EQ(SnapToGrid(18, 5), 20);
    EXPECT_EQ(SnapToGrid(-18, 5), -15);
}

}  // namespace
}  // namespace velk::test
