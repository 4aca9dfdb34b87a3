// Where the line of an association runs, as functions of plain numbers.
#pragma once

#include <cstdint>

#include "model/element.h"
#include "model/geometry.h"
#include "model/zoom.h"

namespace velk {

// The container may load any other number. It is kept, and such an end is attached nowhere.
enum class Side : std::int16_t { Top = 1, Right = 2, Bottom = 3, Left = 4 };

constexpr bool IsValid(Side side) {
    return side >= Side::Top && side <= Side::Left;
}

// Slots on these sides count along the box's width; on the others, along its height.
constexpr bool IsTopOrBottom(Side side) {
    return side == Side::Top || side == Side::Bottom;
}

// Two sides that face away from each other, such as a top and a bottom.
constexpr bool AreOpposite(Side one, Side other) {
    return IsValid(one) && IsValid(other) && one != other &&
           IsTopOrBottom(one) == IsTopOrBottom(other);
}

constexpr bool IsLeftOrRight(Side side) {
    return side == Side::Left || side == Side::Right;
}

// One end's half of the line, from its table outward:
//
//     attach -- symbol -- stubEnd -- bend -- (the partner's bend)
struct Connector {
    Point attach;
    Point symbol;  // where the cross bar, the circle and the crow's foot meet the line
    Point stubEnd;
    Point bend;
    Point outward;  // a unit vector away from the box
    Point across;   // the same, a quarter turn clockwise
    int symbolSize = 0;
    Rect symbolRect;
    Rect stubRect;
    Rect middleRect;
};

// The box that ends are attached to, in the present view.
struct AnchorFrame {
    Rect box;
    Zoom zoom;
    PointF origin;
    bool onGrid = false;
};

// The side on which a new end leaves its own box for the partner's.
Side ChooseSide(const Rect& own, const Rect& partner);

float SnapToGrid(float value, float grid);

// Everything up to the stub end. Its length follows the id, so that neighbours bend apart.
void PlaceAnchor(Connector& connector, const AnchorFrame& frame, Side side, int slot, ElementId id);

// Both ends turn at one point, or each at the middle line between them.
Point ComputeBendPoint(Side side, Point stubEnd, Side partnerSide, Point partnerStubEnd);

void ComputeHitRects(Connector& connector, Point partnerBend, Zoom zoom);

}  // namespace velk
