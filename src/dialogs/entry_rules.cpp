#include "dialogs/entry_rules.h"

#include <algorithm>
#include <charconv>

#include "text/strings.h"

namespace velk {
namespace {

std::string_view TrimBlanks(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
    return text.substr(0, text.find_last_not_of(" \t") + 1);
}

template <typename Predicate>
std::optional<std::size_t> FindRow(std::span<const std::string> items, Predicate matches) {
    const auto found = std::ranges::find_if(items, matches);
    if (found == items.end()) return std::nullopt;
    return found - items.begin();
}

}  // namespace

bool IsIntegerInRange(std::string_view text, std::int64_t lowest, std::int64_t highest) {
    text = TrimBlanks(text);
    if (text.size() > 1 && text[0] == '+' && IsDigit(text[1])) text.remove_prefix(1);
    std::int64_t value = 0;
    const char* const last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    return error == std::errc() && end == last && value >= lowest && value <= highest;
}

std::optional<std::size_t> FindPreselection(std::span<const std::string> items,
                                            std::string_view wanted) {
    if (auto row = FindRow(items, [&](auto& item) { return item == wanted; })) return row;
    if (auto row = FindRow(items, [&](auto& item) { return EqualsIgnoreCase(item, wanted); })) {
        return row;
    }
    if (wanted.empty()) return std::nullopt;
    return FindRow(items, [&](auto& item) { return StartsWithIgnoreCase(item, wanted); });
}

bool IsValidStringAttribute(std::string_view stored) {
    if (IsUnknown(stored)) return true;
    int justifications = 0;
    int untranslatable = 0;
    int numbers = 0;
    char previous = '\0';
    for (const char c : ToLower(stored)) {
        if (IsDigit(c)) {
            numbers += !IsDigit(previous);
        } else if (c == 'u') {
            ++untranslatable;
        } else if (c == 't' || c == 'r' || c == 'l' || c == 'c') {
            ++justifications;
        } else {
            return false;
        }
        previous = c;
    }
    return std::max({justifications, untranslatable, numbers}) <= 1;
}

}  // namespace velk
