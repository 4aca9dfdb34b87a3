// What the table dialog offers, and how its entries reach the table.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/tabelle.h"
#include "model/table_type.h"
#include "model/uda.h"

namespace velk {

// The properties that the dialog edits on a copy.
struct TableForm {
    std::string name;
    std::string dumpName;
    const TableType* type;
    std::optional<int> areaNumber;  // as stored, until the user picks another
    std::string label;
    std::string description;
    std::string replication;
    bool hidden = false;
    bool frozen = false;
    bool linkRemoved = false;
    UdaList attributes;
};

TableForm FormOfTable(const tabelle& table);

// All but the two names, which the container may still refuse.
void StoreTable(const TableForm& form, tabelle& table);

// The state of the dialog on which its controls depend.
struct TableSituation {
    TableKind chosenKind = TableKind::Table;
    bool logicalView = false;
    bool linked = false;  // when the dialog opened
    bool editable = true;
};

struct TableControls {
    bool propertiesEnabled;  // the optional properties and the area
    bool partsEnabled;       // creating and deleting fields and indexes
    bool storageShown;       // what only a table of the database has
    bool linkBoxShown;

    bool operator==(const TableControls&) const = default;
};

TableControls ControlsFor(const TableSituation& situation);

// In the order of the list.
std::vector<const TableType*> OfferedTableTypes(bool logicalView, bool linked);
std::string ShownName(const TableType& type);

// The dump name follows the table's name while it is empty or, once the user has edited either of
// the two, while it still looks like the name that a new table is given.
std::string FollowedDumpName(std::string_view tableName, std::string_view dumpName, bool edited);

}  // namespace velk
