// What the field dialog accepts.
#pragma once

#include <optional>
#include <vector>

#include "dialogs/field_form.h"
#include "model/tabelle.h"
#include "text/message.h"

namespace velk {

// The messages to show, in order; none when the form may be stored. The field is null for a new
// one. Entries that follow from others are put right, also when a later rule is broken.
std::vector<Message> CheckField(FieldForm& form, const tabelle& table, const feld* field);

// A valid size gets its unit as one capital letter, and its bytes become the SQL width.
std::optional<Message> CheckLobSize(FieldForm& form);

}  // namespace velk
