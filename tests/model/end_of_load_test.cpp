#include "model/document_fixture.h"

namespace velk::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using EndOfLoad = DocumentTest;

TEST_F(EndOfLoad, PairingChoosesAParentOnlyWhereThereIsNone) {
    const struct {
        const char* name;
        int firstCardinality;
        bool secondIsParent;
        bool firstBecomesParent;
    } cases[] = {
        {"the first end stands for one", assoziation::kOne, false, true},
        {"the first end stands for many", assoziation::kMany, false, false},
        {"the container has chosen", assoziation::kOne, true, false},
    };
    for (const auto& c : cases) {
        document.Clear();
        assoziation& first = End(Table(1), 11, 12);
        assoziation& second = End(Table(2), 12, 11);
        first.cardinality = c.firstCardinality;
        second.parent = c.secondIsParent;
        document.LinkAssociations(false);
        EXPECT_EQ(first.GetPartner(), &second) << c.name;
        EXPECT_EQ(first.parent, c.firstBecomesParent) << c.name;
        EXPECT_NE(first.parent, second.parent) << c.name;
    }
}

TEST_F(EndOfLoad, AViewCollapsesTheEndsThatLeaveIt) {
    document.viewName = "";
    tabelle& table = Table(1);
    for (const int id : {31, 35, 33}) End(table, id, id + 1);
    End(table, 21, 22);
    End(table, 22, 21);
    document.LinkAssociations(false);
    EXPECT_THAT(Ids(table.GetEnds()), ElementsAre(22, 21, 35));
    EXPECT_THAT(Each(table.GetEnds(), &assoziation::collapsedCount), ElementsAre(0, 0, 3));
    EXPECT_THAT(Ids(table.GetEnds().Deleted()), IsEmpty());
}

// Each live end of the document, ordered by table and id: the end it is paired with, the count
// that it shows, and its side and slot.
std::vector<std::vector<int>> PairingOf(const erdmodell& document) {
    std::vector<std::vector<int>> ends;
    for (const tabelle& table : document.GetTables()) {
        for (const assoziation& end : table.GetEnds()) {
            ends.push_back({table.GetId().value, end.GetId().value,
                            end.GetPartner() ? end.GetPartner()->GetId().value : 0,
                            end.collapsedCount, static_cast<int>(end.side), end.slot});
        }
    }
    std::ranges::sort(ends);
    return ends;
}

// In a view of A, A's lines to B collapse into one end. When an additive load brings B with some
// of its ends, and the container sends A's ends of those lines again or not, A and B are what a
// load of the view with B makes of them. A's ends leave each from a slot of its own.
TEST_F(EndOfLoad, AnAdditiveLoadPairsTheEndsThatACollapsedEndStandsFor) {
    constexpr int kA = 1;
    constexpr int kB = 2;
    const struct {
        const char* name;
        std::vector<int> brought;  // B's ends; A's end of each has the id below
        bool sentAgain;
        std::vector<std::vector<int>> collapsed;  // in A: id, partner, count, side and slot
    } cases[] = {
        {"a line that the collapsed end does not show", {32}, false, {{kA, 35, 35, 2, 2, 3}}},
        {"the line that it shows", {36}, false, {{kA, 33, 33, 2, 3, 2}}},
        {"the line that it shows, sent again", {36}, true, {{kA, 33, 33, 2, 3, 2}}},
        {"two lines, sent again", {34, 36}, true, {{kA, 31, 31, 1, 2, 1}}},
        {"every line", {32, 34, 36}, false, {}},
        {"every line, sent again", {32, 34, 36}, true, {}},
    };
    const auto endOfA = [&](int id) {
        assoziation& end = End(*document.FindTable(kA), id, id + 1);
        end.side = id == 33 ? Side::Bottom : Side::Right;
        end.slot = (id - 29) / 2;
    };
    const auto endOfB = [&](int id) { End(*document.FindTable(kB), id, id - 1).side = Side::Left; };
    const auto viewOfA = [&] {
        document.Clear();
        document.viewName = "orders";
        Table(kA);
        for (const int id : {31, 33, 35}) endOfA(id);
        document.LinkAssociations(false);
    };
    for (const auto& c : cases) {
        viewOfA();
        Table(kB);
        for (const int id : c.brought) {
            if (c.sentAgain) {
                ASSERT_TRUE(document.MakeRoomForLoadedEnd(*document.FindTable(kA), id - 1));
                endOfA(id - 1);
            }
            endOfB(id);
        }
        document.LinkAssociations(false);
        const std::vector<std::vector<int>> given = PairingOf(document);
        EXPECT_THAT(Ids(document.FindTable(kA)->GetEnds().Deleted()), IsEmpty()) << c.name;

        document.Clear();
        Table(kA);
        Table(kB);
        for (const int id : {31, 33, 35}) endOfA(id);
        for (const int id : c.brought) endOfB(id);
        document.LinkAssociations(false);
        EXPECT_EQ(given, PairingOf(document)) << c.name;

        std::vector<std::vector<int>> collapsed;
        for (const std::vector<int>& end : given) {
            if (end[1] == end[2])
                collapsed.push_back({end[0], end[1], end[2], end[3], end[4], end[5]});
        }
        EXPECT_EQ(collapsed, c.collapsed) << c.name;
    }
}

// Neither a live end nor one that waits beside a collapsed end may be loaded twice without its
// partner's table: that the container sends it again does not change what is shown.
TEST_F(EndOfLoad, AnEndSentAgainWithoutItsPartnerCollapsesAgain) {
    document.viewName = "orders";
    tabelle& table = Table(1);
    for (const int id : {31, 33, 35}) End(table, id, id + 1);
    End(table, 21, 22);
    End(Table(2), 22, 21);
    document.LinkAssociations(false);
    EXPECT_FALSE(document.MakeRoomForLoadedEnd(table, 21));
    for (const int id : {31, 35}) {
        ASSERT_TRUE(document.MakeRoomForLoadedEnd(table, id));
        End(table, id, id + 1);
    }
    document.LinkAssociations(false);
    EXPECT_THAT(Ids(table.GetEnds()), ElementsAre(35, 21));
    EXPECT_THAT(Each(table.GetEnds(), &assoziation::collapsedCount), ElementsAre(3, 0));
}

// The end that stands for the others lies high on the side, and those that wait lower: the box is
// as high as the view shows it once they have left, which is all that the next load of it knows.
TEST_F(EndOfLoad, TheBoxOfAViewMakesNoRoomForTheSlotsOfEndsThatWait) {
    document.viewName = "orders";
    tabelle& table = Table(1);
    table.size = {6, 4};
    for (const auto& [id, slot] : {std::pair{33, 7}, {31, 5}, {35, 1}}) {
        assoziation& end = End(table, id, id + 1);
        end.side = Side::Right;
        end.slot = slot;
    }
    document.LinkAssociations(false);
    EXPECT_THAT(Ids(table.GetEnds()), ElementsAre(35));
    EXPECT_EQ(table.size.height, 4);
}

TEST_F(EndOfLoad, WithoutAViewALoneEndVanishesAndAClaimedPartnerIsNotShared) {
    tabelle& table = Table(1);
    End(table, 31, 99);
    End(table, 33, 36);
    End(table, 35, 36);
    const assoziation& wanted = End(Table(2), 36, 35);
    document.LinkAssociations(false);
    EXPECT_THAT(Ids(table.GetEnds()), ElementsAre(35));
    EXPECT_EQ(wanted.GetPartner(), table.FindAssociation(35));
    EXPECT_THAT(Ids(table.GetEnds().Deleted()), IsEmpty());
}

// The end 11 of the table on the left is loaded as the case says, its partner on the right with
// its side and slot.
TEST_F(EndOfLoad, WhatTheControlChoosesOfAnEndIsReported) {
    constexpr int kNone = assoziation::kUnplaced;
    const struct {
        const char* name;
        int loadedSide;
        int loadedSlot;
        bool allSlots;
        Status loaded;
        Side side;
        int slot;
        Status own;
        Status partner;
    } cases[] = {
        {"side and slot as loaded", 4, 2, false, Status::Unchanged, Side::Left, 2,
         Status::Unchanged, Status::Unchanged},
        {"a slot to spread", 4, kNone, false, Status::Unchanged, Side::Left, 1, Status::Changed,
         Status::Unchanged},
        {"every slot spread, whatever it comes to", 4, 1, true, Status::Unchanged, Side::Left, 1,
         Status::Changed, Status::Changed},
        {"no side", -1, 2, false, Status::Unchanged, Side::Right, 1, Status::Changed,
         Status::Unchanged},
        {"side 0", 0, kNone, false, Status::Unchanged, Side::Right, 1, Status::Changed,
         Status::Unchanged},
        {"side 5", 5, 0, true, Status::Unchanged, Side::Right, 1, Status::Changed, Status::Changed},
        {"an additive load's end stays new", -1, 2, false, Status::New, Side::Right, 1, Status::New,
         Status::Unchanged},
    };
    for (const auto& c : cases) {
        document.Clear();
        assoziation& own = End(Table(1), 11, 12);
        tabelle& right = Table(2);
        right.position.x = 20;
        assoziation& partner = End(right, 12, 11);
        own.side = static_cast<Side>(c.loadedSide);
        own.slot = c.loadedSlot;
        own.status = c.loaded;
        partner.side = Side::Left;
        partner.slot = 1;
        document.LinkAssociations(c.allSlots);
        EXPECT_EQ(std::pair(own.side, own.slot), std::pair(c.side, c.slot)) << c.name;
        EXPECT_EQ(std::pair(own.status, partner.status), std::pair(c.own, c.partner)) << c.name;
    }
}

// The ends on a side are spread over it in the order of where their partners lie, so that the
// lower left one of the two on the bottom takes the left slot.
TEST_F(EndOfLoad, AnEndWithoutSideFacesItsPartnerAndTakesASlotAmongTheOthers) {
    tabelle& middle = Table(1);
    middle.position = {20, 20};
    const struct {
        int id;
        PointF partnerAt;
        Side side;
    } ends[] = {{11, {20, 0}, Side::Top},
                {13, {0, 20}, Side::Left},
                {15, {40, 10}, Side::Right},
                {17, {20, 40}, Side::Bottom},
                {19, {0, 40}, Side::Bottom}};
    for (const auto& [id, partnerAt, side] : ends) {
        tabelle& other = Table(id + 100);
        other.position = partnerAt;
        End(other, id + 1, id).side = Side::Top;
        End(middle, id, id + 1).side = static_cast<Side>(-1);
    }
    document.LinkAssociations(false);
    for (const auto& [id, partnerAt, side] : ends) {
        EXPECT_EQ(middle.FindAssociation(id)->side, side) << id;
    }
    EXPECT_EQ(middle.FindAssociation(19)->slot, 2);
    EXPECT_EQ(middle.FindAssociation(17)->slot, 5);
}

TEST_F(EndOfLoad, EmptyEndsAndIndexesAreReportedAsDeletedAndKeepTheirIds) {
    tabelle& one = Table(1);
    tabelle& other = Table(2);
    End(one, 11, 12).status = Status::New;
    End(other, 12, 11).pairs.clear();
    one.CreateIndex(40, "empty");
    document.LinkAssociations(false);

    EXPECT_TRUE(document.DropInvalidElements());
    EXPECT_THAT(Ids(one.GetEnds().Deleted()), ElementsAre(11));
    EXPECT_THAT(Ids(other.GetEnds().Deleted()), ElementsAre(12));
    EXPECT_THAT(Ids(one.GetIndexes().Deleted()), ElementsAre(40));
    EXPECT_FALSE(document.DropInvalidElements());
    document.ComputeMaxId();
    EXPECT_EQ(document.NewId(), 41);
}

TEST_F(EndOfLoad, TheFixedAreasAreAddedByExactNameAndEveryAreaGetsAnExtent) {
    document.AddArea({.id = 50, .number = 7, .name = "schema area"});
    EXPECT_TRUE(document.EnsureDefaultAreas());
    EXPECT_TRUE(document.AddDefaultExtents());
    const auto summary = [](const area& a) {
        return std::tuple(a.id, a.name, a.number, a.type, a.blockSize, a.extents.back().number);
    };
    EXPECT_THAT(
        Each(document.GetAreas(), summary),
        ElementsAre(std::tuple(52, "Primary Recovery Area", 3, AreaType::BeforeImage, 64, 1),
                    std::tuple(51, "Schema Area", 6, AreaType::Data, 32, 1),
                    std::tuple(50, "schema area", 7, AreaType::Data, 0, 1)));
    EXPECT_FALSE(document.EnsureDefaultAreas() || document.AddDefaultExtents());
}

TEST_F(EndOfLoad, AFixedAreaThatTheContainerLoadsWhileAskedIsNotAddedTwice) {
    host.answerId = [&] {
        if (document.GetAreas().empty()) document.AddArea({.id = 50, .name = "Schema Area"});
        return 60;
    };
    document.EnsureDefaultAreas();
    EXPECT_THAT(Each(document.GetAreas(), &area::name),
                ElementsAre("Primary Recovery Area", "Schema Area"));
}

TEST_F(EndOfLoad, WhatLiesInAFixedAreaMovesToTheLowestDataArea) {
    tabelle& moved = Table(1);
    tabelle& staying = Table(2);
    index& key = Index(staying, 21, {});
    moved.areaNumber = 0;
    key.areaNumber = 5;
    for (const int number : {6, 12, 9}) document.AddArea({.number = number});
    document.AddArea({.type = AreaType::BeforeImage, .number = 8});

    EXPECT_TRUE(document.MoveToDataArea());
    EXPECT_EQ(std::pair(moved.areaNumber, moved.status), std::pair(9, Status::Changed));
    EXPECT_EQ(std::pair(key.areaNumber, key.status), std::pair(9, Status::Changed));
    EXPECT_EQ(std::pair(staying.areaNumber, staying.status), std::pair(6, Status::Unchanged));
    EXPECT_FALSE(document.MoveToDataArea());
}

}  // namespace
}  // namespace velk::test
