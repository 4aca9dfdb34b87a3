/*
 * Tests a sequence's step and limit and returns the first broken rule, or nothing.
 */
#include "dialogs/sequence_rules.h"

namespace velk {

std::optional<Message> CheckCounting(const SequenceForm& form) {
    if (form.increment == 0) return Message::IncrementIsZero;
    if (!form.limitActive) return std::nullopt;
    // Equality fails too: initial 5 with limit 5 leaves no room to count.
    if (form.increment > 0 && form.limit <= form.initial) return Message::UpperLimitTooLow;
    if (form.increment < 0 && form.limit >= form.initial) return Message::LowerLimitTooHigh;
    return std::nullopt;
}

}  // namespace velk
