#include "model/connector.h"

#include <cmath>

namespace velk {
namespace {

constexpr Point Outward(Side side) {
    switch (side) {
        case Side::Top: return {0, -1};
        case Side::Right: return {1, 0};
        case Side::Bottom: return {0, 1};
        case Side::Left: return {-1, 0};
    }
    return {};
}

// Positive when the point lies further out than the stub end of that side.
int Ahead(Side side, Point stubEnd, Point point) {
    const Point outward = Outward(side);
    return (point.x - stubEnd.x) * outward.x + (point.y - stubEnd.y) * outward.y;
}

int Shifted(int coordinate, float by) {
    return Trunc(static_cast<float>(coordinate) + by);
}

// Rounded down rather than toward zero: an end lies at the same place on its box wherever the view
// puts the box, in sight or left of and above it, where alone the two differ.
int Down(float value) {
    return Trunc(std::floor(value));
}

// The grid starts at the diagram's origin, so both work on pixels counted from there.
int OnEdge(int edge, float origin) {
    return Down(static_cast<float>(edge - Trunc(origin)) + origin);
}

int InSlot(int corner, float origin, int slot, const AnchorFrame& frame) {
    const float scale = frame.zoom.Scale();
    int start = corner - Trunc(origin) + Trunc(static_cast<float>(slot) * scale);
    if (frame.onGrid) start = Trunc(SnapToGrid(static_cast<float>(start), scale));
    return Down(static_cast<float>(start) + origin + scale / 2);
}

Point AttachPoint(const AnchorFrame& frame, Side side, int slot) {
    const Rect& box = frame.box;
    const float x = frame.zoom.Factor() * frame.origin.x;
    const float y = frame.zoom.Factor() * frame.origin.y;
    if (IsTopOrBottom(side)) {
        return {InSlot(box.left, x, slot, frame),
                OnEdge(side == Side::Top ? box.top : box.bottom, y)};
    }
    return {OnEdge(side == Side::Left ? box.left : box.right, x), InSlot(box.top, y, slot, frame)};
}

Rect SymbolRect(Point attach, Side side, float unit) {
    const auto [x, y] = attach;
    const Point outward = Outward(side);
    const float reach = 6 * unit * static_cast<float>(outward.x + outward.y);
    if (IsTopOrBottom(side)) {
        return Rect::Spanning({Shifted(x, -unit), y}, {Shifted(x, unit), Shifted(y, reach)});
    }
    return Rect::Spanning({x, Shifted(y, -unit)}, {Shifted(x, reach), Shifted(y, unit)});
}

// Halfway, rounded down as well, so that a line bends at the same place between its ends.
int Halfway(int from, int to) {
    const int sum = from + to;
    return sum >= 0 ? sum / 2 : -((1 - sum) / 2);
}

}  // namespace

Side ChooseSide(const Rect& own, const Rect& partner) {
    if (partner.left > own.right) return Side::Right;
    if (partner.bottom < own.top) return Side::Top;
    if (partner.top > own.bottom) return Side::Bottom;
    return Side::Left;
}

float SnapToGrid(float value, float grid) {
    return grid * std::trunc(value / grid + 0.5F);
}

void PlaceAnchor(Connector& connector, const AnchorFrame& frame, Side side, int slot,
                 ElementId id) {
    const float unit = frame.zoom.ConnectorUnit();
    if (IsValid(side)) {
        connector.attach = AttachPoint(frame, side, slot);
        connector.outward = Outward(side);
        connector.across = {-connector.outward.y, connector.outward.x};
        const Rect symbols = connector.symbolRect = SymbolRect(connector.attach, side, unit);
        connector.symbolSize = (IsTopOrBottom(side) ? symbols.Width() : symbols.Height()) / 4;
    }
    const float stubLength = 3 * unit + static_cast<float>(id.value % 8) * unit / 3;
    connector.symbol = connector.attach + connector.outward * Trunc(1.5F * unit);
    connector.stubEnd = connector.attach + connector.outward * Trunc(stubLength);
}

Point ComputeBendPoint(Side side, Point stubEnd, Side partnerSide, Point partnerStubEnd) {
    const bool parallel = IsTopOrBottom(side) == IsTopOrBottom(partnerSide);
    const int ahead = Ahead(side, stubEnd, partnerStubEnd);

    Point goal = partnerStubEnd;
    bool onward = ahead > 0;
    if (side == partnerSide) {
        if (ahead == 0) onward = side == Side::Top || side == Side::Right;
    } else if (parallel) {
        goal = {Halfway(stubEnd.x, goal.x), Halfway(stubEnd.y, goal.y)};
    } else {
        onward = onward && Ahead(partnerSide, partnerStubEnd, stubEnd) > 0;
    }
    // The line goes on in the stub's direction, or else turns aside at once.
    const bool vertical = IsTopOrBottom(side) == onward;
    return vertical ? Point{stubEnd.x, goal.y} : Point{goal.x, stubEnd.y};
}

void ComputeHitRects(Connector& connector, Point partnerBend, Zoom zoom) {
    const int tolerance = zoom.level / 15 + 1;
    connector.stubRect = Rect::Spanning(connector.stubEnd, connector.bend).Inflated(tolerance);
    connector.middleRect = Rect::Spanning(connector.bend, partnerBend).Inflated(tolerance);
}

}  // namespace velk
