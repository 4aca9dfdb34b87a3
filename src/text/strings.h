// Single-byte strings as the schema uses them: the unknown value, capitals and decimal numbers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velk {

// The database's unknown value, and a name that was never set.
inline constexpr char kUnknown[] = "\xFF";

constexpr bool IsUnknown(std::string_view text) {
    return text == kUnknown;
}

// The user sees and types the unknown value as "?".
std::string ShowUnknown(std::string_view stored);
std::string ReadUnknown(std::string_view typed);

// The label if there is one to show, else the name.
std::string_view LabelOrName(std::string_view label, std::string_view name);

// Capitals are those of Windows-1252, whatever the locale of the host.
std::string ToLower(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool LessIgnoreCase(std::string_view a, std::string_view b);
bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix);

constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reads blanks, one sign and the digits up to the first other character. No digits give 0, and a
// number beyond the type's range gives the nearest limit.
std::int64_t ParseInt64(std::string_view text);
std::int32_t ParseInt32(std::string_view text);

// Appends an item to a list, with the separator unless the list is still empty.
void AppendToList(std::string& list, std::string_view item, std::string_view separator = ",");

// The pieces between the commas. An empty list has none.
std::vector<std::string> SplitList(std::string_view list);

}  // namespace velk
