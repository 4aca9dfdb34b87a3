// The three kinds of table, and the data types and properties that each allows.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace velk {

struct DataType {
    std::string_view name;
    bool isDefault = false;
};

// Compares exactly, as the dialogs' rules do.
constexpr bool IsLargeObject(std::string_view dataType) {
    return dataType == "BLOB" || dataType == "CLOB";
}

enum class TableKind { Table = 0, TempTable = 1, Unknown = 2 };

struct TableType {
    TableKind number;
    std::string_view name;
    std::span<const DataType> dataTypes;  // in byte order of their names
    std::uint32_t boxColour = 0xFFFFFF;   // 0x00BBGGRR
    bool allowsTriggers = false;
    bool allowsStringAttrs = false;
    bool hasSqlWidth = false;
    bool hasFormat = false;
    int fieldNameLimit = 0;  // 0 for none
    int indexNameLimit = 0;

    // Compares exactly.
    const DataType* GetDataType(std::string_view dataType) const;
};

// The types are constants, shared by every control in the process.
class TableTypeRegistry {
public:
    // A name that is not known gives the unknown type.
    static const TableType& Find(std::string_view name);
    static const TableType& FindByNumber(TableKind number);
};

}  // namespace velk
