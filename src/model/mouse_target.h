// The kinds of diagram element that can lie under the pointer.
#pragma once

#include <string_view>

namespace velk {

// The order matters: IsOnTable tests a range, so a new part of a table belongs between Table and
// TableFields.
enum class MouseTarget {
    // Counting from 1 makes Table 2, TableFields 6 and PageBorderY 10.
    Nowhere = 1,
    Table,
    TableBtNoFields,
    TableBtAllFields,
    TableBtResizeChooser,
    TableFields,
    Erd,
    Association,
    PageBorderX,
    PageBorderY,
};

// TableBtAllFields, 4, lies within 2 to 6; Erd, 7, does not.
constexpr bool IsOnTable(MouseTarget target) {
    return target >= MouseTarget::Table && target <= MouseTarget::TableFields;
}

constexpr bool IsPageBorder(MouseTarget target) {
    return target == MouseTarget::PageBorderX || target == MouseTarget::PageBorderY;
}

// What the container receives as the context of a right click.
constexpr std::string_view GetName(MouseTarget target) {
    // Having no default lets a compiler warn about an enumerator without a name.
    switch (target) {
        case MouseTarget::Nowhere: return "NOWHERE";
        case MouseTarget::Table: return "TABLE";
        case MouseTarget::TableBtNoFields: return "TABLE_BT_NO_FIELDS";
        case MouseTarget::TableBtAllFields: return "TABLE_BT_ALL_FIELDS";
        case MouseTarget::TableBtResizeChooser: return "TABLE_BT_RESIZE_CHOOSER";
        case MouseTarget::TableFields: return "TABLE_FIELDS";
        case MouseTarget::Erd: return "ERD";
        case MouseTarget::Association: return "ASSOCIATION";
        case MouseTarget::PageBorderX: return "PAGE_BORDER_X";
        case MouseTarget::PageBorderY: return "PAGE_BORDER_Y";
    }
    // Reached only by a value that is no enumerator, such as 0.
    return "UNKNOWN";
}

}  // namespace velk
