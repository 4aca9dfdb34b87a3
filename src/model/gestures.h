// What the pointer's gestures do to the diagram. Whatever they change gets its status here; laying
// it out again and repainting it are up to the caller.
#pragma once

#include "model/erdmodell.h"

namespace velk {

// Moving the selected tables

// Gives every table its drag position.
void PrepareDrag(const erdmodell& document);

// The pointer has moved by so many pixels.
void DragTable(tabelle& table, Point pixels, bool onGrid);

// The origin has moved by so many pixels, and the table stays where it was on the screen.
void HoldTableInView(tabelle& table, Axis axis, int pixels, bool onGrid);

// Tables left beyond the top or left edge of the diagram come back, all by the same distance.
void DropSelectedTables(const erdmodell& document);

// Moving an association end

struct Berth {
    Side side;
    int slot;

    bool operator==(const Berth&) const = default;
};

// The place on the table's box for an end that is held at this point.
Berth BerthAt(const tabelle& table, Point point);

// False when the end is there already.
bool MoveEnd(assoziation& end, Berth berth);

// Pushes other ends on from the end's slot and has the box grow around them. Any layout on the way
// may have done the latter already, hence the size from before. Tells whether anything changed.
bool SettleEnd(assoziation& end, SizeF sizeBefore);

// Adds to the selection the tables, and the associations with an end symbol, that lie wholly
// inside.
void SelectInside(erdmodell& document, const Rect& lasso);

}  // namespace velk
