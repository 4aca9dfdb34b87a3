// What each gesture does while the pointer moves or the diagram scrolls under it.
#include "control/velk_ctrl.h"
#include "model/gestures.h"

namespace velk {

void Pointer::OnMouseMove(UINT keys, Point point) {
    mouse_.Update(point);
    // Windows repeats the last movement when it sees fit, and that must not turn a click into a
    // drag.
    const bool rests = point == mouse_.GetPrevious() && !control_.IsBeyondEdge(point);
    // Beyond the edge a repeated point still counts, so that the diagram scrolls on under a
    // pointer held still. With no button down it passes too, and merely renews the cursor.
    if (rests && (mouse_.IsPressed() || (keys & MK_RBUTTON))) return;

    if (mouse_.IsPressOnBackground()) {
        // Letting go of Ctrl turns a lasso into panning halfway, and this wipes the lasso off the
        // screen.
        ShapeBand(RubberBand::Shape::None, point);
        // The origin moves against the pointer. From (100, 80) to (110, 80) the difference is
        // (-10, 0), so the picture follows the hand to the right.
        control_.ScrollBy(mouse_.GetPrevious() - point);
    } else {
        ShowHoverCursor(point);
        ContinueGesture(point);
    }
}

void Pointer::ContinueGesture(Point point) {
    using enum RubberBand::Shape;
    switch (gesture_.kind) {
        case Kind::DragTables: return DragTables(point);
        case Kind::Resize: return ResizeTable(point);
        case Kind::MoveEnd: return DragEnd(point);
        case Kind::DrawAssociation: return StretchBand(Line, point);
        case Kind::DragPageLine: return DragPageLine(point);
        case Kind::None:
            if (mouse_.IsCtrlPressOnBackground()) StretchBand(Lasso, point);
    }
}

// The associations of the selected tables are hidden from here on.
void Pointer::BeginDraggingTables() {
    // The whole window is repainted only at the first step of a drag; the later steps find the
    // flag set.
    if (!std::exchange(gesture_.draggingTables, true)) control_.InvalidateOCX();
}

void Pointer::DragTables(Point point) {
    BeginDraggingTables();
    control_.SetModifiedFlag();
    // A pointer resting beyond the edge gives no difference. Then the tables are left alone here,
    // and only the scrolling below goes on.
    if (const Point pixels = point - mouse_.GetPrevious(); pixels != Point{}) {
        const std::vector<tabelle*> tables = document_.GetSelectedTables();
        for (tabelle* table : tables) {
            // Invalidated once where the table was and, after the sizes are recalculated, once
            // where it is now.
            control_.InvalidateTable(*table);
            DragTable(*table, pixels, properties_.raster);
        }
        control_.RecalcTableSizes(tables);
        for (const tabelle* table : tables) control_.InvalidateTable(*table);
    }
    control_.Autoscroll(point);
}

void Pointer::ResizeTable(Point point) {
    tabelle* table = FindHeldTable(gesture_);
    // The table may have been deleted since the press, and then there is nothing left to resize.
    if (!table) return CutGestureShort();
    BeginDraggingTables();
    table->ResizeTo(point);
    control_.OnTableResized(*table);
    control_.Autoscroll(point);
    control_.MarkModified();
}

void Pointer::DragEnd(Point point) {
    assoziation* end = FindHeldEnd(gesture_);
    if (!end) return CutGestureShort();
    // As long as the end stays at the same berth, nothing is repainted or marked.
    if (!MoveEnd(*end, BerthAt(end->GetTable(), point))) return;
    control_.RefreshTable(end->GetTable());
    // The table at the other end is refreshed as well, since its side of the association may run
    // differently now.
    if (end->HasOtherEnd()) control_.RefreshTable(end->GetPartner()->GetTable());
    control_.MarkModified();
}

void Pointer::DragPageLine(Point point) {
    // The size mode can go off while a line is held, as OnModeChanged does not end this gesture.
    // The line then stays where it is.
    if (properties_.sizable) control_.MovePageLine(gesture_.hit, point);
}

void Pointer::StretchBand(RubberBand::Shape shape, Point end) {
    // Scrolling comes first, because FollowScroll moves the anchor and the band must be shaped
    // from where the anchor ends up.
    control_.Autoscroll(mouse_.GetLatest());
    ShapeBand(shape, end);
}

void Pointer::ShapeBand(RubberBand::Shape shape, Point end) {
    RubberBand& band = gesture_.band;
    // The copy allows just the difference between the old band and the new one to be repainted,
    // not everything between its corners.
    const RubberBand before = band;
    band.shape = shape;
    band.end = end;
    for (const Rect& rect : band.GetChangeFrom(before, document_.GetZoom().ThickWidth())) {
        control_.InvalidateArea(rect);
    }
}

void Pointer::FollowScroll(Axis axis, int pixels) {
    // The anchor belongs to a place in the diagram, so it shifts with it: at x = 50, a scroll by
    // 10 pixels along X puts it at 60 and leaves y alone.
    Point& anchor = gesture_.band.anchor;
    (axis == Axis::X ? anchor.x : anchor.y) += pixels;

    // Kind::None counts because a press on a field or a button of a table sets no other kind,
    // though the table is held. Resizing, moving an end and drawing a line do not carry tables
    // along.
    const bool holdsTables = gesture_.kind == Kind::DragTables || gesture_.kind == Kind::None;
    if (!holdsTables || !IsOnTable(mouse_.GetTarget())) return;
    BeginDraggingTables();
    control_.SetModifiedFlag();
    for (tabelle* table : document_.GetSelectedTables()) {
        HoldTableInView(*table, axis, pixels, properties_.raster);
    }
}

}  // namespace velk
