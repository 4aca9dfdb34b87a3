// A sequence of the schema.
#pragma once

#include <cstdint>
#include <string>

#include "model/element.h"

namespace velk {

struct sequenz {
    ElementId id = kNoId;
    std::string name;
    std::int64_t number = 0;
    std::int64_t initial = 0;
    std::int64_t increment = 1;
    std::int64_t limit = 0;  // 0 while it is not active
    bool limitActive = false;
    bool cycle = false;
    Status status = Status::New;
};

}  // namespace velk
