// What the sequence dialog accepts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "text/message.h"

namespace velk {

// The entries of the dialog. Those of an empty form are the defaults.
struct SequenceForm {
    std::string name;
    std::int64_t initial = 0;
    std::int64_t increment = 1;
    std::int64_t limit = 0;
    bool limitActive = false;
    bool cycle = false;

    bool operator==(const SequenceForm&) const = default;
};

// A sequence must count, and its limit must lie beyond the initial value in that direction.
std::optional<Message> CheckCounting(const SequenceForm& form);

}  // namespace velk
