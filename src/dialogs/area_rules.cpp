#include "dialogs/area_rules.h"

namespace velk {
namespace {

constexpr std::string_view kReservedName = "Control Area";
constexpr std::int32_t kSmallestExtent = 33;

}  // namespace

int FirstFreeAreaNumber(const OwnedList<area>& areas) {
    int number = kSchemaAreaNumber + 1;
    while (areas.FindFirst([&](const area& other) { return other.number == number; })) ++number;
    return number;
}

std::vector<Message> CheckNameAndNumber(const AreaForm& form, const OwnedList<area>& areas,
                                        const area* edited) {
    std::vector<Message> messages;
    for (const area& other : areas) {
        if (&other == edited) continue;
        if (other.name == form.name) messages.push_back(Message::AreaNameTaken);
        if (other.number == form.number) messages.push_back(Message::AreaNumberTaken);
        if (!messages.empty()) return messages;
    }
    if (form.name == kReservedName) messages.push_back(Message::AreaNameReserved);
    return messages;
}

std::optional<Message> CheckExtent(std::string_view path, std::int32_t size, bool last) {
    if (path.empty()) return Message::ExtentPathMissing;
    if (size >= kSmallestExtent || (last && size == kVariableLength)) return std::nullopt;
    return last ? Message::LastExtentTooSmall : Message::ExtentTooSmall;
}

}  // namespace velk
