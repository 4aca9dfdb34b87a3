// What both tables and fields can carry: trigger procedures and a validation.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "model/element.h"
#include "text/strings.h"

namespace velk {

// Equality covers the status too: two triggers with the same procedure but different statuses are
// not equal.
struct Trigger {
    std::string code;
    std::string file;
    bool checkCrc = false;
    bool overridable = false;
    Status status = Status::Unchanged;

    // The file alone decides; code without a file does not count as a trigger.
    bool Exists() const { return !file.empty(); }
    bool operator==(const Trigger&) const = default;
};

// The position of a name here is the index of its trigger in TableTriggers.
inline constexpr std::array<std::string_view, 7> kTableTriggerEvents = {
    "CREATE", "DELETE", "FIND", "REPLICATION-CREATE", "REPLICATION-DELETE", "REPLICATION-WRITE",
    "WRITE"};

using TableTriggers = std::array<Trigger, kTableTriggerEvents.size()>;

struct Validation {
    std::string expression = kUnknown;
    std::string message;

    bool operator==(const Validation&) const = default;
};

}  // namespace velk
