/*
 * Walks a whole document and throws at the first rule it finds broken. CheckInvariants looks at
 * the order of the tables and then goes down through each one to its fields, indexes and ends,
 * where the Check overloads compare links from both sides. Selected fields, geometry and the
 * statuses of the document's own lists follow. Nothing is modified, so it can run between any two
 * steps of a test.
 */
#include "exchange/invariants.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace velk::test {
namespace {

// Compares addresses only, so the element may have been freed.
template <typename T>
bool Holds(const OwnedList<T>& list, const T* element) {
    // A null element matches no address and so counts as not held.
    return list.FindFirst([&](const T& each) { return &each == element; });
}

void CheckStatuses(const auto& list) {
    // Relies on the order of the enumerators: unchanged, new and changed come up to Changed, the
    // deleted states after it.
    for (const auto& each : list)
        Require(each.status <= Status::Changed, "a live element's status");
    for (const auto& each : list.Deleted()) {
        Require(each.status == Status::Deleted || each.status == Status::Removed,
                "a deleted element's status");
    }
}

void CheckFinite(std::initializer_list<float> lengths) {
    // Refuses infinities and NaN, but lets negative and huge lengths pass.
    for (const float length : lengths) Require(std::isfinite(length), "finite geometry");
}

void Check(const tabelle& table, const index& key) {
    const std::vector<IndexEntry>& entries = key.fields.entries;
    // Equal positions pass, here as in the orders below.
    Require(std::ranges::is_sorted(entries, {}, &IndexEntry::position), "entries in order");
    for (const IndexEntry& entry : entries) {
        Require(Holds(table.GetFields(), entry.field), "an entry's field is live");
        // The entry counts itself, so 1 means that no other entry has its field.
        Require(std::ranges::count(entries, entry.field, &IndexEntry::field) == 1,
                "a field is in an index once");
    }
}

void Check(const tabelle& table, const assoziation& end) {
    Require(table.FindAssociation(end.GetId()), "an end is found by its id");
    Require(std::ranges::is_sorted(end.pairs, {}, &FieldPair::order), "pairs in order");
    for (const FieldPair& pair : end.pairs) {
        const feld* field = pair.GetField();
        // A pair may lack a field, which an index entry may not.
        Require(!field || Holds(table.GetFields(), field), "a pair's field is live");
    }
    const assoziation* partner = end.GetPartner();
    // An end without a partner is valid, and the remaining rules are about two.
    if (!partner) return;
    Require(Holds(partner->GetTable().GetEnds(), partner), "a partner is live");
    Require(partner->GetPartner() == &end, "ends are each other's partners");
    // Compares addresses: both ends must use one and the same list, not equal copies.
    Require(&partner->Attributes() == &end.Attributes(), "ends share their attributes");
    Require(partner->IsSelected() == end.IsSelected(), "ends are selected together");
}

void Check(const erdmodell& document, const tabelle& table) {
    Require(document.FindTable(table.GetId()), "a table is found by its id");
    Require(document.HasTableName(table.GetName()) && document.HasDumpName(table.GetDumpName()),
            "a table's names are taken");
    CheckFinite({table.position.x, table.position.y, table.size.width, table.size.height});
    CheckStatuses(table.GetFields());
    CheckStatuses(table.GetIndexes());
    CheckStatuses(table.GetEnds());
    for (const feld& field : table.GetFields()) {
        Require(table.FindField(field.GetId()), "a field is found by its id");
        // The flag converts to 0 or 1, so a selected field must be listed exactly once and any
        // other not at all.
        Require(std::ranges::count(document.GetFieldSelection(), &field) == field.IsSelected(),
                "a field's flag agrees with the selection");
    }
    Require(std::ranges::is_sorted(table.GetIndexes(), LessIgnoreCase, &index::name),
            "indexes in order");
    for (const index& key : table.GetIndexes()) Check(table, key);
    for (const assoziation& end : table.GetEnds()) Check(table, end);
}

}  // namespace

void Require(bool holds, std::string_view what) {
    // The message is only put together on failure.
    if (!holds) throw std::logic_error("Violated: " + std::string(what));
}

void CheckInvariants(const erdmodell& document) {
    const auto& tables = document.GetTables();
    // False sorts before true, so the list runs from the bottom to the top: unselected,
    // unselected, selected passes, but selected, unselected does not.
    Require(std::ranges::is_sorted(tables, {}, &tabelle::IsSelected), "selected tables on top");
    for (std::size_t depth = 0; const tabelle& table : tables) {
        Require(table.GetDepth() == depth++, "a table knows its depth");
        Check(document, table);
    }
    for (const feld* field : document.GetFieldSelection()) {
        // The opposite direction of the check in each table: a pointer left in the selection after
        // its field is gone shows up only here.
        Require(tables.FindFirst([&](const tabelle& t) { return Holds(t.GetFields(), field); }),
                "a selected field is live");
    }
    const SizeF extent = document.GetExtent();
    CheckFinite({document.origin.x, document.origin.y, extent.width, extent.height});
    // Covers the deleted tables as well, which the loop above does not visit.
    CheckStatuses(tables);
    CheckStatuses(document.GetSequences());
    CheckStatuses(document.GetAreas());
    for (const area& storage : document.GetAreas()) CheckStatuses(storage.extents);
}

}  // namespace velk::test
