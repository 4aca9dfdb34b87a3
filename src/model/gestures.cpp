/*
 * Applies the user's drags, drops and lasso selections to tables and association ends, turning
 * device pixels into position units or slots. PrepareDrag has to run before a drag, because the
 * steps add up in dragPosition and the snapped position is derived from that. For an end, BerthAt
 * finds the place, MoveEnd takes it and SettleEnd clears it of other ends.
 */
#include "model/gestures.h"

#include <algorithm>
#include <vector>

#include "model/viewport.h"

namespace velk {
namespace {

constexpr float PointF::*Coordinate(Axis axis) {
    return axis == Axis::X ? &PointF::x : &PointF::y;
}

// At every step, since an export in the middle of a drag resets the status.
void MarkMoved(tabelle& table) {
    MarkChanged(table.status);
    table.SetLayoutDirty();
}

void DragAlong(tabelle& table, Axis axis, int pixels, bool onGrid) {
    const Zoom zoom = table.GetDocument().GetZoom();
    const float units = static_cast<float>(pixels) / zoom.Factor();
    // The free position collects the unsnapped steps, so that movements smaller than the grid are
    // not lost to rounding. At factor 2, 10 pixels add 5 units.
    const float free = table.dragPosition.*Coordinate(axis) += units;
    float& position = table.position.*Coordinate(axis);
    position = onGrid ? SnapLength(zoom.Factor() * free, zoom) / zoom.Factor() : position + units;
}

Side SideAt(const Rect& box, Point point) {
    // The order of the tests decides the corners. For a box from (0, 0) to (100, 50), (120, 80) is
    // Right, (120, -5) is Top and (-1, 80) is Left; a point inside, such as (40, 20), gives Top.
    if (point.x > box.right && point.y > box.top) return Side::Right;
    if (point.x <= box.left) return Side::Left;
    return point.y > box.bottom ? Side::Bottom : Side::Top;
}

int NearestSlot(int pixels, float length, Zoom zoom) {
    const int slot = Trunc(static_cast<float>(pixels) / zoom.Scale() + 0.5F);
    // At 10 pixels a slot, 26 pixels round to slot 3, but a length of 2.8 holds it at 2.
    return std::max(0, std::min(slot, Trunc(length)));
}

// Each end pushed on clears its new slot in turn. With the placed end at 2 and others at 2, 3 and
// 5, the others end at 3, 4 and 5.
bool PushAside(const assoziation& placed) {
    bool pushed = false;
    for (assoziation& other : placed.GetTable().GetEnds()) {
        if (&other == &placed || other.side != placed.side || other.slot != placed.slot) continue;
        pushed = MoveEnd(other, {other.side, other.slot + 1});
        PushAside(other);
    }
    return pushed;
}

bool Encloses(const Rect& lasso, const Rect& rect) {
    return lasso.Contains(rect.TopLeft()) && lasso.Contains(rect.BottomRight());
}

}  // namespace

void PrepareDrag(const erdmodell& document) {
    for (tabelle& table : document.GetTables()) table.dragPosition = table.position;
}

void DragTable(tabelle& table, Point pixels, bool onGrid) {
    DragAlong(table, Axis::X, pixels.x, onGrid);
    DragAlong(table, Axis::Y, pixels.y, onGrid);
    if (onGrid) table.onGrid = true;
    MarkMoved(table);
}

void HoldTableInView(tabelle& table, Axis axis, int pixels, bool onGrid) {
    DragAlong(table, axis, -pixels, false);
    if (onGrid) {
        const Zoom zoom = table.GetDocument().GetZoom();
        const float origin = table.GetDocument().origin.*Coordinate(axis);
        const float free = zoom.Factor() * table.dragPosition.*Coordinate(axis);
        table.position.*Coordinate(axis) = SnapCoordinate(free, origin, zoom) / zoom.Factor();
    }
    MarkMoved(table);
}

void DropSelectedTables(const erdmodell& document) {
    const std::vector<tabelle*> tables = document.GetSelectedTables();
    PointF shift;
    // One shift serves all selected tables, which keeps their arrangement. With the origin at 0,
    // tables at x -3 and 5 move to 0 and 8.
    for (const tabelle* table : tables) {
        const auto [x, y] = table->position;
        if (x < document.origin.x) shift.x = std::max(shift.x, -x);
        if (y < document.origin.y) shift.y = std::max(shift.y, -y);
    }
    if (shift == PointF{}) return;
    for (tabelle* table : tables) {
        table->position = {table->position.x + shift.x, table->position.y + shift.y};
        MarkMoved(*table);
    }
}

Berth BerthAt(const tabelle& table, Point point) {
    const Zoom zoom = table.GetDocument().GetZoom();
    const Side side = SideAt(table.GetRect(), point);
    const Point offset = point - table.GetRect().TopLeft();
    return {side, IsTopOrBottom(side) ? NearestSlot(offset.x, table.size.width, zoom)
                                      : NearestSlot(offset.y, table.size.height, zoom)};
}

bool MoveEnd(assoziation& end, Berth berth) {
    if (berth == Berth{end.side, end.slot}) return false;
    end.side = berth.side;
    end.slot = berth.slot;
    MarkChanged(end.status);
    return true;
}

// The size must be taken before the end is moved. The result tells whether other ends or the
// table's size changed.
bool SettleEnd(assoziation& end, SizeF sizeBefore) {
    const bool pushed = PushAside(end);
    tabelle& table = end.GetTable();
    table.CalcLayout();
    if (table.size == sizeBefore) return pushed;
    MarkChanged(table.status);
    return true;
}

void SelectInside(erdmodell& document, const Rect& lasso) {
    std::vector<tabelle*> caught;
    for (tabelle& table : document.GetTables()) {
        // Only collected here, since BringToFront reorders the very list that this loop walks.
        if (Encloses(lasso, table.GetRect())) caught.push_back(&table);
        for (assoziation& end : table.GetEnds()) {
            if (Encloses(lasso, end.GetConnector().symbolRect)) end.Select();
        }
    }
    // They are taken from the top down, so that the lowest of them ends up on top.
    std::ranges::reverse(caught);
    document.BringToFront(caught);
}

}  // namespace velk
