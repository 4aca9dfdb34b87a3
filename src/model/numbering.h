// Numbers for new fields and sequences, which reach the container in 16 bits.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace velk {

// The wanted number when 16 bits carry it; otherwise the highest number that they carry and that
// no element has, so that what is stored is what the container hears.
template <typename Elements, typename Number>
std::int16_t FittingNumber(std::int64_t wanted, const Elements& elements, Number number) {
    using Limits = std::numeric_limits<std::int16_t>;
    if (wanted <= Limits::max()) return static_cast<std::int16_t>(wanted);
    for (std::int16_t free = Limits::max(); free > Limits::min(); --free) {
        if (std::ranges::find(elements, free, number) == std::ranges::end(elements)) return free;
    }
    return Limits::min();
}

}  // namespace velk
