// What holds for a document after every operation, whatever the container has loaded.
#pragma once

#include <string_view>

#include "model/erdmodell.h"

namespace velk::test {

// Both throw a std::logic_error that says what is wrong.
void Require(bool holds, std::string_view what);
void CheckInvariants(const erdmodell& document);

}  // namespace velk::test
