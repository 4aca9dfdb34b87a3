/*
 * Checks the rules that single elements keep, mostly through small tables of input and expected
 * result: the order of fields, indexes and attributes, the key level of a field, join operators,
 * limits and numbers of storage, and the codes of types and view modes. Where a test goes on with
 * the same element, each step builds on the one before, so its lines cannot change places.
 */
#include "model/document_fixture.h"

namespace velk::test {
namespace {

using testing::ElementsAre;

using Elements = DocumentTest;

TEST_F(Elements, FieldsAndIndexesKeepTheirOrder) {
    tabelle& table = Table(1);
    table.CreateField(11, "b", "integer", 20, "X");
    table.CreateField(12, "C", "integer", 10, "z");
    table.CreateField(13, "A", "integer", 10, "y");
    // 12 and 13 share the order number 10, so their ids decide.
    EXPECT_THAT(Ids(table.GetFields()), ElementsAre(12, 13, 11));
    table.SetFieldOrder(FieldOrder::ByName);
    EXPECT_THAT(Ids(table.GetFields()), ElementsAre(13, 11, 12));
    table.SetFieldOrder(FieldOrder::ByLabel);
    EXPECT_THAT(Ids(table.GetFields()), ElementsAre(11, 13, 12));
    // An order that is none of the known ones leaves the rows alone and appends new ones: 14 comes
    // last, although its number 0 and its name and label "a" would put it first in each known
    // order.
    table.SetFieldOrder(FieldOrder{7});
    table.CreateField(14, "a", "integer", 0, "a");
    EXPECT_THAT(Ids(table.GetFields()), ElementsAre(11, 13, 12, 14));

    for (const char* name : {"ORDERS", "custnum", "Alpha", "orders"}) table.CreateIndex(0, name);
    EXPECT_THAT(Each(table.GetIndexes(), &index::name),
                ElementsAre("Alpha", "custnum", "orders", "ORDERS"));
}

// Labels, names and order numbers that tie, capitals ignored. Each order begins at its own key in
// the list of label, name, order number and id, and goes on down the list while the fields tie.
TEST_F(Elements, TheRowsOfTheSameFieldsStandInOneOrderHoweverTheyCame) {
    struct Made {
        int id;
        const char* name;
        int order;
        const char* label;
    };
    const std::vector<Made> fields = {{1, "b", 10, ""},  {2, "a", 20, "Y"}, {3, "B", 10, ""},
                                      {4, "c", 30, "x"}, {5, "a", 5, ""},   {6, "d", 1, "y"}};
    // By label, the empty ones of 1, 3 and 5 come first and tie. The name puts 5 in front; 1 and 3
    // tie in name and number as well, so the id decides.
    const struct {
        FieldOrder order;
        std::vector<int> ids;
    } cases[] = {{FieldOrder::ByOrderNumber, {6, 5, 1, 3, 2, 4}},
                 {FieldOrder::ByName, {5, 2, 1, 3, 4, 6}},
                 {FieldOrder::ByLabel, {5, 1, 3, 4, 2, 6}}};
    const std::vector<std::vector<std::size_t>> arrivals = {
        {0, 1, 2, 3, 4, 5}, {5, 4, 3, 2, 1, 0}, {2, 5, 0, 4, 1, 3}};
    int table = 0;
    const auto ids = [](const tabelle& owner) {
        std::vector<int> found;
        for (const feld& field : owner.GetFields()) found.push_back(field.GetId().value % 100);
        return found;
    };
    const auto make = [&](FieldOrder order, const std::vector<std::size_t>& arrival) -> tabelle& {
        tabelle& made = Table(++table);
        made.SetFieldOrder(order);
        for (const std::size_t at : arrival) {
            const auto& [id, name, number, label] = fields[at];
            // The table number keeps ids apart throughout the document, such as 203 for field 3 of
            // table 2; the lambda ids takes it off again.
            made.CreateField(table * 100 + id, name, "integer", number, label);
        }
        return made;
    };
    for (const auto& [order, expected] : cases) {
        for (const auto& arrival : arrivals) {
            // Created in that order, or sorted from every other order.
            EXPECT_EQ(ids(make(order, arrival)), expected) << static_cast<int>(order);
            // This includes the order under test, so setting the same order twice must change
            // nothing.
            for (const auto& before : cases) {
                tabelle& sorted = make(before.order, arrival);
                sorted.SetFieldOrder(order);
                EXPECT_EQ(ids(sorted), expected)
                    << static_cast<int>(before.order) << " to " << static_cast<int>(order);
            }
        }
    }
}

TEST_F(Elements, TheKeyLevelIsThatOfTheStrongestActiveIndex) {
    tabelle& table = Table(1);
    feld& field = Field(table, 11);
    index& primary = Index(table, 21, {&field});
    primary.primary = true;
    primary.active = false;
    // An inactive index gives no key level, even a primary one. Four blanks take the place of the
    // mark "(i) ", so the names stay aligned.
    EXPECT_EQ(table.GetFieldListText(field), "    f11");
    index& plain = Index(table, 22, {&field});
    EXPECT_EQ(table.GetKeyLevel(field), KeyLevel::Indexed);
    plain.unique = true;
    EXPECT_EQ(table.GetKeyLevel(field), KeyLevel::Unique);
    primary.active = true;
    EXPECT_EQ(table.GetKeyLevel(field), KeyLevel::Primary);
    EXPECT_EQ(table.GetFieldListText(field), "(i) f11");
}

TEST(JoinOperators, EachCounterpartExchangesTheSidesAndOnlyExactNamesHaveOne) {
    const std::pair<const char*, const char*> cases[] = {{"=", "="},
                                                         {"<>", "<>"},
                                                         {"<", ">"},
                                                         {">=", "<="},
                                                         {"Begins", "BeginningOf"},
                                                         {"ContainedBy", "Contains"},
                                                         {"Matches", "MatchedBy"},
                                                         {"begins", ""},
                                                         {"LIKE", ""},
                                                         {"", ""}};
    for (const auto& [given, counterpart] : cases) {
        // The sides are exchanged, the condition is not negated: a >= b becomes b <= a, not a < b.
        EXPECT_EQ(GetCounterOperator(given), counterpart) << given;
    }
    // Each counterpart has to lead back to its operator, so a row without its mirror image fails
    // here.
    for (const JoinOperator& each : kJoinOperators) {
        EXPECT_EQ(GetCounterOperator(each.counterpart), each.name) << each.name;
    }
}

TEST_F(Elements, ASequenceWithoutAnActiveLimitHasNone) {
    EXPECT_EQ(document.AddSequence({.id = 41, .limit = 99}).limit, 0);
    EXPECT_EQ(document.AddSequence({.id = 42, .limit = 99, .limitActive = true}).limit, 99);
}

TEST_F(Elements, ExtentNumbersAreUniqueAndCountOnFromTheHighest) {
    area storage;
    // New extents go in front. -1 asks for the next number: 1 at first, later 5 after the highest,
    // 4. The second 4 is refused, and so is the last -1, since nothing lies beyond INT32_MAX.
    for (const int number : {-1, 4, 2, 4, -1, INT32_MAX, -1}) storage.AddExtent({number});
    EXPECT_THAT(Each(storage.extents, &areaextent::number), ElementsAre(INT32_MAX, 5, 2, 4, 1));
}

TEST_F(Elements, AttributesAreMatchedExactlyAndOrderedByNumber) {
    const UdaList& list = document.GetUdaDefinitions(UdaScope::File);
    const auto define = [&](const char* level, const char* name, int order) {
        document.AddUdaDefinition({.level = level, .order = order, .name = name});
        return Each(list, &UDA::name);
    };
    define("File", "a", 1);
    define("subfile", "b", 5);
    EXPECT_THAT(define("Table", "unknown level", 2), ElementsAre("a", "b"));
    EXPECT_THAT(define("File", "c", 5), ElementsAre("a", "c", "b"));
    EXPECT_THAT(define("subfile", "b", 5), ElementsAre("a", "c", "b"));
    EXPECT_THAT(define("File", "a", 7), ElementsAre("c", "b", "a"));
    // "file" is not the level "File", so this adds a second a, whereas the line before moved the
    // existing one from 1 to 7.
    EXPECT_THAT(define("file", "a", 0), ElementsAre("a", "c", "b", "a"));
}

TEST(TableTypes, OnlyTheShortNameIgnoresCapitals) {
    const std::pair<const char*, TableKind> cases[] = {
        {"Progress", TableKind::Table},
        {"PROGRESS_TEMP-TABLE", TableKind::TempTable},
        {"progress_table", TableKind::Unknown},
        {"", TableKind::Unknown},
    };
    for (const auto& [name, kind] : cases) {
        // An unknown name gives a type as well, with the number Unknown, so the result can be used
        // without a check.
        const TableType& type = TableTypeRegistry::Find(name);
        EXPECT_EQ(type.number, kind) << name;
        EXPECT_TRUE(std::ranges::is_sorted(type.dataTypes, {}, &DataType::name)) << name;
    }
}

TEST(TableViewModes, CodesComeBackWithoutTheBitsThatMeanNothing) {
    // Only the bits of 0x107 can stay, as -1 shows. 4 needs 2 beside it, so 0x105 becomes 0x101
    // while 0x106 is kept. 0, 4 and 0x18 are left with nothing and become 1.
    const std::pair<int, int> cases[] = {{0, 1},    {4, 1},         {7, 7},         {2, 2},
                                         {0x18, 1}, {0x106, 0x106}, {0x105, 0x101}, {-1, 0x107}};
    TableViewType view;
    for (const auto& [given, kept] : cases) {
        view.SetCode(given);
        EXPECT_EQ(view.GetCode(), kept) << given;
    }
}

}  // namespace
}  // namespace velk::test
