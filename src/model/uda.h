// User-defined attributes: named texts that the container attaches to elements of the schema.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/element.h"

namespace velk {

// What an attribute belongs to. Each has two level names, as "File" and "SubFile".
enum class UdaScope { File, Field, Reference };

// Both ignore capitals.
std::optional<UdaScope> ScopeOfLevel(std::string_view level);
bool IsSubLevel(std::string_view level, UdaScope scope);

// One definition, or one value.
struct UDA {
    std::string level;
    ElementId owner;
    int order = 0;
    std::string name;
    std::string value;
    std::string initial;
    std::string type;
    Status status = Status::Unchanged;
};

// Attributes in ascending order number. A copy keeps the statuses, so that a dialog's working
// copy hides no edit that is still to be reported.
class UdaList {
public:
    auto begin() { return nodes_.begin(); }
    auto end() { return nodes_.end(); }
    auto begin() const { return nodes_.begin(); }
    auto end() const { return nodes_.end(); }
    bool empty() const { return nodes_.empty(); }
    std::size_t size() const { return nodes_.size(); }
    UDA& operator[](std::size_t at) { return nodes_[at]; }
    const UDA& operator[](std::size_t at) const { return nodes_[at]; }

    // The first of that name, capitals ignored.
    const UDA* Find(std::string_view name) const;

    // Replaces the attribute of exactly that level and name. One that is new, or whose order
    // number changes, goes before those that already have its number.
    void InsertOrUpdate(UDA attribute);

    void ResetToInitial();
    void SetOwnerId(ElementId owner);
    bool HasChanges() const;

    // Of a list of definitions: the values with which a table or a field starts.
    UdaList InitialValues(ElementId owner) const;

    // Takes over the values that were set in the other list but not in this one.
    void Merge(const UdaList& other);

private:
    std::vector<UDA>::iterator Match(const UDA& attribute);

    std::vector<UDA> nodes_;
};

}  // namespace velk
