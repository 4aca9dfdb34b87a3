// The calls that hand a large schema to the control, written down once so that they can be replayed
// as they stand or refused.
#pragma once

#include <string>
#include <vector>

#include "support/value.h"

namespace velk::bench {

struct Call {
    std::string method;
    std::vector<test::Value> arguments;
};

// One load, in the order of the protocol. The control's window has to process its messages after
// each batch: after the table creations, and after the end of the load.
struct Workload {
    int tables = 0;
    int fields = 0;
    std::vector<Call> settings;   // answered at once
    std::vector<Call> creations;  // posted
    std::vector<Call> details;    // answered at once
    Call finish;                  // posted
};

// Tables of 25 fields and 3 indexes, with attribute values, and 1.5 associations a table. They
// stand in a square grid, each joined to its right neighbour and every other one to the one below
// it, so that a window onto the top left corner shows the same whatever the size.
Workload MakeWorkload(int tables, bool additive = false);

// A top left corner of a table, in position units.
struct Place {
    float x;
    float y;
};

// Order tables, each in the middle of ten neighbour tables of its own: two on its left, two on its
// right, three above and three below, so that several lines leave each of its sides, some L-shaped
// and some Z-shaped. The ends come without a side and a slot, as a container without a layout of
// its own sends them, and the labels show the field pairs. The groups of eleven stand in a square
// grid, the first in the top left corner.
struct OrderTables {
    static constexpr int kTablesEach = 11;
    static constexpr int kPrintScale = 42;  // 100 %

    int groups = 0;
    int columns = 0;
    Workload workload;

    Place OrderTable(int group) const;
    Place Neighbour(int group, int neighbour) const;
    // Where the first so many columns and rows of groups end, with the room between groups.
    Place End(int columns, int rows) const;
};

// Loaded at the zoom given.
OrderTables MakeOrderTables(int groups, int zoom);

// Rows of ten tables, 16 by 8 units apart, each joined to the next and to the next-but-one table
// of its row, and three lines between each two neighbouring rows. As with the order tables the
// control chooses the sides and slots, and the labels show the field pairs. Every side then
// carries two or more lines, so the lines joined side after side span the whole diagram.
struct ChainedTables {
    static constexpr int kColumns = 10;

    Workload workload;

    // A table's first field is its key, and every label shows it.
    static Place Table(int table);
};

ChainedTables MakeChainedTables(int tables, int zoom);

// The same calls, each made to refuse at once: the loaders name a table that does not exist, and
// the posted ones ask for an action that finds nothing.
Workload Refused(const Workload& workload);

}  // namespace velk::bench
