#include "text/sprachen.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

namespace velk {
namespace {

TEST(LanguageFile, ScanFindsTheFirstTextUnderTheKey) {
    const struct {
        const char* name;
        std::string contents;
        std::string text;
    } cases[] = {
        {"plain record", R"(-2.0.1 "yes")", "yes"},
        {"other keys are passed over", R"(-2.0.10 "a" -1.0.1 "b" -2.0.1 "yes")", "yes"},
        {"the first record wins", R"(-2.0.1 "yes" -2.0.1 "no")", "yes"},
        {"an empty text is passed over", R"(-2.0.1 "" -2.0.1 "yes")", "yes"},
        {"a missing number counts as 0", R"(-2..1 "yes")", "yes"},
        {"a point before the quote starts the text", R"(-2.0.1 . yes"no")", " yes"},
        {"line ends read as line feeds", "-2.0.1 \"a\r\nb\rc\"", "a\nb\rc"},
        {"a long text is cut", "-2.0.1\"" + std::string(1200, 'x'), std::string(999, 'x')},
        {"a text ends with the file", R"(-2.0.1 "ye)", "ye"},
        {"a key cut short", "-2.0.1", ""},
        {"two minus signs", R"(--2.0.1 "no")", ""},
        {"a minus in a text swallows the next record", R"(-0.0.0 "a-1" -2.0.1 "no")", ""},
        {"0xFF ends the scan", "\xFF-2.0.1 \"no\"", ""},
        {"0xFF after a minus ends the scan", "-\xFF -2.0.1 \"no\"", ""},
        {"0xFF inside a key does not", "-2\xFF.0.1 \"yes\"", "yes"},
        {"a number does not wrap into the key", R"(-2.4294967296.1 "no")", ""},
        {"nor does a very long one", "-2.1" + std::string(64, '0') + R"(.1 "no")", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FindText(c.contents, {Section::Messages, 0, 1}), c.text) << c.name;
    }
}

TEST(LanguageFile, EveryLookUpReadsTheFileAfresh) {
    sprachen language;
    language.SetPath("fresh.lan");
    std::remove("fresh.lan");
    EXPECT_EQ(language.GetText(Message::AreaNameMissing), "");

    std::ofstream("fresh.lan") << "";
    EXPECT_EQ(language.GetText(Message::AreaNameMissing), "String fehlt (2/43/1)");

    std::ofstream("fresh.lan") << R"(-2.43.0 "Area" -0.1.1 "field" -0.1.2 "index")";
    EXPECT_EQ(language.GetCaption(Message::AreaNameMissing), "Area");
    EXPECT_EQ(language.GetDefaultName("NewField"), "field");
    EXPECT_EQ(language.GetDefaultName("newindex"), "index");
    EXPECT_EQ(language.GetDefaultName("newtable"), "");
    std::remove("fresh.lan");
}

}  // namespace
}  // namespace velk
