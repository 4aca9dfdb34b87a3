// How storing and deleting change a trigger and its status.
#pragma once

#include "model/trigger.h"

namespace velk {

// The status of `entered` plays no part.
void StoreTrigger(Trigger& stored, Trigger entered);
void DeleteTrigger(Trigger& stored);

}  // namespace velk
