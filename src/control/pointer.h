// The control's mouse: what a press begins, a movement carries on and a release ends.
#pragma once

#include <windows.h>

#include "control/mouse_state.h"
#include "control/properties.h"
#include "drawing/scene.h"
#include "model/erdmodell.h"
#include "model/page_grid.h"
#include "text/debugger.h"

namespace velk {

class CVelkCtrl;

// A member of its control. The mouse is captured for as long as the left button is down, so every
// gesture ends either with the release or with the loss of the capture.
//
// Whoever handles an event may end the gesture, by a message box for instance. So firing one is
// always the last thing that a step does.
class Pointer {
public:
    Pointer(CVelkCtrl& control, debugger& trace);
    Pointer(const Pointer&) = delete;
    Pointer& operator=(const Pointer&) = delete;

    // pointer.cpp
    // Sees every message of the window. True when that one needs no default handling.
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // Ends the gesture that belongs to a mode which is off now.
    void OnModeChanged();

    Point GetPreviousPoint() const { return mouse_.GetPrevious(); }
    const RubberBand& GetRubberBand() const { return gesture_.band; }
    bool IsDraggingTables() const { return gesture_.draggingTables; }

    // pointer_movement.cpp
    // The origin has moved by so many pixels; the anchor goes along and what is held stays behind.
    void FollowScroll(Axis axis, int pixels);

    // pointer_release.cpp
    // Keeps and reports what the gesture has changed so far. A lasso or a rubber line is dropped.
    void CutGestureShort();

private:
    enum class Kind { None, DragTables, Resize, MoveEnd, DrawAssociation, DragPageLine };

    // What a press has begun, beyond panning and the lasso, which the mouse state tells.
    struct Gesture {
        Kind kind = Kind::None;
        bool withZoomTool = false;
        bool draggingTables = false;  // a table has been moved or resized
        PageHit hit;
        ElementId table = kNoId;
        ElementId end = kNoId;
        SizeF tableSize;  // at the press
        RubberBand band;
    };

    // pointer.cpp
    tabelle* FindHeldTable(const Gesture& gesture) const;
    assoziation* FindHeldEnd(const Gesture& gesture) const;

    // pointer_presses.cpp
    void OnLButtonDown(Point point);
    void OnLButtonDblClk(Point point);
    void OnRButtonDown(Point point);
    void OnRButtonUp(Point point);
    bool TakeCapture();
    void BeginGesture(Point point, PageHit hit);
    void OnZoomClick(Point point);
    void OnPageSizeClick();
    void OnNormalClick(Point point);
    void OnEndClick(assoziation& end);
    void OnFieldClick(tabelle& table, Point point);
    void OnTableClick(tabelle& table);
    void SetRows(tabelle& table, float height);
    void OpenDialogAt(Point point);
    ElementId SelectForMenu(tabelle& table, MouseTarget target, Point point);

    // pointer_movement.cpp
    void OnMouseMove(UINT keys, Point point);
    void ContinueGesture(Point point);
    void BeginDraggingTables();
    void DragTables(Point point);
    void ResizeTable(Point point);
    void DragEnd(Point point);
    void DragPageLine(Point point);
    void StretchBand(RubberBand::Shape shape, Point end);
    void ShapeBand(RubberBand::Shape shape, Point end);

    // pointer_release.cpp
    void OnLButtonUp(Point point);
    Gesture TakeGesture();
    bool PutDown(const Gesture& gesture);
    bool PutDownEnd(const Gesture& gesture);
    void OfferAssociation(const Gesture& gesture, Point point);

    // pointer_cursor.cpp
    void ShowCursor(LPCSTR shape);
    void ShowCursor(WORD resource);
    void ShowPressCursor();
    void ShowHoverCursor(Point point);
    void ShowPageCursor(Point point);
    void ShowDrawingCursor(Point point);
    void ShowElementCursor(Point point);
    void RefreshCursor();

    CVelkCtrl& control_;
    erdmodell& document_;
    const Properties& properties_;
    debugger& trace_;
    MouseState mouse_;
    Gesture gesture_;
    HCURSOR cursor_ = LoadCursorA(nullptr, IDC_ARROW);
};

}  // namespace velk
