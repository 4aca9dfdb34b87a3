#include "text/strings.h"

#include <gtest/gtest.h>

namespace velk {
namespace {

TEST(Strings, CapitalsIncludeTheAccentedLetters) {
    EXPECT_TRUE(EqualsIgnoreCase("B\xDCRO", "b\xFCro"));
    EXPECT_FALSE(EqualsIgnoreCase("\xD7", "\xF7"));
    EXPECT_FALSE(EqualsIgnoreCase("\x9F", kUnknown));
    EXPECT_TRUE(LessIgnoreCase("alpha", "Beta"));
    EXPECT_TRUE(LessIgnoreCase("z", kUnknown));
}

TEST(Strings, NumbersAreReadLenientlyAndSaturate) {
    const std::pair<const char*, std::int64_t> cases[] = {
        {"  -12abc", -12},
        {"+7", 7},
        {"abc", 0},
        {"", 0},
        {"99999999999999999999", INT64_MAX},
        {"-99999999999999999999", INT64_MIN},
    };
    for (const auto& [text, number] : cases) EXPECT_EQ(ParseInt64(text), number) << text;
    EXPECT_EQ(ParseInt32("4294967297"), INT32_MAX);
}

}  // namespace
}  // namespace velk
