// The container's message loop, run in slices.
#pragma once

#include <functional>

#include "support/failure.h"

namespace velk::test {

// Delivers messages until none is left: posted actions, input and painting.
void Pump(Where where = Where::current());

// Delivers messages until the condition holds; fails when it never does.
void PumpUntil(const std::function<bool()>& condition, Where where = Where::current());

}  // namespace velk::test
