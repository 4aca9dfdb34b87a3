/*
 * Keeps the fields of an index numbered without gaps after a removal, remembers removed ones until
 * they are reported, and ranks the index for a given field.
 */
#include "model/index.h"

#include <algorithm>

namespace velk {
namespace {

// Counts from 1 and marks only entries whose number moves: taking 2 out of 1, 2, 3 turns 3 into 2
// and marks that entry alone.
void Renumber(std::vector<IndexEntry>& entries) {
    int position = 0;
    for (IndexEntry& entry : entries) {
        if (entry.position == ++position) continue;
        entry.position = position;
        MarkChanged(entry.status);
    }
}

}  // namespace

bool IndexFields::Contains(const feld& field) const {
    return std::ranges::find(entries, &field, &IndexEntry::field) != entries.end();
}

bool IndexFields::HasChanges() const {
    const auto changed = [](const IndexEntry& entry) { return entry.status != Status::Unchanged; };
    return !removed.empty() || std::ranges::any_of(entries, changed);
}

void IndexFields::Insert(IndexEntry entry) {
    entries.insert(std::ranges::lower_bound(entries, entry.position, {}, &IndexEntry::position),
                   entry);
}

void IndexFields::Remove(const feld& field) {
    const auto entry = std::ranges::find(entries, &field, &IndexEntry::field);
    if (entry == entries.end()) return;
    if (entry->status != Status::New) {
        // Copied before the erase, with the position from before the renumbering. An entry that is
        // still New leaves no record.
        removed.insert(removed.begin(), {field.GetId(), entry->position, entry->ascending});
    }
    entries.erase(entry);
    Renumber(entries);
}

// An inactive index yields None even when it is primary.
KeyLevel index::GetIndexLevel(const feld& field) const {
    if (!active || !fields.Contains(field)) return KeyLevel::None;
    if (primary) return KeyLevel::Primary;
    return unique ? KeyLevel::Unique : KeyLevel::Indexed;
}

}  // namespace velk
