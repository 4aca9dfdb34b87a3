// The left press in each mode, the double click, and the right button.
#include "control/velk_ctrl.h"
#include "model/gestures.h"
#include "resources/art/art.h"

namespace velk {

void Pointer::OnLButtonDown(Point point) {
    if (!TakeCapture()) return;
    // The hit test follows TakeCapture, since ending an older gesture may have changed the
    // diagram.
    BeginGesture(point, control_.HitTestPageBorder(point));
    if (properties_.zoom) return OnZoomClick(point);
    if (properties_.sizable) return OnPageSizeClick();
    OnNormalClick(point);
}

// A press whose release never came is ended first. False when that has cost us the window.
bool Pointer::TakeCapture() {
    CutGestureShort();
    if (control_.Window()) SetCapture(control_.Window());
    return control_.Window() != nullptr;
}

// Tables can be dragged and associations drawn in every mode.
void Pointer::BeginGesture(Point point, PageHit hit) {
    mouse_.Update(point);
    // SetStartPosition takes the latest point as the start, so the update has to come first.
    mouse_.SetStartPosition(hit.target);
    PrepareDrag(document_);
    // Replaces the gesture as a whole, so nothing of an earlier one is left. The zoom mode is
    // noted because OnModeChanged ends such a press when the mode goes off.
    gesture_ = {.withZoomTool = properties_.zoom, .hit = hit, .band = {.anchor = point}};
    if (!IsOnTable(hit.target)) return;
    // There is a table here, since the target on a table was found at this same point.
    gesture_.table = document_.HitTest(point)->GetId();
    if (hit.target == MouseTarget::Table) gesture_.kind = Kind::DragTables;
    // Overrides the dragging set above: in the drawing mode any press on a table begins a line.
    if (properties_.drawassociation) gesture_.kind = Kind::DrawAssociation;
}

void Pointer::OnZoomClick(Point point) {
    ShowCursor(IDC_CURSOR_ZOOM_IN);
    control_.ZoomInAt(point);
}

void Pointer::OnPageSizeClick() {
    // A press on a page line takes hold of it, and one beside it makes the size a step smaller.
    if (IsPageBorder(mouse_.GetTarget())) {
        gesture_.kind = Kind::DragPageLine;
    } else {
        ShowCursor(IDC_CURSOR_PAGE_PLUS);
        control_.DecreaseSize();
    }
}

void Pointer::OnNormalClick(Point point) {
    ShowPressCursor();
    // A lasso starts from an empty selection. A plain press on the background pans and keeps what
    // is selected.
    if (mouse_.IsCtrlPressOnBackground()) control_.DeselectAll();
    tabelle* table = document_.HitTest(point);
    if (!table) return;
    if (mouse_.GetTarget() == MouseTarget::Association) {
        return OnEndClick(*table->AssociationAt(point));
    }
    // The table's place in the drawing order decides how its associations are drawn too.
    control_.InvalidateWithAssociations(*table);
    if (mouse_.GetTarget() == MouseTarget::TableFields) return OnFieldClick(*table, point);
    // Toggling returns ahead of OnTableClick, so with Ctrl the other tables keep their selection
    // and the table's buttons do not act.
    if (WasKeyDown(VK_CONTROL)) return document_.ToggleTableSelection(*table);
    OnTableClick(*table);
}

void Pointer::OnEndClick(assoziation& end) {
    control_.InvalidateAssociationPair(end);
    // With Ctrl the end is only toggled and no move begins, as the kind is set further down.
    if (WasKeyDown(VK_CONTROL)) return end.IsSelected() ? end.Deselect() : end.Select();
    control_.DeselectAll();
    end.Select();
    gesture_.kind = Kind::MoveEnd;
    // Ids and not pointers are kept, so that DragEnd notices when the end or its table has gone in
    // the meantime.
    gesture_.table = end.GetTable().GetId();
    gesture_.end = end.GetId();
    gesture_.tableSize = end.GetTable().size;
}

void Pointer::OnFieldClick(tabelle& table, Point point) {
    // Without Ctrl this empties the field selection too, so the toggle below can only add, and the
    // clicked field ends up as the only one. With Ctrl a second click on it takes it out again.
    if (!WasKeyDown(VK_CONTROL)) control_.DeselectAll();
    if (!table.IsSelected()) document_.BringToFront(table);
    feld& field = *table.FieldAt(point);
    SelectionList& selection = document_.GetFieldSelection();
    field.IsSelected() ? selection.Remove(field) : selection.Add(field);
}

// The others stay selected when this one is, so that they can be dragged together.
void Pointer::OnTableClick(tabelle& table) {
    // A click on a table outside the selection replaces it. In the drawing mode nothing is dragged
    // together, so there the selection is always given up.
    if (!table.IsSelected() || properties_.drawassociation) control_.DeselectAll();
    document_.BringToFront(table);
    const MouseTarget target = mouse_.GetTarget();
    // In the drawing mode this button is part of the table, and the line begun by BeginGesture
    // goes on.
    if (target == MouseTarget::TableBtResizeChooser && !properties_.drawassociation) {
        gesture_.kind = Kind::Resize;
        ShowCursor(IDC_SIZEALL);
    } else if (target == MouseTarget::TableBtAllFields) {
        SetRows(table, tabelle::kAllFields);
    } else if (target == MouseTarget::TableBtNoFields) {
        // The rows are about to disappear, and a field that is not shown should not stay selected.
        table.DeselectFields();
        SetRows(table, tabelle::kHeaderOnly);
    }
}

// The height may be one of the constants of tabelle for all fields or for the header alone. The
// extent is updated after the table has been laid out anew, since it depends on the result.
void Pointer::SetRows(tabelle& table, float height) {
    table.size.height = height;
    control_.OnTableResized(table);
    control_.UpdateExtent();
    control_.MarkModified();
}

void Pointer::OnLButtonDblClk(Point point) {
    // Windows sends a double click in place of the second press. With the zoom tool it therefore
    // has to count as a press, or every second one of several quick clicks would be lost.
    if (!properties_.zoom) {
        CutGestureShort();
        mouse_.Update(point);
        OpenDialogAt(point);
    } else if (TakeCapture()) {
        // The empty hit keeps this press from taking hold of a table.
        BeginGesture(point, {});
        OnZoomClick(point);
    }
}

void Pointer::OpenDialogAt(Point point) {
    tabelle* table = document_.HitTest(point);
    if (!table) return;
    switch (table->GetMouseTarget(point)) {
        case MouseTarget::Association:
            control_.RunAssociationDialog(*table->AssociationAt(point));
            break;
        case MouseTarget::TableFields:
            control_.RunFieldDialog(table->FieldAt(point), *table);
            break;
        default: control_.EditProperties(*table); break;
    }
    // A dialog can change or remove what it was opened for, so the whole window is repainted and
    // the table is not touched again.
    control_.InvalidateOCX();
}

// The counterpart of the left press: it zooms out where that zooms in, and makes the size larger
// where that makes it smaller. In the other modes the work is left to the release.
void Pointer::OnRButtonDown(Point point) {
    if (properties_.zoom) {
        ShowCursor(IDC_CURSOR_ZOOM_OUT);
        control_.ZoomOutAt(point);
    } else if (properties_.sizable) {
        ShowCursor(IDC_CURSOR_PAGE_MINUS);
        control_.IncreaseSize();
    }
    control_.InvalidateOCX();
}

void Pointer::OnRButtonUp(Point point) {
    // Also ends a gesture of the left button, so that none is under way while the container shows
    // its menu.
    CutGestureShort();
    RefreshCursor();
    if (properties_.zoom || properties_.sizable) return;

    tabelle* table = document_.HitTest(point);
    const MouseTarget target = table ? table->GetMouseTarget(point) : MouseTarget::Nowhere;
    // Ctrl keeps the selection even when the click hits no table.
    if (!table && !IsKeyDown(VK_CONTROL)) control_.DeselectAll();
    const ElementId id = table ? SelectForMenu(*table, target, point) : kNoId;
    // Ahead of the event, so that the selection shows while the container's menu is open.
    control_.InvalidateOCX();
    // The name and the id go out as texts of their own, and the table is not used afterwards, so
    // the handler is free to delete it.
    control_.FireRMouseButtonClick(point.x, point.y, std::string(GetName(target)), id.Format());
    control_.InvalidateOCX();
}

// A click into the selection leaves it whole, for the container's menu to act on.
ElementId Pointer::SelectForMenu(tabelle& table, MouseTarget target, Point point) {
    // True when the element still has to be added, in which case the rest has been deselected
    // unless Ctrl is held. For one already selected it is false and nothing changes. With three
    // tables selected, a right click on one of them keeps all three.
    const auto joinsSelection = [&](const SelectableElement& element) {
        if (element.IsSelected()) return false;
        if (!IsKeyDown(VK_CONTROL)) control_.DeselectAll();
        return true;
    };
    if (target == MouseTarget::TableFields) {
        feld& field = *table.FieldAt(point);
        if (joinsSelection(field)) document_.GetFieldSelection().Add(field);
        // The table comes to the front even when its field was selected before, whereas a click on
        // the table itself raises it only if it was not selected.
        document_.BringToFront(table);
        return field.GetId();
    }
    if (target == MouseTarget::Association) {
        assoziation& end = *table.AssociationAt(point);
        if (joinsSelection(end)) end.Select();
        return end.GetId();
    }
    if (joinsSelection(table)) document_.BringToFront(table);
    return table.GetId();
}

}  // namespace velk
