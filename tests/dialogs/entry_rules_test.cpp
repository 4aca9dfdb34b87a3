/*
 * Feeds typed texts to the rules for whole numbers, for choosing the row that a list starts with,
 * and for string attributes, and states for each which are accepted.
 */
#include "dialogs/entry_rules.h"

#include <gtest/gtest.h>

#include <limits>

#include "text/strings.h"

namespace velk {
namespace {

TEST(EntryRules, AnIntegerIsNothingButANumberInRange) {
    for (const char* text : {"0", "-5", "+5", " 100 ", "007", "-100"}) {
        EXPECT_TRUE(IsIntegerInRange(text, -100, 100)) << text;
    }
    for (const char* text : {"", " ", "-", "+-5", "5x", "1 2", "1.0", "0x10", "101", "-101"}) {
        EXPECT_FALSE(IsIntegerInRange(text, -100, 100)) << text;
    }
    using Limits = std::numeric_limits<std::int64_t>;
    // The lowest 64-bit value is accepted, while one above the highest must be refused and not
    // wrap round to a negative number.
    EXPECT_TRUE(IsIntegerInRange("-9223372036854775808", Limits::min(), Limits::max()));
    EXPECT_FALSE(IsIntegerInRange("9223372036854775808", Limits::min(), Limits::max()));
}

// The kind of match outranks the row: "data" picks "DATA" in row 1 although "Data2" in row 0
// begins with it.
TEST(EntryRules, PreselectionPrefersTheClosestMatch) {
    const std::string items[] = {"Data2", "DATA", "Data", "OrderLine", "Orders"};
    const struct {
        const char* name;
        const char* wanted;
        std::optional<std::size_t> row;
    } cases[] = {
        {"exact before other capitals", "Data", 2},
        {"other capitals before a prefix", "data", 1},
        {"the first that begins with it", "order", 3},
        {"no match", "Line", std::nullopt},
        {"an empty text is no prefix", "", std::nullopt},
    };
    for (const auto& [name, wanted, row] : cases) {
        EXPECT_EQ(FindPreselection(items, wanted), row) << name;
    }
}

// Digits may stand before or after a letter but not on both sides: "12R" passes and "1R2" does
// not.
TEST(EntryRules, AStringAttributeHoldsEachPartOnce) {
    for (const char* text : {kUnknown, "", "R12U", "12R", "U12", "T", "r12", "12u", "C", "lu"}) {
        EXPECT_TRUE(IsValidStringAttribute(text)) << text;
    }
    for (const char* text : {"RR", "tl", "UU", "1R2", "R1U2", " ", "X", "R?"}) {
        EXPECT_FALSE(IsValidStringAttribute(text)) << text;
    }
}

}  // namespace
}  // namespace velk
