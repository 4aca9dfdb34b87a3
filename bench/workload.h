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

// The same calls, each made to refuse at once: the loaders name a table that does not exist, and
// the posted ones ask for an action that finds nothing.
Workload Refused(const Workload& workload);

}  // namespace velk::bench
