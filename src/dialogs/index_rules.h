// What the index dialog does to an index: the edits of its fields, what it accepts, and the saving.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "model/index.h"
#include "model/tabelle.h"
#include "text/message.h"

namespace velk {

// The entries of the dialog. Those of an empty form are the defaults.
struct IndexForm {
    std::string name;
    std::optional<int> areaNumber;  // as stored, until the user picks another
    std::string description;
    bool primary = false;
    bool active = true;
    bool unique = false;
    bool word = false;
    bool abbreviated = false;
    IndexFields fields;
};

// Without an index, the form for a new one.
IndexForm FormOfIndex(const tabelle& table, const index* key);

// Of the fields only the order and the directions count: an edit that was undone is none.
bool IsIndexModified(const IndexForm& form, const IndexForm& stored);

// In the table's order. A large object cannot be indexed.
std::vector<feld*> AddableFields(const tabelle& table, const IndexFields& fields);

void AppendField(IndexFields& fields, feld& field);
void SwapEntries(IndexEntry& a, IndexEntry& b);
void SetDirection(IndexEntry& entry, bool ascending);

// For a form whose name is a valid one; `shown` is the index that it edits, if any.
std::optional<Message> CheckIndex(const IndexForm& form, const tabelle& table, const index* shown);

// Stands apart because it is told even after another rule has failed.
std::optional<Message> CheckWordIndex(const IndexForm& form);

// A table's only index is its primary one. True when another index lost that rank to this one.
bool StoreIndex(IndexForm form, tabelle& table, index& key);

}  // namespace velk
