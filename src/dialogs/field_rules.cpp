/*
 * Checks the field dialog's form against the table before it is stored, and rewrites dependent
 * entries in the form on the way. CheckField first settles extent and decimals, then gathers
 * clashes with other fields and objections to a new data type. Only when there are none does it
 * test the width, which for a large object means CheckLobSize. Callers must therefore expect a
 * changed form even when messages come back.
 */
#include "dialogs/field_rules.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "text/strings.h"

namespace velk {
namespace {

constexpr int kMaxSqlWidth = 31995;
constexpr std::int64_t kGigabyte = 1 << 30;

struct SizeUnit {
    std::string_view letter;
    std::int64_t bytes;
};

constexpr SizeUnit kSizeUnits[] = {{"B", 1}, {"K", 1 << 10}, {"M", 1 << 20}, {"G", kGigabyte}};

// No unit means bytes. Only the start of the text counts, in either case, so "mb" finds M, while
// "T" gives null.
const SizeUnit* FindUnit(std::string_view text) {
    if (text.empty()) return &kSizeUnits[0];
    const auto* unit = std::ranges::find_if(kSizeUnits, [&](const SizeUnit& known) {
        return StartsWithIgnoreCase(text, known.letter);
    });
    return unit == std::end(kSizeUnits) ? nullptr : unit;
}

std::vector<Message> FindClashes(const FieldForm& form, const tabelle& table, const feld* field) {
    std::vector<Message> clashes;
    // The search ends at the first other field that clashes, so the result holds at most its name
    // and its order, not every clash in the table.
    for (const feld& other : table.GetFields()) {
        // Compared by address, so that an edited field does not clash with itself. For a new field
        // the pointer is null and nothing is skipped.
        if (&other == field) continue;
        if (EqualsIgnoreCase(other.name, form.name)) clashes.push_back(Message::FieldNameTaken);
        if (other.order == ParseInt32(form.order)) clashes.push_back(Message::FieldOrderTaken);
        if (!clashes.empty()) break;
    }
    return clashes;
}

// The list may spell a stored type in other capitals. That is no other type, and an index does not
// keep the field from taking the list's spelling.
void CheckTypeChange(const feld& field, std::string_view dataType, std::vector<Message>& messages) {
    if (field.GetTable().IsFieldIndexed(field)) {
        if (!EqualsIgnoreCase(field.dataType, dataType)) {
            messages.push_back(Message::TypeOfIndexedField);
        }
        return;
    }
    for (const assoziation& end : field.GetTable().GetEnds()) {
        if (end.UsesField(field)) messages.push_back(Message::TypeOfReferencedField);
    }
}

std::optional<Message> CheckWidth(FieldForm& form, bool knownType) {
    if (form.dataType == "character" || form.dataType == "decimal" || form.dataType == "raw") {
        const int width = ParseInt32(form.sqlWidth);
        // Both 0 and the maximum itself are accepted.
        if (width < 0 || width > kMaxSqlWidth) return Message::InvalidSqlWidth;
        return std::nullopt;
    }
    // Must come before CheckLobSize, which puts the real byte count in its place when the size is
    // valid.
    if (knownType) form.sqlWidth = kNoSqlWidth;
    return IsLargeObject(form.dataType) ? CheckLobSize(form) : std::nullopt;
}

}  // namespace

std::vector<Message> CheckField(FieldForm& form, const tabelle& table, const feld* field) {
    // Of a type that only the container knows, we cannot tell which numbers mean nothing.
    const bool knownType = !field || table.type->GetDataType(form.dataType);
    form.hasExtent = form.extent != kNoExtent;
    if (knownType && form.dataType != "decimal") form.decimals = "-1";

    std::vector<Message> messages = FindClashes(form, table, field);
    // The comparison is exact, so a mere change of capitals also reaches CheckTypeChange, which
    // decides what it means.
    if (field && field->dataType != form.dataType) CheckTypeChange(*field, form.dataType, messages);
    if (!messages.empty()) return messages;
    if (const auto message = CheckWidth(form, knownType)) return {*message};
    return {};
}

std::optional<Message> CheckLobSize(FieldForm& form) {
    const std::string digits(form.lobSize.begin(), std::ranges::find_if_not(form.lobSize, IsDigit));
    const SizeUnit* unit = FindUnit(form.lobSize.substr(digits.size()));
    if (!unit) return Message::InvalidLobUnit;
    // The product has 64 bits: "4G" gives 4294967296 and fails the range test instead of wrapping
    // around.
    const std::int64_t bytes = ParseInt32(digits) * unit->bytes;
    if (bytes < 1 || bytes > kGigabyte) return Message::LobSizeOutOfRange;
    // Exactly 1G is allowed but stored as 1073741823, one byte less. "100m" gives the width
    // "104857600" and the size "100M".
    form.sqlWidth = std::to_string(std::min(bytes, kGigabyte - 1));
    form.lobSize = digits + std::string(unit->letter);
    return std::nullopt;
}

}  // namespace velk
