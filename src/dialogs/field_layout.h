// Which controls the field dialog offers for a data type.
#pragma once

#include <string_view>

#include "model/table_type.h"

namespace velk {

// A number has an edit and, in the same place, a text for when it cannot be typed. Kept leaves the
// two as the load, the Extent box or the layout before set them.
enum class NumberStyle { Hidden, Editable, Fixed, Kept };

struct FieldLayout {
    // A large object shows its storage in place of the format, the labels and the initial value,
    // and can have no help text, no mandatory flag and nothing that needs a further dialog.
    bool largeObject = false;
    bool showsFormat = true;
    bool showsArea = false;
    bool editsFormat = true;
    bool editsCodePage = false;
    bool editsCaseSensitive = false;
    NumberStyle decimals = NumberStyle::Fixed;
    NumberStyle sqlWidth = NumberStyle::Fixed;
    NumberStyle extent = NumberStyle::Editable;

    bool operator==(const FieldLayout&) const = default;
};

FieldLayout LayoutOf(const TableType& tableType, std::string_view dataType);

}  // namespace velk
