// What is selected, as the lists with commas that the container asks for.
#pragma once

#include <cstdint>
#include <string>

#include "model/erdmodell.h"

namespace velk {

// Any other number lists nothing.
enum class TableListing : std::int16_t { Ids = 0, Names = 1, UnlinkedIds = 2 };

// The topmost first.
std::string ListSelectedTables(const erdmodell& document, TableListing listing);

// In the order in which they were selected.
std::string ListSelectedFields(const erdmodell& document);

// Both ends of each association, table by table from the bottom.
std::string ListSelectedEnds(const erdmodell& document);

}  // namespace velk
