// The rules about typed and preselected entries that hold in every dialog.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace velk {

// Digits with an optional sign, within the limits. Blanks around them do no harm.
bool IsIntegerInRange(std::string_view text, std::int64_t lowest, std::int64_t highest);

// The row of the item that equals the text; failing that of the first that does when capitals are
// ignored; failing that of the first that begins with it.
std::optional<std::size_t> FindPreselection(std::span<const std::string> items,
                                            std::string_view wanted);

// The unknown value, or at most one each, in any order, of: a letter T, R, L or C; the letter U; a
// run of digits.
bool IsValidStringAttribute(std::string_view stored);

}  // namespace velk
