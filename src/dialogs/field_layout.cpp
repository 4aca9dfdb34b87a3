#include "dialogs/field_layout.h"

#include <algorithm>

namespace velk {
namespace {

using enum NumberStyle;

struct TypeLayout {
    std::string_view dataType;
    FieldLayout layout;
};

// As in a table of the database.
constexpr TypeLayout kLayouts[] = {
    {"character", {.editsCaseSensitive = true, .sqlWidth = Editable}},
    {"decimal", {.decimals = Editable, .sqlWidth = Editable}},
    {"raw", {.sqlWidth = Editable}},
    {"date"},
    {"datetime"},
    {"datetime-tz"},
    {"int64"},
    {"integer"},
    {"logical"},
    {"recid"},
    {"class", {.editsFormat = false, .editsCaseSensitive = true, .sqlWidth = Hidden}},
    {"BLOB", {.largeObject = true, .showsFormat = false, .showsArea = true, .extent = Hidden}},
    {"CLOB",
     {.largeObject = true,
      .showsFormat = false,
      .showsArea = true,
      .editsCodePage = true,
      .editsCaseSensitive = true}},
};

// The same whatever came before, so that no control of another data type is left standing. Only
// the extent count, which every data type but BLOB offers, stays as it is.
FieldLayout GeneralLayout(const TableType& tableType) {
    return {.showsFormat = tableType.hasFormat,
            .editsCaseSensitive = true,
            .sqlWidth = tableType.hasSqlWidth ? Editable : Hidden,
            .extent = Kept};
}

}  // namespace

// A large object is stored as one in any table, so it must be shown as one too.
FieldLayout LayoutOf(const TableType& tableType, std::string_view dataType) {
    const auto* found = std::ranges::find(kLayouts, dataType, &TypeLayout::dataType);
    const bool allowed = tableType.GetDataType(dataType) || IsLargeObject(dataType);
    if (found == std::end(kLayouts) || !allowed) return GeneralLayout(tableType);

    FieldLayout layout = found->layout;
    if (tableType.number == TableKind::TempTable) {
        layout.showsArea = false;
        if (!layout.largeObject) layout.sqlWidth = Hidden;
    }
    return layout;
}

}  // namespace velk
