/*
 * Keeps attributes sorted by order number and carries values from one list to another.
 * InsertOrUpdate upholds the order and lets a level and name occur once; InitialValues and Merge
 * both add through it. Match tells attributes apart by exact level and name, whereas Find looks at
 * the name alone.
 */
#include "model/uda.h"

#include <algorithm>

#include "text/strings.h"

namespace velk {
namespace {

// Indexed by the value of UdaScope, so the rows must keep its order.
constexpr struct {
    std::string_view plain;
    std::string_view sub;
} kLevels[] = {{"File", "SubFile"}, {"Field", "SubField"}, {"Reference", "SubReference"}};

bool IsChanged(const UDA& attribute) {
    return attribute.status != Status::Unchanged;
}

// A value set back to its initial one still counts while its status shows a change.
bool WasSet(const UDA& attribute) {
    return attribute.value != attribute.initial || IsChanged(attribute);
}

}  // namespace

std::optional<UdaScope> ScopeOfLevel(std::string_view level) {
    for (const UdaScope scope : {UdaScope::File, UdaScope::Field, UdaScope::Reference}) {
        const bool plain = EqualsIgnoreCase(level, kLevels[static_cast<int>(scope)].plain);
        if (plain || IsSubLevel(level, scope)) return scope;
    }
    return std::nullopt;
}

bool IsSubLevel(std::string_view level, UdaScope scope) {
    return EqualsIgnoreCase(level, kLevels[static_cast<int>(scope)].sub);
}

const UDA* UdaList::Find(std::string_view name) const {
    const auto found = std::ranges::find_if(
        nodes_, [&](const UDA& node) { return EqualsIgnoreCase(node.name, name); });
    return found == nodes_.end() ? nullptr : &*found;
}

void UdaList::InsertOrUpdate(UDA attribute) {
    if (const auto found = Match(attribute); found != nodes_.end()) {
        if (found->order == attribute.order) {
            *found = std::move(attribute);
            return;
        }
        // The old entry goes first, so that the search below sees only the others; the erase
        // leaves found invalid.
        nodes_.erase(found);
    }
    const auto at = std::ranges::lower_bound(nodes_, attribute.order, {}, &UDA::order);
    nodes_.insert(at, std::move(attribute));
}

void UdaList::ResetToInitial() {
    for (UDA& node : nodes_) node.value = node.initial;
}

void UdaList::SetOwnerId(ElementId owner) {
    for (UDA& node : nodes_) node.owner = owner;
}

bool UdaList::HasChanges() const {
    return std::ranges::any_of(nodes_, IsChanged);
}

UdaList UdaList::InitialValues(ElementId owner) const {
    UdaList values;
    values.nodes_.reserve(size());
    // Statuses are copied along with the definitions; only value and owner are replaced below.
    for (const UDA& definition : nodes_) values.InsertOrUpdate(definition);
    values.ResetToInitial();
    values.SetOwnerId(owner);
    return values;
}

void UdaList::Merge(const UdaList& other) {
    for (const UDA& theirs : other) {
        const auto ours = Match(theirs);
        // If both lists have set a value, the one here stays. An attribute taken over brings its
        // status and owner with it.
        if (WasSet(theirs) && (ours == nodes_.end() || !WasSet(*ours))) InsertOrUpdate(theirs);
    }
}

std::vector<UDA>::iterator UdaList::Match(const UDA& attribute) {
    return std::ranges::find_if(nodes_, [&](const UDA& node) {
        return node.name == attribute.name && node.level == attribute.level;
    });
}

}  // namespace velk
