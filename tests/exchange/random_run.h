// Loads, edits, deletions, layouts and exports in the order that a string of bytes chooses.
#pragma once

#include <cstdint>
#include <span>

namespace velk::test {

// Throws as soon as an invariant of the model breaks, or as a container that keeps to the protocol
// and listens to the events comes to disagree with the model. The first byte decides whether the
// container does keep to it: an odd one lets it make any call, with any arguments.
void RunAtRandom(std::span<const std::uint8_t> choices);

}  // namespace velk::test
