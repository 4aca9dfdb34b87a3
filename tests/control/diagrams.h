// Schemas whose pictures the tests of painting, bitmaps and printing look at.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "model/geometry.h"
#include "support/fixture.h"

namespace velk::test {

// Two tables side by side, joined by one association, which fit into the control.
Schema TwoTables(General general = {});

// A table with a key field, id * 10 + 1, and a second one.
Table KeyedTable(int id, std::string name, float x, float y);

// Every end symbol, an association of a table with itself, a linked table, and in a view an end
// whose partner is outside it.
Schema EveryKindOfEnd(General general = {});

// Tables far enough apart that the diagram needs both scroll bars.
Schema WiderThanTheControl(General general = {});

// Associations whose slots the control spreads and whose lines would share the room between two
// sides: three from Alpha's bottom to the top of Beta at (x, y), or with a tall Alpha, from its
// right side to Beta's left. With `pairs`, each association pairs that many fields.
Schema AlphaToBeta(General general, PointF beta, int count, bool across = false, int pairs = 1);

// Some dozens of tables, not aligned, some with long names, and associations between neighbours,
// several between some, and of some tables with themselves. Positions are pixels at the zoom when
// the origin is 10000, 10000. Every end has the side and the slot given, or the side by default
// (the parent's right and the child's left).
Schema LeftToTheControl(General general, std::optional<int> side, int slot);

// An order table with ten neighbours, two or three on each of its sides, each joined to it by one
// field pair, with the names that such a schema gives its keys. Sides and slots are left to the
// control; the order table is table 1 at (10, 5.2), 12 units wide and high. At the zoom of 42 it
// all fits into the container's frame.
Schema OrderWithTenNeighbours(General general);

// A crowded corner: the labelled line from Alpha to Beta runs below Gamma, whose two lines down
// to Delta cross it, and the ends of both on Gamma's bottom lie within that label's box at zooms
// from 21 to 84. The one on the left is optional and many and drawn through Gamma; the other is
// optional and one and drawn through Delta. Their lines have no names.
Schema LabelOverEnds(General general);

// What a container does with a report: it applies every object reported to the schema that it
// stores, as new, changed, deleted or removed, with all that the report gives of it. Settings that
// the report does not hold are the container's own. A table removed from the view leaves it for
// the schema's tables outside the view, and its associations are loaded without its ends.
void Store(Schema& schema, const Events& report);

// Moves a table of the schema out of the view, as a container does when it shows a view without
// it: its associations stay, and a load sends only their ends in the view.
void LeaveOut(Schema& schema, int table);

// A container's answer to `addtable`, given from inside GetAddFiles: an additive load of a table
// that the view leaves out, with its ends and, unless `partnerEnds` is false, the ends of the
// tables in the view that pair with them. The table is then in the view again, on top, as the
// additive load puts it.
void GiveBack(Container& container, Schema& schema, int table, bool partnerEnds = true);

// What the container reads back of the view, from SetDBgeneral.
struct ViewState {
    float x;
    float y;
    int zoom;
    int printScale;

    friend bool operator==(const ViewState&, const ViewState&) = default;
};

std::ostream& operator<<(std::ostream& out, const ViewState& view);

ViewState ReadView(const Events& report);
ViewState ReadView(Container& container);

}  // namespace velk::test
