#include "text/names.h"

#include <gtest/gtest.h>

namespace velk {
namespace {

TEST(Names, MustBeginWithAPlainLetter) {
    for (const char* name : {"", "1st", "_a", "\xC4rger", " a", "?"}) {
        EXPECT_EQ(CheckNameCharacters(name, NameRule::StorageArea), Message::NameNeedsLetter)
            << name;
    }
}

TEST(Names, RefuseTheSpecialCharactersAndNoOthers) {
    const auto refused = [](NameRule rule) {
        std::string characters;
        for (int code = 0; code < 256; ++code) {
            const std::string name = {'a', static_cast<char>(code)};
            if (CheckNameCharacters(name, rule)) characters += name[1];
        }
        return characters;
    };
    const std::string special =
        "!\"'()*+,./:;<=>?@[\\]^`{|}~\xA7\xB0\xB2\xB3\xB4\xB5\xC4\xD6\xDC\xE4\xF6\xFC";
    EXPECT_EQ(refused(NameRule::StorageArea), special);
    EXPECT_EQ(refused(NameRule::Identifier), " " + special);
}

TEST(Names, OnlyADumpNameGivesWayToItsNumber) {
    EXPECT_EQ(NumberedName("customers", NameKind::Table, 10), "customers10");
    EXPECT_EQ(NumberedName("customers", NameKind::Dump, 0), "custome0");
    EXPECT_EQ(NumberedName("customers", NameKind::Dump, 10), "custom10");
    EXPECT_EQ(NumberedName("table", NameKind::Dump, 10), "table10");
}

}  // namespace
}  // namespace velk
