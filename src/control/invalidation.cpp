// Which parts of the window an element needs repainted, and giving up the selection.
#include "control/velk_ctrl.h"

namespace velk {

// Uses the rectangle and the zoom as they are now, so whoever moves or resizes a table has to call
// this both before and after the change.
void CVelkCtrl::InvalidateTable(const tabelle& table) {
    InvalidateArea(table.GetRect().Inflated(document_.GetZoom().Margin()));
}

void CVelkCtrl::InvalidateElement(const assoziation& end) {
    for (const Rect& rect : end.GetInvalidRects(document_.GetZoom())) InvalidateArea(rect);
}

// An end may lack its other end, and then only its own areas are repainted.
void CVelkCtrl::InvalidateAssociationPair(const assoziation& end) {
    InvalidateElement(end);
    if (end.HasOtherEnd()) InvalidateElement(*end.GetPartner());
}

void CVelkCtrl::InvalidateTableAssociations(const tabelle& table) {
    for (const assoziation& end : table.GetEnds()) InvalidateAssociationPair(end);
}

void CVelkCtrl::InvalidateWithAssociations(const tabelle& table) {
    InvalidateTable(table);
    InvalidateTableAssociations(table);
}

void CVelkCtrl::RefreshTable(tabelle& table) {
    // The first pass covers the area where table and associations were last laid out, the second
    // the one they get from the new sizes. Without the first, remains of the old picture would
    // stay.
    InvalidateWithAssociations(table);
    RecalcTableSizes(&table);
    InvalidateWithAssociations(table);
}

void CVelkCtrl::OnTableResized(tabelle& table) {
    MarkChanged(table.status);
    table.SetLayoutDirty();
    RefreshTable(table);
}

// The areas are collected before anything is deselected, since the loops find them by the
// selection itself.
void CVelkCtrl::DeselectAll() {
    for (const tabelle& table : document_.GetTables()) {
        if (table.IsSelected()) InvalidateTable(table);
        for (const assoziation& end : table.GetEnds()) {
            if (end.IsSelected()) InvalidateElement(end);
        }
    }
    // A field stays selected when its table is deselected on its own.
    for (const feld* field : document_.GetFieldSelection()) InvalidateTable(field->GetTable());
    document_.DeselectTables();
    document_.DeselectAssociations();
    document_.GetFieldSelection().Clear();
}

}  // namespace velk
