/*
 * Adds an extent to an area under a number unique within it, either given or counted on from the
 * highest.
 */
#include "model/area.h"

#include <algorithm>
#include <limits>

namespace velk {

areaextent* area::AddExtent(areaextent extent) {
    if (extent.number == areaextent::kNextNumber) {
        // An empty area starts at 1; with 2 and 5 in use the next is 6, as gaps are not filled.
        std::int32_t highest = 0;
        for (const areaextent& other : extents) highest = std::max(highest, other.number);
        // One more would overflow the signed number.
        if (highest == std::numeric_limits<std::int32_t>::max()) return nullptr;
        extent.number = highest + 1;
    }
    const auto taken = [&](const areaextent& other) { return other.number == extent.number; };
    if (extents.FindFirst(taken)) return nullptr;
    return &extents.Prepend(std::make_unique<areaextent>(std::move(extent)));
}

}  // namespace velk
