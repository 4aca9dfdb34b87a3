// An index of a table, with its fields.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "model/element.h"
#include "model/feld.h"

namespace velk {

template <>
struct GenericAttribList<feld> {
    feld* field = nullptr;
    int position = 0;
    bool ascending = true;
    Status status = Status::New;
};

using IndexEntry = GenericAttribList<feld>;

// It may outlive its field, so it keeps only what the container is told.
struct RemovedIndexEntry {
    ElementId fieldId;
    int position = 0;
    bool ascending = true;
};

// The fields of an index; the index dialog edits a copy.
struct IndexFields {
    std::vector<IndexEntry> entries;         // in ascending position
    std::vector<RemovedIndexEntry> removed;  // the most recent first, until they are reported

    bool Contains(const feld& field) const;
    bool HasChanges() const;

    // Goes before the entries of equal position.
    void Insert(IndexEntry entry);

    // Renumbers the other entries from 1. A field that is not in the index changes nothing.
    void Remove(const feld& field);
};

// The strongest kind of active index that holds a field.
enum class KeyLevel { None, Indexed, Unique, Primary };

// Created by tabelle::CreateIndex. Whoever changes the name calls tabelle::SortIndexes afterwards.
class index {
public:
    index(ElementId id, std::string indexName) : name(std::move(indexName)), id_(id) {}

    ElementId GetId() const { return id_; }
    KeyLevel GetIndexLevel(const feld& field) const;

    Status status = Status::New;
    std::string name;
    std::string description;
    bool primary = false;
    bool active = false;
    bool unique = false;
    bool word = false;
    bool abbreviated = false;
    int areaNumber = 0;
    ElementId linkId = kNoId;
    IndexFields fields;

private:
    ElementId id_;
};

}  // namespace velk
