// What the elements of a schema have in common: an id, a change status and a selected flag.
#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace velk {

// Tables, fields, indexes, association ends, sequences and storage areas share one number space.
struct ElementId {
    constexpr ElementId(std::int32_t number = 0) : value(number) {}

    std::string Format() const { return std::to_string(value); }
    friend constexpr bool operator==(ElementId, ElementId) = default;
    friend constexpr std::strong_ordering operator<=>(ElementId, ElementId) = default;

    std::int32_t value;
};

// No link, no found table, the id of a constant; given to a creator, it asks for a new id.
inline constexpr ElementId kNoId = -1;

// What the container has yet to learn about an element.
enum class Status : std::int16_t {
    Unchanged = 0,
    New = 1,
    Changed = 2,
    Deleted = 3,
    Removed = 4,      // a table that left the diagram but not the schema
    PartChanged = 5,  // only ever reported, never stored
};

// An element that the container has not seen yet stays new, however often it is edited.
constexpr void MarkChanged(Status& status) {
    if (status != Status::New) status = Status::Changed;
}

// Anyone may read the flag. Each kind of element decides who may write it, because each has
// something that must change along with it.
class SelectableElement {
public:
    SelectableElement(const SelectableElement&) = delete;
    SelectableElement& operator=(const SelectableElement&) = delete;

    bool IsSelected() const { return selected_; }

protected:
    SelectableElement() = default;
    ~SelectableElement() = default;

    void SetSelected(bool selected) { selected_ = selected; }

private:
    bool selected_ = false;
};

}  // namespace velk
