/*
 * Checks the characters of a name and appends numbers to names. The first character has to be an
 * unaccented letter; behind it, whatever is not listed as special passes, such as digits and
 * underscores.
 */
#include "text/names.h"

namespace velk {
namespace {

// In Windows-1252: the section sign, acute, micro, degree, two superscripts and the umlauts.
constexpr std::string_view kSpecialCharacters =
    "!\"/()=?`*+~':.;,|<>@^{[]}\\"
    "\xA7\xB4\xB5\xB0\xB2\xB3\xE4\xF6\xFC\xC4\xD6\xDC";

constexpr std::size_t kLongestDumpName = 8;

bool IsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

}  // namespace

std::optional<Message> CheckNameCharacters(std::string_view name, NameRule rule) {
    if (name.empty() || !IsLetter(name.front())) return Message::NameNeedsLetter;
    // "Area 1" passes as a storage area but not as an identifier.
    const bool badSpace = rule == NameRule::Identifier && name.find(' ') != name.npos;
    if (badSpace || name.find_first_of(kSpecialCharacters) != name.npos) {
        return Message::NameHasSpecialCharacter;
    }
    return std::nullopt;
}

std::string NumberedName(std::string_view name, NameKind kind, int number) {
    const std::string suffix = std::to_string(number);
    // The number takes its room from the name: "CUSTOMERS" with 12 keeps six characters and
    // becomes "CUSTOM12".
    if (kind == NameKind::Dump) name = name.substr(0, kLongestDumpName - suffix.size());
    return std::string(name) + suffix;
}

}  // namespace velk
