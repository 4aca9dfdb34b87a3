/*
 * Holds the constant descriptions of the table kinds and looks them up by name or number. Find
 * always yields a type, with the unknown one as its fallback, while GetDataType gives null for a
 * data type that the kind does not list. Results point into the constants, so they stay valid and
 * nobody frees them.
 */
#include "model/table_type.h"

#include <algorithm>

#include "text/strings.h"

namespace velk {
namespace {

// clang-format off
constexpr DataType kTableDataTypes[] = {
    {"BLOB"}, {"CLOB"}, {"character", true}, {"date"}, {"datetime"}, {"datetime-tz"}, {"decimal"},
    {"int64"}, {"integer"}, {"logical"}, {"raw"}, {"recid"}};

constexpr DataType kTempTableDataTypes[] = {
    {"BLOB"}, {"CLOB"}, {"character", true}, {"class"}, {"com-handle"}, {"date"}, {"datetime"},
    {"datetime-tz"}, {"decimal"}, {"handle"}, {"int64"}, {"integer"}, {"logical"}, {"raw"},
    {"recid"}, {"rowid"}, {"widget-handle"}};
// clang-format on

constexpr DataType kUnknownDataTypes[] = {{"Field"}};

// FindByNumber uses the number as an index, so the entries must stand in the order of the
// TableKind values.
constexpr TableType kTypes[] = {
    {.number = TableKind::Table,
     .name = "PROGRESS_TABLE",
     .dataTypes = kTableDataTypes,
     .allowsTriggers = true,
     .allowsStringAttrs = true,
     .hasSqlWidth = true,
     .hasFormat = true,
     .fieldNameLimit = 32,
     .indexNameLimit = 32},
    {.number = TableKind::TempTable,
     .name = "PROGRESS_TEMP-TABLE",
     .dataTypes = kTempTableDataTypes,
     .boxColour = 0xE0E0E0},
    {.number = TableKind::Unknown, .name = "UNKNOWN_TABLE_TYPE", .dataTypes = kUnknownDataTypes},
};

}  // namespace

const DataType* TableType::GetDataType(std::string_view dataType) const {
    const auto found = std::ranges::find(dataTypes, dataType, &DataType::name);
    return found == dataTypes.end() ? nullptr : &*found;
}

const TableType& TableTypeRegistry::Find(std::string_view name) {
    // This short name is accepted in any capitals, the full names only exactly: "progress" gives
    // the table type, "progress_table" the unknown one.
    if (EqualsIgnoreCase(name, "PROGRESS")) return FindByNumber(TableKind::Table);
    const auto* found = std::ranges::find(kTypes, name, &TableType::name);
    return found == std::end(kTypes) ? FindByNumber(TableKind::Unknown) : *found;
}

// The number must be one of the enumerators; it is not checked.
const TableType& TableTypeRegistry::FindByNumber(TableKind number) {
    return kTypes[static_cast<int>(number)];
}

}  // namespace velk
