/*
 * Runs CheckCounting over sequence forms that count up, down or not at all and compares the
 * message, or its absence.
 */
#include "dialogs/sequence_rules.h"

#include <gtest/gtest.h>

namespace velk {
namespace {

TEST(SequenceRules, TheLimitLiesInTheDirectionOfCounting) {
    // The numbers are the initial value, the increment and the limit. From 10 in steps of 5 a
    // limit of 10 is refused and 11 accepted.
    const struct {
        SequenceForm form;
        std::optional<Message> message;
    } cases[] = {
        {{"standing still", 0, 0, 10, false}, Message::IncrementIsZero},
        {{"upwards to the initial value", 10, 5, 10, true}, Message::UpperLimitTooLow},
        {{"upwards beyond it", 10, 5, 11, true}, std::nullopt},
        {{"downwards to the initial value", 0, -1, 0, true}, Message::LowerLimitTooHigh},
        {{"downwards beyond it", 0, -1, -1, true}, std::nullopt},
        {{"without a limit", 10, 5, 0, false}, std::nullopt},
    };
    for (const auto& [form, message] : cases) EXPECT_EQ(CheckCounting(form), message) << form.name;
}

}  // namespace
}  // namespace velk
