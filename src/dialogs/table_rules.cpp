/*
 * Carries a table's properties into the dialog's form and back, and derives from the situation
 * what the dialog shows. FormOfTable copies the properties out, and StoreTable writes them back
 * and marks the table as changed. The other functions only compute results from their arguments
 * and can be called at any time.
 */
#include "dialogs/table_rules.h"

#include <algorithm>
#include <cstddef>

#include "text/strings.h"

namespace velk {
namespace {

constexpr int kNoArea = -1;
constexpr std::string_view kNewTableStem = "table";
constexpr std::size_t kFollowedLength = 8;

}  // namespace

TableForm FormOfTable(const tabelle& table) {
    return {.name = table.GetName(),
            .dumpName = table.GetDumpName(),
            .type = table.type,
            .areaNumber = table.areaNumber,
            .label = table.label,
            .description = table.description,
            .replication = table.replication,
            .hidden = table.hidden,
            .frozen = table.frozen,
            .attributes = table.attributes};
}

void StoreTable(const TableForm& form, tabelle& table) {
    MarkChanged(table.status);
    table.type = form.type;
    // A form without an area is stored as -1, not left at the table's old area.
    table.areaNumber = form.areaNumber.value_or(kNoArea);
    table.label = form.label;
    table.description = form.description;
    table.replication = form.replication;
    table.hidden = form.hidden;
    table.frozen = form.frozen;
    if (form.linkRemoved) table.linkId = kNoId;
    table.attributes = form.attributes;
    // Must follow the assignment, so that the copied list ends up with this table as its owner.
    table.attributes.SetOwnerId(table.GetId());
}

TableControls ControlsFor(const TableSituation& situation) {
    // The names bind by position, so they must keep the order of the members of TableSituation.
    const auto [chosenKind, logicalView, linked, editable] = situation;
    return {.propertiesEnabled = !linked,
            .partsEnabled = !linked && editable,
            .storageShown = chosenKind != TableKind::TempTable,
            .linkBoxShown = linked && (chosenKind != TableKind::Table || !logicalView)};
}

// Never empty: the logical view offers the temp-table, followed by the database table if linked.
// Any other view offers the database table alone.
std::vector<const TableType*> OfferedTableTypes(bool logicalView, bool linked) {
    std::vector<const TableType*> types;
    if (logicalView) types.push_back(&TableTypeRegistry::FindByNumber(TableKind::TempTable));
    if (!logicalView || linked) types.push_back(&TableTypeRegistry::FindByNumber(TableKind::Table));
    return types;
}

std::string ShownName(const TableType& type) {
    std::string name(type.name);
    std::replace(name.begin(), name.end(), '_', ' ');
    return name;
}

std::string FollowedDumpName(std::string_view tableName, std::string_view dumpName, bool edited) {
    // An empty dump name follows even without an edit. Once edited, "Table1" follows as well, so
    // the table "customer_order" gets "customer". A dump name such as "cust" stays.
    const bool follows =
        dumpName.empty() || (edited && StartsWithIgnoreCase(dumpName, kNewTableStem));
    return std::string(follows ? tableName.substr(0, kFollowedLength) : dumpName);
}

}  // namespace velk
