#include "dialogs/trigger_rules.h"

#include <utility>

namespace velk {

// The container still knows a trigger whose deletion has not been reported.
void StoreTrigger(Trigger& stored, Trigger entered) {
    const bool known =
        stored.Exists() ? stored.status != Status::New : stored.status == Status::Deleted;
    entered.status = known ? Status::Changed : Status::New;
    stored = std::move(entered);
}

void DeleteTrigger(Trigger& stored) {
    const Status status = stored.status == Status::New ? Status::Unchanged : Status::Deleted;
    stored = {.checkCrc = true, .overridable = false, .status = status};
}

}  // namespace velk
