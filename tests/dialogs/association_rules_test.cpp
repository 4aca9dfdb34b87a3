/*
 * Checks the rules behind an association: how its cardinality becomes a choice and back, which
 * side is the parent, how the paired fields are edited and which field is proposed. The rules are
 * called directly and driven by tables of cases. For the edits, Loaded builds the two halves from
 * order numbers, and Described turns each half into one line of text that a case can state in
 * full.
 */
#include "dialogs/association_rules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace velk {
namespace {

using testing::ElementsAre;
using enum CardinalityChoice;

// Unchanged constants with these order numbers, named from the letter on.
FieldPairs Loaded(char letter, const std::vector<int>& orders) {
    FieldPairs pairs;
    for (const int order : orders) {
        // The letter moves on with each pair, so three orders from 'a' give the constants a, b and
        // c.
        pairs.push_back({Value({letter++}), order, "=", Status::Unchanged});
    }
    return pairs;
}

// Each pair as its order number, its operator and its constant.
std::string Described(const FieldPairs& pairs) {
    std::string text;
    for (const FieldPair& pair : pairs) {
        const std::string order = std::to_string(pair.order);
        // Order 1, operator "<" and constant N become "1<N"; a blank separates the pairs.
        AppendToList(text, order + pair.joinOperator + pair.GetValue().name, " ");
    }
    return text;
}

TEST(AssociationRules, EachChoiceStandsForOneCardinality) {
    const struct {
        bool mandatory;
        int maximum;
        CardinalityChoice choice;
    } cases[] = {{true, 1, One}, {false, 1, ZeroOrOne}, {false, -1, ZeroOrMany}, {true, -1, Many}};
    // A maximum of -1 means no limit. These four combinations convert both ways without loss.
    for (const auto& [mandatory, maximum, choice] : cases) {
        EXPECT_EQ(CardinalityToRadio(mandatory, maximum), choice);
        EXPECT_EQ(RadioToMandatory(choice), mandatory);
        EXPECT_EQ(RadioToMaxCardinality(choice), maximum);
    }
    // A limit of 5 has no choice of its own. ZeroOrMany converts back to optional and unlimited,
    // so this conversion loses both values.
    EXPECT_EQ(CardinalityToRadio(true, 5), ZeroOrMany);
}

TEST(AssociationRules, OnlyOneSideIsManyAndThatIsTheChild) {
    const struct {
        const char* name;
        std::array<CardinalityChoice, 2> loaded;
        std::vector<std::pair<std::size_t, CardinalityChoice>> clicks;
        std::size_t parent;
        std::array<bool, 2> many;
        bool swap;
    } cases[] = {
        {"one to one", {One, ZeroOrOne}, {}, 0, {true, true}, true},
        {"the parent becomes many", {One, One}, {{0, Many}}, 1, {true, false}, false},
        {"and one again", {One, One}, {{0, Many}, {0, One}}, 1, {true, true}, true},
        {"the child becomes many", {One, One}, {{1, ZeroOrMany}}, 0, {false, true}, false},
        {"the other side stays many", {One, Many}, {{0, ZeroOrOne}}, 0, {false, true}, false},
        {"loaded many to many", {Many, Many}, {}, 0, {true, false}, false},
    };
    for (const auto& [name, loaded, clicks, parent, many, swap] : cases) {
        SCOPED_TRACE(name);
        Cardinalities rules(loaded, 0);
        // Choosing Many for side 0 makes side 1 the parent, and going back to One leaves it so.
        // Swapping is offered only while neither side is many.
        for (const auto& [side, choice] : clicks) rules.Choose(side, choice);
        EXPECT_EQ(rules.Parent(), parent);
        EXPECT_THAT(many, ElementsAre(rules.OffersMany(0), rules.OffersMany(1)));
        EXPECT_EQ(rules.OffersSwap(), swap);
    }
}

TEST(AssociationRules, EditsKeepTheHalvesTogetherAndTheirOrderPlain) {
    using Change = void (*)(Pairings&);
    // Only the operator of the first half is given; the second half gets its mirror image, so "<"
    // is stored there as ">".
    const Change add = [](Pairings& p) { p.AddFieldPair(Value("N"), Value("M"), "<"); };
    const Change removeSecond = [](Pairings& p) { p.Remove(1); };
    const Change swap = [](Pairings& p) { p.SwapPairPositions(0, 1); };
    const struct {
        const char* name;
        std::vector<int> orders[2];
        Change change;
        const char* result[2];
    } cases[] = {
        {"add the first", {}, add, {"1<N", "1>M"}},
        {"add after the last number", {{10}, {-4}}, add, {"10=a 11<N", "-4=x -3>M"}},
        {"add at the end of 16 bits", {{32767}, {32766}}, add, {"1=a 2<N", "32766=x 32767>M"}},
        {"add before a lone half", {{1, 2}, {1}}, add, {"1=a 2<N 3=b", "1=x 2>M"}},
        {"remove", {{5, 6, 7}, {1, 2, 3}}, removeSecond, {"1=a 2=c", "1=x 2=z"}},
        {"remove a lone half", {{1}, {1, 2}}, removeSecond, {"1=a", "1=x"}},
        {"move", {{5, 9}, {1, 2}}, swap, {"5=b 9=a", "1=y 2=x"}},
        {"move among equal numbers", {{0, 0}, {1, 2}}, swap, {"1=b 2=a", "1=y 2=x"}},
        {"move past a lone half", {{1, 2}, {1}}, swap, {"1=a 2=b", "1=x"}},
    };
    // Each half is numbered by itself. Adding continues from the last number, 10 to 11 and -4 to
    // -3, but 32767 has no successor in 16 bits, so that half restarts at 1. Removing also
    // renumbers from 1. Moving exchanges the constants and leaves the numbers in place, 5 and 9,
    // unless they are equal, as with 0 and 0. A pair that lacks one half is not moved.
    for (const auto& [name, orders, change, result] : cases) {
        Pairings pairings({Loaded('a', orders[0]), Loaded('x', orders[1])});
        change(pairings);
        EXPECT_EQ(Described(pairings.Pairs(0)), result[0]) << name;
        EXPECT_EQ(Described(pairings.Pairs(1)), result[1]) << name;
    }
}

TEST(AssociationRules, TheFieldOfferedFirstIsOneThatTheOtherTableHasToo) {
    const std::string offered[] = {"Name", "CustNumber", "CustNum", "Region"};
    const struct {
        const char* name;
        std::vector<std::string> otherNames;
        std::size_t row;
    } cases[] = {
        {"the other table's order counts", {"region", "Name"}, 3},
        {"a later equal name before a prefix", {"Reg", "CUSTNUM"}, 2},
        {"the first that it begins", {"Price", "Cust"}, 1},
        {"no match", {"RegionCode"}, 0},
    };
    // The result is an index into the offered names, compared without regard to capitals. An equal
    // name wins over a prefix, even if it comes later: CUSTNUM gives 2 although Reg begins Region.
    // Among prefixes the first offered name counts, so Cust gives 1. RegionCode is longer than
    // Region and does not match, which gives 0.
    for (const auto& [name, otherNames, row] : cases) {
        EXPECT_EQ(FindMatchingField(offered, otherNames), row) << name;
    }
}

}  // namespace
}  // namespace velk
