// The two ways in which a gesture ends: with the release of the left button, or cut short.
#include <utility>

#include "control/velk_ctrl.h"
#include "model/gestures.h"

namespace velk {

void Pointer::OnLButtonUp(Point point) {
    const MouseState press = mouse_;
    mouse_.Update(point);
    if (!press.IsPressed()) return;

    const Gesture gesture = TakeGesture();
    const bool changed = PutDown(gesture);
    const MouseTarget target = press.GetTarget();
    if (press.IsCtrlPressOnBackground()) {
        if (gesture.band.shape == RubberBand::Shape::Lasso) {
            SelectInside(document_, gesture.band.GetRect());
        }
    } else if (press.IsClick() && !IsOnTable(target) && target != MouseTarget::Association) {
        control_.DeselectAll();
    }
    RefreshCursor();
    // A line drawn from table to table moves none: its association is a change once the dialog
    // has saved it, and reported there.
    const bool drawn = gesture.kind == Kind::DrawAssociation;
    if (changed || (press.IsDraggingTable() && !drawn)) control_.MarkModified();
    if (drawn) OfferAssociation(gesture, point);
}

void Pointer::CutGestureShort() {
    if (mouse_.IsPressed() && PutDown(TakeGesture())) control_.MarkModified();
}

// The capture goes last, so that its message finds no gesture left to end.
Pointer::Gesture Pointer::TakeGesture() {
    const Gesture gesture = std::exchange(gesture_, {});
    mouse_.ClearStart();
    if (gesture.draggingTables || gesture.band.shape != RubberBand::Shape::None) {
        control_.InvalidateOCX();
    }
    if (GetCapture() == control_.Window()) ReleaseCapture();
    return gesture;
}

// Tells whether there is a change that Modified has yet to report.
bool Pointer::PutDown(const Gesture& gesture) {
    if (gesture.kind == Kind::MoveEnd) return PutDownEnd(gesture);
    if (!gesture.draggingTables) return false;
    const bool moved = gesture.kind != Kind::Resize;
    if (moved) DropSelectedTables(document_);
    control_.RecalcTableSizes(document_.GetSelectedTables());
    control_.UpdateExtent();
    return moved;
}

bool Pointer::PutDownEnd(const Gesture& gesture) {
    trace_.TraceFailure(1, 1, "OnLButtonUp", "m_verbind");
    assoziation* end = FindHeldEnd(gesture);
    if (!end) return false;
    control_.InvalidateTable(end->GetTable());
    const bool changed = SettleEnd(*end, gesture.tableSize);
    control_.RefreshTable(end->GetTable());
    control_.UpdateExtent();
    return changed;
}

void Pointer::OfferAssociation(const Gesture& gesture, Point point) {
    tabelle* first = FindHeldTable(gesture);
    tabelle* second = document_.GetTables().FindFirst(
        [&](const tabelle& table) { return table.GetRect().Contains(point); });
    if (!first || !second) return;
    if (control_.RunAssociationDialog(first, second)) control_.UpdateExtent();
    control_.InvalidateOCX();
}

}  // namespace velk
