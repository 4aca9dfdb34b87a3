// Relabelling of a dialog from the language file.
#pragma once

#include <windows.h>

#include "text/sprachen.h"

namespace velk {

// A dialog's number is its group in the dialogs section of the language file.
enum class LanguageDialog {
    Table = 0,
    Association = 1,
    Sequence = 3,
    Field = 4,
    Index = 5,
    Trigger = 6,
    Validation = 7,
    TableStringAttrs = 8,
    FieldStringAttrs = 9,
    ViewAs = 10,
    Area = 13,
    Extent = 14,
    Find = 15,
};

// Three dialogs have two sets of texts. The variant is the lower limit in the sequence dialog, and
// the table's texts, not the field's, in the trigger and validation dialogs.
void TranslateDialog(const sprachen& language, HWND dialog, LanguageDialog number, bool variant);

}  // namespace velk
