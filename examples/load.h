// Hands a schema to the control.
#pragma once

#include "control.h"
#include "schema.h"

namespace example {

// Replaces what the control holds, changes included, and has finished when it returns.
void Load(Control& control, const Schema& schema, const View& view);

}  // namespace example
