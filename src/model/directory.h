// Look-ups by id and by name that do not walk the schema.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "model/element.h"
#include "model/tabelle.h"
#include "text/strings.h"

namespace velk {

// Ids come from the container, so nothing guarantees that they are unique.
template <typename T>
class IdIndex {
public:
    void Add(T& element) { elements_.emplace(element.GetId().value, &element); }

    void Remove(const T& element) {
        auto at = elements_.equal_range(element.GetId().value).first;
        while (at->second != &element) ++at;
        elements_.erase(at);
    }

    // Of those that pass the test, the one whose table is lowest in the drawing order.
    template <typename Test>
    T* Find(ElementId id, Test test) const {
        T* lowest = nullptr;
        for (auto [at, end] = elements_.equal_range(id.value); at != end; ++at) {
            T* element = at->second;
            if (test(*element) && (!lowest || Depth(*element) < Depth(*lowest))) lowest = element;
        }
        return lowest;
    }

    T* Find(ElementId id) const {
        return Find(id, [](const T&) { return true; });
    }

    T* FindIn(const tabelle& table, ElementId id) const {
        return Find(id, [&](const T& element) { return &element.GetTable() == &table; });
    }

private:
    static std::size_t Depth(const tabelle& table) { return table.GetDepth(); }
    static std::size_t Depth(const auto& part) { return part.GetTable().GetDepth(); }

    std::unordered_multimap<std::int32_t, T*> elements_;
};

// Names in use, capitals ignored.
class NameSet {
public:
    bool Contains(std::string_view name) const { return names_.contains(ToLower(name)); }
    void Add(std::string_view name) { names_.insert(ToLower(name)); }
    void Remove(std::string_view name) { names_.erase(names_.find(ToLower(name))); }

    void Replace(std::string_view name, std::string_view by) {
        Add(by);
        Remove(name);
    }

private:
    std::unordered_multiset<std::string> names_;
};

// Of the live tables and their live parts; and every id that the schema has held, of whatever kind,
// so that no new one repeats it. That includes the elements that were freed: the container may
// still know them, such as the ends of associations that leave a view.
struct Directory {
    IdIndex<tabelle> tables;
    IdIndex<feld> fields;
    IdIndex<assoziation> ends;
    // The ends that a collapsed end stands for, but for that end itself: not live, but held until
    // their partners come back into the view.
    IdIndex<assoziation> leftOut;
    std::unordered_set<std::int32_t> ids;
    NameSet names;
    NameSet dumpNames;
};

}  // namespace velk
