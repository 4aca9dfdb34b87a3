/*
 * Moves an index between the table and the dialog's form, and holds the rules for editing it.
 * FormOfIndex fills the form, the entry functions change its field list, and IsIndexModified
 * compares it with the stored state. CheckIndex and CheckWordIndex return the first broken rule
 * without changing anything. StoreIndex writes the form back without checking it, so the checks
 * belong before it.
 */
#include "dialogs/index_rules.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "model/area.h"
#include "text/strings.h"

namespace velk {
namespace {

bool HoldsCharacters(const IndexEntry& entry) {
    return entry.field->dataType == "character";
}

bool HoldsArray(const IndexEntry& entry) {
    return entry.field->extent > 0;
}

bool SortsAlike(const IndexEntry& a, const IndexEntry& b) {
    return a.field == b.field && a.ascending == b.ascending;
}

// The tuple holds references into the form, so it must not outlive it. The fields are missing
// because IsIndexModified compares them by its own rule.
auto PropertiesOf(const IndexForm& form) {
    return std::tie(form.name, form.areaNumber, form.description, form.primary, form.active,
                    form.unique, form.word, form.abbreviated);
}

// The index being edited is left out by address, so it may keep its name or change its capitals.
// With null, every index of the table counts.
bool IsNameTaken(const std::string& name, const tabelle& table, const index* shown) {
    return std::ranges::any_of(table.GetIndexes(), [&](const index& other) {
        return &other != shown && EqualsIgnoreCase(other.name, name);
    });
}

// Only indexes that really lose the rank are marked as changed, so the others keep their status.
bool DemoteOthers(const tabelle& table, const index& primary) {
    bool demoted = false;
    for (index& other : table.GetIndexes()) {
        if (&other == &primary || !other.primary) continue;
        other.primary = false;
        MarkChanged(other.status);
        demoted = true;
    }
    return demoted;
}

}  // namespace

IndexForm FormOfIndex(const tabelle& table, const index* key) {
    // The remaining members take the defaults of IndexForm, so a new index starts out active and
    // in the table's area.
    if (!key) return {.areaNumber = table.areaNumber};
    return {.name = key->name,
            .areaNumber = key->areaNumber,
            .description = key->description,
            .primary = key->primary,
            .active = key->active,
            .unique = key->unique,
            .word = key->word,
            .abbreviated = key->abbreviated,
            .fields = key->fields};
}

bool IsIndexModified(const IndexForm& form, const IndexForm& stored) {
    // Position and status of the entries are ignored: two swaps that cancel out leave changed
    // marks behind, yet the form counts as unmodified.
    return PropertiesOf(form) != PropertiesOf(stored) ||
           !std::ranges::equal(form.fields.entries, stored.fields.entries, SortsAlike);
}

std::vector<feld*> AddableFields(const tabelle& table, const IndexFields& fields) {
    // The snapshot is a list of its own, so erasing from it takes no field out of the table.
    std::vector<feld*> addable = table.GetFields().Snapshot();
    std::erase_if(addable, [&](const feld* field) {
        return IsLargeObject(field->dataType) || fields.Contains(*field);
    });
    return addable;
}

void AppendField(IndexFields& fields, feld& field) {
    // Counts on from the last position, not from the number of entries: after positions 1 and 4
    // comes 5. An empty list starts at 1.
    const int last = fields.entries.empty() ? 0 : fields.entries.back().position;
    fields.entries.push_back({.field = &field, .position = last + 1});
}

// The positions stay where they are.
void SwapEntries(IndexEntry& a, IndexEntry& b) {
    // The first swap exchanges whole entries, the second gives the positions back. From A at 1 and
    // B at 2 comes B at 1 and A at 2.
    std::swap(a, b);
    std::swap(a.position, b.position);
    MarkChanged(a.status);
    MarkChanged(b.status);
}

void SetDirection(IndexEntry& entry, bool ascending) {
    // The exchange returns the old direction, so choosing the same one again marks nothing.
    if (std::exchange(entry.ascending, ascending) != ascending) MarkChanged(entry.status);
}

std::optional<Message> CheckIndex(const IndexForm& form, const tabelle& table, const index* shown) {
    const std::vector<IndexEntry>& entries = form.fields.entries;
    if (entries.empty()) return Message::IndexHasNoFields;
    if (IsNameTaken(form.name, table, shown)) return Message::IndexNameTaken;
    // The rules below do not apply to a word index, whose own are in CheckWordIndex.
    if (form.word) return std::nullopt;
    if (std::ranges::any_of(entries, HoldsArray)) return Message::IndexFieldHasExtent;
    // Only the last field matters here. The test for an empty list above is what allows back().
    if (form.abbreviated && !HoldsCharacters(entries.back())) {
        return Message::AbbreviatedNeedsCharacter;
    }
    return std::nullopt;
}

std::optional<Message> CheckWordIndex(const IndexForm& form) {
    const std::vector<IndexEntry>& entries = form.fields.entries;
    // An empty list passes, because CheckIndex already reports it.
    if (!form.word || entries.empty()) return std::nullopt;
    if (entries.size() > 1) return Message::WordIndexNeedsOneField;
    if (!HoldsCharacters(entries.front())) return Message::WordIndexNeedsCharacter;
    return std::nullopt;
}

bool StoreIndex(IndexForm form, tabelle& table, index& key) {
    MarkChanged(key.status);
    key.name = std::move(form.name);
    key.areaNumber = form.areaNumber.value_or(kSchemaAreaNumber);
    key.description = std::move(form.description);
    // The index must already be in the table's list when this runs. A first index then makes the
    // count 1 and becomes primary even if the form says otherwise.
    key.primary = form.primary || table.GetIndexes().size() == 1;
    key.active = form.active;
    key.unique = form.unique;
    key.word = form.word;
    key.abbreviated = form.abbreviated;
    key.fields = std::move(form.fields);
    table.SortIndexes();
    // The key is still used after the sort, so sorting must leave the reference valid. Others are
    // demoted only when this index is primary.
    return key.primary && DemoteOthers(table, key);
}

}  // namespace velk
