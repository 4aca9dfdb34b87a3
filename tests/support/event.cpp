/*
 * Looks up arguments by parameter name and selects events from a list. An event holds its values
 * in the order of its type's parameters, so a name is turned into an index that serves both
 * vectors. The selecting methods return copies, which lets calls be chained without changing the
 * original list.
 */
#include "support/event.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "support/server.h"
#include "text/strings.h"

namespace velk::test {
namespace {

std::optional<std::size_t> FindParameter(const Event& event, std::string_view name) {
    for (std::size_t i = 0; i < event.type->parameters.size(); ++i) {
        if (EqualsIgnoreCase(event.type->parameters[i], name)) return i;
    }
    return std::nullopt;
}

std::size_t ParameterIndex(const Event& event, std::string_view name) {
    if (const auto index = FindParameter(event, name)) return *index;
    throw std::runtime_error(event.Name() + " has no parameter " + std::string(name));
}

Events Filter(const Events& events, auto keep) {
    Events kept;
    std::ranges::copy_if(events, std::back_inserter(kept), keep);
    return kept;
}

}  // namespace

Value& Event::operator[](std::string_view parameter) {
    return arguments.at(ParameterIndex(*this, parameter));
}

const Value& Event::operator[](std::string_view parameter) const {
    return arguments.at(ParameterIndex(*this, parameter));
}

std::ostream& operator<<(std::ostream& out, const Event& event) {
    out << event.Name() << '(';
    for (std::size_t i = 0; i < event.arguments.size(); ++i) {
        out << (i == 0 ? "" : ", ") << event.type->parameters.at(i) << '=' << event.arguments[i];
    }
    return out << ')';
}

Events Events::Named(std::string_view name) const {
    // Types are compared by address, since events of one kind point to the same description in the
    // server.
    const EventType* type = &Server::Get().EventNamed(name);
    return Filter(*this, [&](const Event& event) { return event.type == type; });
}

Events Events::With(std::string_view parameter, const Value& value) const {
    return Filter(*this, [&](const Event& event) {
        // The check comes first because the operator throws for an event without the parameter.
        return FindParameter(event, parameter) && event[parameter] == value;
    });
}

// The exception lists the events that are there, so a failed expectation shows what came instead.
Event Events::Only() const {
    if (size() == 1) return front();
    std::ostringstream text;
    text << "Expected one event, but there are " << size();
    for (const Event& event : *this) text << "\n  " << event;
    throw std::runtime_error(text.str());
}

std::vector<std::string> Events::Names() const {
    std::vector<std::string> names;
    for (const Event& event : *this) names.push_back(event.Name());
    return names;
}

std::vector<Value> Events::Values(std::string_view parameter) const {
    std::vector<Value> values;
    // Unlike With, this throws when an event lacks the parameter.
    for (const Event& event : *this) values.push_back(event[parameter]);
    return values;
}

}  // namespace velk::test
