/*
 * Tests the search for tables by a name pattern: first the matcher alone, then the search in a
 * document of five tables, and last in one without tables. A search selects the tables that match
 * and moves them to the end of the chain, and FindNext then steps through what is selected. The
 * tests therefore follow chain, selection and found table together.
 */
#include "model/document_fixture.h"

namespace velk::test {
namespace {

using testing::ElementsAre;

struct PatternCase {
    const char* pattern;
    const char* text;
    bool matches;
};

// In *AB on ABAB and *e on Employee the first place that fits is not at the end, so the matcher
// has to look further. In A*A on A one letter must not serve for both.
constexpr PatternCase kPatternCases[] = {
    {"*", "ANY", true},
    {"*", "", true},
    {"AB*", "ABC", true},
    {"AB*", "AB", true},
    {"AB*", "XAB", false},
    {"*AB", "XAB", true},
    {"*AB", "ABX", false},
    {"*AB", "ABAB", true},
    {"*e", "Employee", true},
    {"A*B", "AXB", true},
    {"A*B", "AXBY", false},
    {"A*B", "AB", true},
    {"A*A", "A", false},
    {"A**B", "AXB", true},
    {"A**B", "AXBY", false},
    {"*B*D*", "ABCDE", true},
    {"*B*D*", "ADCBE", false},
    {"A*B*C*D*E*F*G*H*I*J", "ABCDEFGHIJ", true},
    {"A*B*C*D*E*F*G*H*I*J", "ABCDEFGHI", false},
    {"A*B*C*D*E*F*G*H*I*J*K", "AxBxCxDxExFxGxHxIxJxK", true},
    {"cust*", "Customer", true},
    {"CUSTOMER", "customer", true},
    {"cust", "Customer", false},
};

TEST(SearchPattern, StarsStandForAnyRunAndCapitalsAreIgnored) {
    for (const auto& [pattern, text, matches] : kPatternCases) {
        EXPECT_EQ(MatchesPattern(text, pattern), matches) << pattern << " on " << text;
    }
}

class Search : public DocumentTest {
protected:
    Search() {
        for (const int id : {1, 2, 3, 4, 5}) Table(id);
    }

    std::vector<ElementId> Chain() const { return Ids(document.GetTables()); }
};

// Tables 2 and 4 match and go to the end as 4, 2. The found one is 2, the last of the chain;
// FindNext steps towards the start to 4 and then wraps to 2.
TEST_F(Search, MatchesEndTheChainInReverseAndTheFirstIsFound) {
    document.FindTable(2)->SetName("Order");
    document.FindTable(4)->SetName("OrderLine");
    EXPECT_TRUE(document.Search("order*", {.tables = true}));
    EXPECT_THAT(Chain(), ElementsAre(1, 3, 5, 4, 2));
    EXPECT_EQ(document.GetFoundTable(), 2);
    EXPECT_THAT(Each(document.GetTables(), &tabelle::IsSelected),
                ElementsAre(false, false, false, true, true));

    document.FindNext();
    EXPECT_EQ(document.GetFoundTable(), 4);
    document.FindNext();
    EXPECT_EQ(document.GetFoundTable(), 2);
}

TEST_F(Search, FieldNamesSelectTheirTableButNotThemselves) {
    feld& field = Field(*document.FindTable(3), 31);
    field.name = "OrderNum";
    EXPECT_FALSE(document.Search("ordernum", {.tables = true, .fields = false}));
    EXPECT_TRUE(document.Search("ordernum", {.tables = false, .fields = true}));
    EXPECT_THAT(Chain(), ElementsAre(1, 2, 4, 5, 3));
    EXPECT_FALSE(field.IsSelected());
}

TEST_F(Search, NothingToLookForDeselectsEverythingInPlace) {
    ASSERT_TRUE(document.Search("t2", {.tables = true}));
    document.BringToFront(*document.FindTable(4));
    for (const auto& [pattern, scope] : {std::pair<const char*, SearchScope>{"", {.tables = true}},
                                         {"t4", {.tables = false, .fields = false}}}) {
        // A search without a pattern or a scope leaves the found table at 2, although nothing is
        // selected any more.
        EXPECT_FALSE(document.Search(pattern, scope));
        EXPECT_THAT(Chain(), ElementsAre(1, 3, 5, 2, 4));
        EXPECT_FALSE(document.HasSelectedTable());
        EXPECT_EQ(document.GetFoundTable(), 2);
    }
}

TEST_F(Search, NextFromAFoundTableThatIsGoneOrLeftIsTheFirstSelected) {
    ASSERT_TRUE(document.Search("t1", {.tables = true}));
    document.DeleteSelectedTables(TableRemoval::FromSchema);
    document.BringToFront(*document.FindTable(4));
    document.BringToFront(*document.FindTable(2));
    ASSERT_THAT(Chain(), ElementsAre(3, 5, 4, 2));
    // The found table 1 is deleted, so there is no place to go on from. The step takes the first
    // selected table in the order of the chain, which is 4, and not the last, 2.
    document.FindNext();
    EXPECT_EQ(document.GetFoundTable(), 4);

    document.LowerBelowSelection(*document.FindTable(4));
    document.FindNext();
    EXPECT_EQ(document.GetFoundTable(), 2);

    document.DeselectTables();
    document.FindNext();
    EXPECT_EQ(document.GetFoundTable(), kNoId);
}

// The pattern * matches any name, so only the lack of tables makes the search fail. The fixture
// would bring five.
TEST(SearchWithoutTables, FindsNothing) {
    FakeHost host;
    erdmodell document(host);
    EXPECT_FALSE(document.Search("*", {.tables = true, .fields = true}));
    document.FindNext();
    EXPECT_EQ(document.GetFoundTable(), kNoId);
}

}  // namespace
}  // namespace velk::test
