// What the storage-area dialog and its extent dialog accept.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/area.h"
#include "model/tracked_list.h"
#include "text/message.h"

namespace velk {

// The entries of the dialog.
struct AreaForm {
    std::string name;
    int number = 0;
    AreaType type = AreaType::Data;
    int blockSize = 0;
    int clusterSize = 0;

    bool operator==(const AreaForm&) const = default;
};

inline constexpr std::int32_t kVariableLength = 0;

// The database's own areas are shown, but neither saved nor deleted.
constexpr bool IsFixedArea(const area& storage) {
    return storage.number <= kSchemaAreaNumber;
}

constexpr bool IsValidAreaNumber(int number) {
    return number > kSchemaAreaNumber && number <= 9999;
}

int FirstFreeAreaNumber(const OwnedList<area>& areas);

// Every message about the first other area that has the name or the number, else about a reserved
// name. `edited` is none for a new area.
std::vector<Message> CheckNameAndNumber(const AreaForm& form, const OwnedList<area>& areas,
                                        const area* edited);

// Only the last extent of an area may have a variable length.
std::optional<Message> CheckExtent(std::string_view path, std::int32_t size, bool last);

}  // namespace velk
