// The events that a container received, and the ways to look through them.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "support/value.h"

namespace velk::test {

// An event as the type library declares it.
struct EventType {
    std::string name;
    std::vector<std::string> parameters;
    std::vector<VARTYPE> types;
};

// Names of events and parameters are compared with capitals ignored, as Automation does.
struct Event {
    const EventType* type;
    std::vector<Value> arguments;

    const std::string& Name() const { return type->name; }
    // Throws for an unknown name. What a handler assigns to a by-reference argument is sent back.
    Value& operator[](std::string_view parameter);
    const Value& operator[](std::string_view parameter) const;
};

std::ostream& operator<<(std::ostream& out, const Event& event);

//     EXPECT_EQ(Export().Named("SetDBfile2").With("tab_id", 1).Only()["status"], 2);
class Events : public std::vector<Event> {
public:
    // Throws for a name that the control has no event of.
    Events Named(std::string_view name) const;
    // The events that have this parameter, with this value.
    Events With(std::string_view parameter, const Value& value) const;
    int Count(std::string_view name) const { return static_cast<int>(Named(name).size()); }
    // Throws unless there is exactly one event.
    Event Only() const;

    std::vector<std::string> Names() const;
    std::vector<Value> Values(std::string_view parameter) const;
};

}  // namespace velk::test
