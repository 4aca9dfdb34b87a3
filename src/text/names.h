// What a name may look like, and how a number makes it unique.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "text/message.h"

namespace velk {

// The name of a storage area may hold spaces; that of any other object may not.
enum class NameRule { Identifier = 1, StorageArea = 2 };

// The two names of a table, numbered as the container knows them.
enum class NameKind : std::int16_t { Table = 1, Dump = 2 };

// The message that refuses the name for its characters, if any does.
std::optional<Message> CheckNameCharacters(std::string_view name, NameRule rule);

// The name with the number at its end. A dump name is shortened to stay within eight characters.
std::string NumberedName(std::string_view name, NameKind kind, int number);

}  // namespace velk
