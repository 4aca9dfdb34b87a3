/*
 * Translates the unknown value for display and input, compares text without regard to case, and
 * reads numbers and comma lists. The comparisons all go through Lower, so they agree on which
 * letters are equal.
 */
#include "text/strings.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace velk {
namespace {

constexpr std::string_view kShownUnknown = "?";

// 0x9F is left alone: its small letter is 0xFF, the unknown value.
unsigned char Lower(char c) {
    const auto code = static_cast<unsigned char>(c);
    // These three capitals lie 0x10 below their small letters, the others 0x20: 0x8A becomes 0x9A,
    // 0xC4 becomes 0xE4. 0xD7 is the multiplication sign and has no small form.
    if (code == 0x8A || code == 0x8C || code == 0x8E) return code + 0x10;
    const bool capital =
        (code >= 'A' && code <= 'Z') || (code >= 0xC0 && code <= 0xDE && code != 0xD7);
    return capital ? code + 0x20 : code;
}

}  // namespace

std::string ShowUnknown(std::string_view stored) {
    return std::string(IsUnknown(stored) ? kShownUnknown : stored);
}

std::string ReadUnknown(std::string_view typed) {
    // Only a lone "?" is translated; "a?" stays as typed.
    return std::string(typed == kShownUnknown ? kUnknown : typed);
}

std::string_view LabelOrName(std::string_view label, std::string_view name) {
    // The result points into one of the arguments and must not outlive its text.
    return label.empty() || IsUnknown(label) ? name : label;
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), Lower);
    return lower;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

bool LessIgnoreCase(std::string_view a, std::string_view b) {
    // Lower gives unsigned codes, so umlauts sort behind z.
    return std::ranges::lexicographical_compare(a, b, {}, Lower, Lower);
}

bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
    // A text shorter than the prefix fails on its length.
    return EqualsIgnoreCase(text.substr(0, prefix.size()), prefix);
}

std::int64_t ParseInt64(std::string_view text) {
    // The copy supplies the terminating null that strtoll needs and a view may lack.
    return std::strtoll(std::string(text).c_str(), nullptr, 10);
}

std::int32_t ParseInt32(std::string_view text) {
    using Limits = std::numeric_limits<std::int32_t>;
    // Clamped before narrowing, so "3000000000" gives 2147483647 instead of wrapping round.
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(ParseInt64(text), Limits::min(), Limits::max()));
}

void AppendToList(std::string& list, std::string_view item, std::string_view separator) {
    if (!list.empty()) list += separator;
    list += item;
}

std::vector<std::string> SplitList(std::string_view list) {
    std::vector<std::string> items;
    while (!list.empty()) {
        const std::size_t length = std::min(list.find(','), list.size());
        items.emplace_back(list.substr(0, length));
        // The comma goes with its piece: "a,,b" gives "a", "" and "b", while "a," gives "a" alone.
        list.remove_prefix(std::min(length + 1, list.size()));
    }
    return items;
}

}  // namespace velk
