// The shape of the pointer, which tells what a press would do or is doing.
#include "control/velk_ctrl.h"
#include "resources/art/art.h"
#include "win/module.h"

namespace velk {
namespace {

// The targets on a table whose press changes its height or size, as OnTableClick carries it out.
bool ChangesSize(MouseTarget target) {
    return target == MouseTarget::TableBtResizeChooser || target == MouseTarget::TableBtAllFields ||
           target == MouseTarget::TableBtNoFields;
}

}  // namespace

void Pointer::ShowCursor(LPCSTR shape) {
    // Kept in cursor_ as well as set, because OnMessage sets it again at each WM_SETCURSOR. A
    // shape that was only set would be replaced at the next one.
    cursor_ = LoadCursorA(nullptr, shape);
    SetCursor(cursor_);
}

void Pointer::ShowCursor(WORD resource) {
    cursor_ = LoadCursorA(ThisModule(), MAKEINTRESOURCEA(resource));
    SetCursor(cursor_);
}

void Pointer::ShowPressCursor() {
    if (gesture_.kind == Kind::DrawAssociation) return ShowCursor(IDC_CURSOR_ASSOCIATION);
    ShowCursor(IDC_CROSS);
}

// The modes are asked in the same order as in OnLButtonDown, zoom ahead of page size, so that the
// shape tells what a press would do.
void Pointer::ShowHoverCursor(Point point) {
    if (properties_.zoom) return ShowCursor(IDC_CURSOR_ZOOM);
    if (properties_.sizable) return ShowPageCursor(point);
    // A lasso keeps the cross that its press has shown.
    if (mouse_.IsCtrlPressOnBackground()) return;
    if (properties_.drawassociation) return ShowDrawingCursor(point);
    // While a table or an end is held, the shape set at the press stays, such as the one for
    // resizing.
    if (!IsOnTable(mouse_.GetTarget()) && gesture_.kind != Kind::MoveEnd) ShowElementCursor(point);
}

void Pointer::ShowPageCursor(Point point) {
    // A page line that is being dragged keeps its shape even when the pointer runs ahead of it.
    if (gesture_.kind == Kind::DragPageLine) return;
    if (IsPageBorder(control_.HitTestPageLine(point).target)) return ShowCursor(IDC_SIZEALL);
    ShowCursor(IDC_CURSOR_PAGE);
}

void Pointer::ShowDrawingCursor(Point point) {
    const auto isUnderPoint = [&](const tabelle& table) { return table.HitTest(point); };
    if (!document_.GetTables().FindFirst(isUnderPoint)) return ShowCursor(IDC_CURSOR_ASSOCIATION);
    // The target is that of the press, not of the point. With no button down it is Nowhere, so a
    // table under the pointer shows as a source; once a press has begun on a table, the one under
    // the pointer shows as the target.
    ShowCursor(IsOnTable(mouse_.GetTarget()) ? IDC_CURSOR_ASSOCIATION_TARGET
                                             : IDC_CURSOR_ASSOCIATION_SOURCE);
}

void Pointer::ShowElementCursor(Point point) {
    const tabelle* table = document_.HitTest(point);
    if (!table) return ShowCursor(IDC_ARROW);
    const MouseTarget target = table->GetMouseTarget(point);
    if (target == MouseTarget::Association) return ShowCursor(IDC_CURSOR_ASSOCIATION);
    // With Ctrl held a press toggles the selection of the table instead of using these buttons, so
    // the ordinary shape is shown.
    if (ChangesSize(target) && properties_.edit && !WasKeyDown(VK_CONTROL)) {
        return ShowCursor(target == MouseTarget::TableBtResizeChooser ? IDC_SIZEALL : IDC_SIZENS);
    }
    ShowCursor(table->FieldAt(point) ? IDC_CURSOR_FIELD : IDC_CURSOR_TABLE);
}

// Without waiting for a movement. Over another window the shape is not ours to set.
void Pointer::RefreshCursor() {
    const HWND window = control_.Window();
    POINT at = {};
    // During a press the shape belongs to the gesture.
    if (!window || mouse_.IsPressed() || !GetCursorPos(&at) || WindowFromPoint(at) != window)
        return;
    // GetCursorPos reports screen pixels, while hit testing works in client pixels.
    ScreenToClient(window, &at);
    ShowHoverCursor({at.x, at.y});
}

}  // namespace velk
