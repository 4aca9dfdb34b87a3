/*
 * Receives the window's messages and passes each mouse message on to the press, movement or
 * release that handles it, while it answers itself for the cursor and for a lost capture. A
 * gesture holds its table and its end by id and not by pointer, so they are looked up anew at each
 * step and may turn out to be gone. A change of mode ends a gesture that the new mode no longer
 * allows.
 */
#include "control/pointer.h"

#include <windowsx.h>

#include "control/velk_ctrl.h"

namespace velk {

Pointer::Pointer(CVelkCtrl& control, debugger& trace)
    : control_(control),
      document_(control.GetDocument()),
      properties_(control.GetProperties()),
      trace_(trace) {}

bool Pointer::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // The macros keep the sign. A captured pointer 5 pixels left of the window gives -5, where
    // LOWORD would give 65531.
    const Point point = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    switch (message) {
        case WM_LBUTTONDOWN: OnLButtonDown(point); break;
        case WM_LBUTTONDBLCLK: OnLButtonDblClk(point); break;
        case WM_LBUTTONUP: OnLButtonUp(point); break;
        case WM_RBUTTONDOWN: OnRButtonDown(point); break;
        case WM_RBUTTONUP: OnRButtonUp(point); break;
        case WM_MOUSEMOVE: OnMouseMove(GET_KEYSTATE_WPARAM(wParam), point); break;
        case WM_CAPTURECHANGED:
            // lParam names the window that gets the capture. When it is ours, nothing is lost and
            // the gesture goes on.
            if (reinterpret_cast<HWND>(lParam) != control_.Window()) CutGestureShort();
            break;
        case WM_SETCURSOR:
            // The default would show the arrow ahead of every movement.
            if (reinterpret_cast<HWND>(wParam) != control_.Window()) break;
            // Over the scroll bars and borders the default handling picks the shape.
            if (LOWORD(lParam) != HTCLIENT) break;
            SetCursor(cursor_);
            return true;
    }
    return false;
}

void Pointer::OnModeChanged() {
    const bool lostLine = gesture_.kind == Kind::DrawAssociation && !properties_.drawassociation;
    if (lostLine || (gesture_.withZoomTool && !properties_.zoom)) CutGestureShort();
    RefreshCursor();
}

tabelle* Pointer::FindHeldTable(const Gesture& gesture) const {
    return document_.FindTable(gesture.table);
}

assoziation* Pointer::FindHeldEnd(const Gesture& gesture) const {
    const tabelle* table = FindHeldTable(gesture);
    return table ? table->FindAssociation(gesture.end) : nullptr;
}

}  // namespace velk
