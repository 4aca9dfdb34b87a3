/*
 * Exercises a whole diagram document against a fake host: how it hands out ids, places
 * associations, orders its tables, and what stays when selected elements are deleted. The fixture
 * gives elements the status Unchanged, and the deletion tests build on it: a loaded element is
 * listed under Deleted() unless the deletion of its table covers it, while a new one just
 * disappears. Ends added one by one get their partners from LinkAssociations, which therefore
 * follows them. BringToFront also selects, which marks a table for deletion.
 */
#include <limits>

#include "model/document_fixture.h"

namespace velk::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Document = DocumentTest;

// A made-up id is one past the highest seen so far. The answer 50 lifts the counter, so the next
// refusal gives 51; the answer 3 is handed out as it is but does not pull the counter back, so the
// last refusal gives 52.
TEST_F(Document, TheCounterFollowsAnswersUpwardAndStandsInForRefusals) {
    std::optional<ElementId> answer;
    host.answerId = [&] { return answer; };
    const std::pair<std::optional<ElementId>, ElementId> steps[] = {
        {{}, 2}, {50, 50}, {{}, 51}, {3, 3}, {{}, 52}};
    for (const auto& [given, id] : steps) {
        answer = given;
        EXPECT_EQ(document.NewId(), id);
    }
}

// Whatever brings an id, the next one that the document makes up lies beyond it.
TEST_F(Document, EveryKindOfElementRaisesTheCounterToItsId) {
    tabelle& table = Table(100);
    const std::pair<const char*, std::function<void(ElementId)>> kinds[] = {
        {"table", [&](ElementId id) { Table(id.value); }},
        {"field", [&](ElementId id) { Field(table, id.value); }},
        {"index", [&](ElementId id) { Index(table, id.value, {}); }},
        {"end", [&](ElementId id) { End(table, id.value, 1); }},
        {"sequence", [&](ElementId id) { document.AddSequence({.id = id}); }},
        {"area", [&](ElementId id) { document.AddArea({.id = id}); }},
    };
    // NewId moves the counter itself, to 201 in the first round, so the next kind starts well
    // above that: only its own id 300 can explain the 301. Adding 5 in between shows that a low id
    // changes nothing.
    for (int id = 200; const auto& [kind, add] : kinds) {
        add(id);
        add(5);
        EXPECT_EQ(document.NewId(), id + 1) << kind;
        id += 100;
    }
}

// Past the largest id the counter goes on with the negative ones, but not with those in use, nor
// with those of deleted elements that the container has still to hear of.
TEST_F(Document, TheCounterSkipsTheIdsThatAreTaken) {
    constexpr std::int32_t kLowest = std::numeric_limits<std::int32_t>::min();
    tabelle& table = Table(std::numeric_limits<std::int32_t>::max());
    Field(table, kLowest);
    document.BringToFront(Table(kLowest + 1));
    document.DeleteSelectedTables(TableRemoval::FromSchema);
    document.AddSequence({.id = kLowest + 2});
    Index(table, kLowest + 4, {});
    // Its partner may lie outside the view, but the container holds it.
    End(table, kLowest + 6, kLowest + 3);
    // Taken are the lowest id and those 1, 2, 3, 4 and 6 above it, so the first call stops at 5
    // and the second steps over 6 to reach 7.
    EXPECT_EQ(document.NewId(), kLowest + 5);
    EXPECT_EQ(document.NewId(), kLowest + 7);
}

TEST_F(Document, ANewAssociationFacesItsPartnerAndSharesItsAttributes) {
    document.AddUdaDefinition({.level = "Reference", .name = "note", .value = "x", .initial = "i"});
    tabelle& left = Table(1);
    tabelle& right = Table(2);
    right.position.x = 20;
    // With slots 0 and 2 occupied on the right side, 1 is the first gap for the new end. The
    // highest id in use is 12, so the new pair gets 13 and 14; the partner id 99 does not count
    // here.
    for (const int slot : {0, 2}) {
        assoziation& taken = End(left, 10 + slot, 99);
        taken.side = Side::Right;
        taken.slot = slot;
    }
    left.CalcLayout();
    right.CalcLayout();

    const assoziation& one = document.CreateAssociation(left, right, {.parent = 1});
    const assoziation& other = *one.GetPartner();
    EXPECT_EQ(std::tuple(one.GetId(), one.GetLinkId(), one.parent, one.side, one.slot),
              std::tuple(13, 14, false, Side::Right, 1));
    EXPECT_EQ(std::tuple(other.GetId(), other.GetLinkId(), other.parent, other.side, other.slot),
              std::tuple(14, 13, true, Side::Left, 0));
    // Compares addresses: both ends give out the same list, so a change through one shows in the
    // other. Its value comes from the definition's initial, not from "x".
    EXPECT_EQ(&one.Attributes(), &other.Attributes());
    EXPECT_EQ(one.Attributes()[0].value, "i");
    EXPECT_EQ(one.Attributes()[0].owner, other.GetId());
}

TEST_F(Document, SelectedTablesStayOnTop) {
    Table(1);
    for (const int id : {2, 3, 4}) document.BringToFront(Table(id));
    document.ToggleTableSelection(*document.FindTable(4));
    EXPECT_THAT(Ids(document.GetTables()), ElementsAre(1, 4, 2, 3));
    document.ToggleTableSelection(*document.FindTable(1));
    Table(5);
    // Selecting 1 moved it to the end of the list, which is the top. The unselected 5 goes in
    // after 4, just beneath the first selected table.
    EXPECT_THAT(Ids(document.GetTables()), ElementsAre(4, 5, 2, 3, 1));
    EXPECT_EQ(document.FirstSelectedTable()->GetId(), 2);
}

TEST_F(Document, ADeletedTableTakesItsPartsAndPartnersWithItUnreported) {
    tabelle& kept = Table(1);
    tabelle& known = Table(2);
    document.GetFieldSelection().Add(Field(known, 21));
    End(kept, 11, 12);
    End(known, 12, 11);
    document.LinkAssociations(false);
    document.BringToFront(known);
    // Not passed through Loaded, this table is new to the container, so its deletion leaves no
    // entry in Deleted().
    document.BringToFront(document.AddTable("new", "new", 3));

    document.DeleteSelectedTables(TableRemoval::FromSchema);
    EXPECT_THAT(Ids(document.GetTables().Deleted()), ElementsAre(2));
    EXPECT_EQ(known.status, Status::Deleted);
    // End 11 goes without an entry of its own, because the deletion of table 2 covers both ends of
    // the line.
    EXPECT_TRUE(kept.GetEnds().empty() && kept.GetEnds().Deleted().empty());
    EXPECT_EQ(document.GetFieldSelection().begin(), document.GetFieldSelection().end());
    EXPECT_FALSE(document.FindField(21) || document.FindAssociation(11) ||
                 document.HasTableName("T2") || document.HasDumpName("new"));
}

TEST_F(Document, ChangedTablesStayInTheDiagramInReverseOrder) {
    Table(1);
    for (const int id : {2, 3, 4}) document.BringToFront(Table(id));
    document.FindTable(2)->status = Status::New;
    document.FindTable(4)->status = Status::Changed;

    document.DeleteSelectedTables(TableRemoval::FromDiagram);
    // This order results from deselecting from the top down: 4 drops beneath the selected 2, then
    // 2 is deselected where it stands.
    EXPECT_THAT(Ids(document.GetTables()), ElementsAre(1, 4, 2));
    EXPECT_FALSE(document.HasSelectedTable());
    EXPECT_THAT(Each(document.GetTables().Deleted(), &tabelle::status),
                ElementsAre(Status::Removed));
}

// Each live end, table by table: its id, the end it is paired with, the count that it shows, its
// side and slot, and its status.
std::vector<std::vector<int>> EndsOf(const erdmodell& document) {
    std::vector<std::vector<int>> ends;
    for (const tabelle& table : document.GetTables()) {
        for (const assoziation& end : table.GetEnds()) {
            ends.push_back({table.GetId().value, end.GetId().value,
                            end.GetPartner() ? end.GetPartner()->GetId().value : 0,
                            end.collapsedCount, static_cast<int>(end.side), end.slot,
                            static_cast<int>(end.status)});
        }
    }
    return ends;
}

// Whatever leaves, the ends that stay are what the next load of what the container keeps makes of
// them: a removed table stays in the container with its associations, a deleted one goes with its
// associations. T leaves; A keeps two lines to it, two ends collapsed by the load and a line to B;
// B keeps one line to T.
TEST_F(Document, TheEndsThatATableLeavesBehindAreWhatTheNextLoadMakesOfThem) {
    constexpr int kA = 1;
    constexpr int kT = 2;
    constexpr int kB = 3;
    // In a view, the ends without a partner collapse into one per table, which counts them: with T
    // removed, 11, 13, 15 and 17 become 17 with a count of 4, and 31 counts 1. With T deleted, 11,
    // 13 and 31 are gone and 17 counts 2. Without a view such ends are not shown, which leaves the
    // line between 19 and 20.
    const struct {
        const char* name;
        const char* view;
        TableRemoval removal;
        std::vector<std::vector<int>> ends;  // id, partner and count, in A, then in B
    } cases[] = {
        {"removed from a view",
         "orders",
         TableRemoval::FromDiagram,
         {{19, 20, 0}, {17, 17, 4}, {31, 31, 1}, {20, 19, 0}}},
        {"deleted in a view",
         "orders",
         TableRemoval::FromSchema,
         {{19, 20, 0}, {17, 17, 2}, {20, 19, 0}}},
        {"removed without a view", kUnknown, TableRemoval::FromDiagram, {{19, 20, 0}, {20, 19, 0}}},
    };
    const auto load = [&](const char* view, bool withT, bool withLinesToT) {
        document.Clear();
        document.viewName = view;
        Table(kA);
        if (withT) Table(kT);
        Table(kB);
        const auto end = [&](int table, int id, int partner, int slot) {
            assoziation& made = End(*document.FindTable(table), id, partner);
            made.side = Side::Right;
            made.slot = slot;
        };
        for (const int id : {15, 17}) end(kA, id, id + 1, id);
        end(kA, 19, 20, 1);
        end(kB, 20, 19, 1);
        if (withLinesToT) {
            end(kA, 11, 12, 3);
            end(kA, 13, 14, 5);
            end(kB, 31, 32, 3);
        }
        if (withT) {
            for (const int id : {12, 14, 32}) end(kT, id, id - 1, id % 10);
        }
        document.LinkAssociations(false);
    };
    for (const auto& c : cases) {
        const bool kept = c.removal == TableRemoval::FromDiagram;
        // The yardstick is a load without T, in which the lines to it appear only if T was merely
        // removed.
        load(c.view, false, kept);
        const std::vector<std::vector<int>> next = EndsOf(document);

        load(c.view, true, true);
        document.BringToFront(*document.FindTable(kT));
        document.DeleteSelectedTables(c.removal);
        const std::vector<std::vector<int>> left = EndsOf(document);
        EXPECT_EQ(left, next) << c.name;
        std::vector<std::vector<int>> shown;
        // Side, slot and status are compared with the reload only. The literal rows catch a
        // mistake that loading and removing would have in common.
        for (const std::vector<int>& end : left) shown.push_back({end[1], end[2], end[3]});
        EXPECT_EQ(shown, c.ends) << c.name;
        // An entry here would report a line as deleted that the removal of T keeps or its deletion
        // already takes along.
        for (const int table : {kA, kB}) {
            EXPECT_THAT(Ids(document.FindTable(table)->GetEnds().Deleted()), IsEmpty()) << c.name;
        }
    }
}

TEST_F(Document, AnUnreportedChangeOfAnyPartKeepsATableInTheDiagram) {
    using enum Status;
    const struct {
        const char* name;
        void (*change)(tabelle&);
    } cases[] = {
        {"trigger", [](tabelle& t) { t.triggers[6].status = Changed; }},
        {"value", [](tabelle& t) { t.attributes.InsertOrUpdate({.status = Changed}); }},
        {"field", [](tabelle& t) { t.FindField(11)->status = Changed; }},
        {"field trigger", [](tabelle& t) { t.FindField(11)->trigger.status = Deleted; }},
        {"field value",
         [](tabelle& t) { t.FindField(11)->attributes.InsertOrUpdate({.status = Changed}); }},
        {"deleted field", [](tabelle& t) { t.RemoveField(*t.FindField(12)); }},
        {"index", [](tabelle& t) { t.FindIndex(15)->status = Changed; }},
        {"index entry", [](tabelle& t) { t.FindIndex(15)->fields.entries[0].status = Changed; }},
        {"removed entry", [](tabelle& t) { t.FindIndex(15)->fields.Remove(*t.FindField(11)); }},
        {"deleted index", [](tabelle& t) { t.RemoveIndex(*t.FindIndex(15)); }},
        {"end", [](tabelle& t) { t.GetEnds()[0].status = Changed; }},
        {"partner end", [](tabelle& t) { t.GetEnds()[0].GetPartner()->status = Changed; }},
        {"deleted end", [](tabelle& t) { t.RemoveAssociation(t.GetEnds()[0], Notice::IfKnown); }},
    };
    for (const auto& [name, change] : cases) {
        document.Clear();
        tabelle& table = Table(1);
        Index(table, 15, {&Field(table, 11)});
        Field(table, 12);
        End(table, 31, 32).slot = 1;
        End(Table(2), 32, 31).slot = 1;
        document.LinkAssociations(false);
        // Without this check the table could stay for a reason other than the change under test.
        ASSERT_FALSE(table.HasUnreportedChanges());

        change(table);
        document.BringToFront(table);
        document.DeleteSelectedTables(TableRemoval::FromDiagram);
        EXPECT_TRUE(document.FindTable(1)) << name;
    }
}

TEST_F(Document, DeletingFieldsKeepsAndNamesThoseInUse) {
    tabelle& table = Table(1);
    // Each field is a case of its own: 11 is in an active index, 12 in an index and an
    // association, 13 in an association, 14 only in an inactive index, and 15 is new. The first
    // three stay and are named, with i for index and r for association.
    for (const int id : {11, 12, 13, 14, 15}) document.GetFieldSelection().Add(Field(table, id));
    Index(table, 21, {table.FindField(11), table.FindField(12)});
    index& inactive = Index(table, 22, {table.FindField(14), table.FindField(11)});
    inactive.active = false;
    End(table, 31, 32, table.FindField(12));
    End(table, 32, 31, table.FindField(13));
    table.FindField(15)->status = Status::New;
    // Fields are deleted only from selected tables; the next test has one that is not selected.
    document.BringToFront(table);

    document.DeleteSelectedFields();
    EXPECT_THAT(host.notices, ElementsAre("t1\nf11 (i), f12 (ir), f13 (r)\n"));
    EXPECT_THAT(Ids(table.GetFields()), ElementsAre(11, 12, 13));
    EXPECT_THAT(Ids(table.GetFields().Deleted()), ElementsAre(14));
    EXPECT_THAT(Each(inactive.fields.removed, &RemovedIndexEntry::fieldId), ElementsAre(14));
    // With the entry of 14 gone, that of 11 moves up from position 2 to 1.
    EXPECT_THAT(Each(inactive.fields.entries, &IndexEntry::position), ElementsAre(1));
}

TEST_F(Document, DeletingFieldsLowersTheirTablesAndLeavesNoFieldSelected) {
    tabelle& unselected = Table(1);
    tabelle& whole = Table(2);
    tabelle& linked = Table(3);
    tabelle& plain = Table(4);
    // The link id alone sets this table apart from plain: both are selected and have a selected
    // field, but only plain loses it.
    linked.linkId = 7;
    for (tabelle* table : {&unselected, &linked, &plain}) {
        document.GetFieldSelection().Add(Field(*table, 10 + table->GetId().value));
    }
    for (tabelle* table : {&whole, &linked, &plain}) document.BringToFront(*table);

    document.DeleteSelectedFields();
    // 3 and 4 lose their selection together with that of their fields and drop below 2, which had
    // no selected field and stays on top.
    EXPECT_THAT(Ids(document.GetTables()), ElementsAre(1, 3, 4, 2));
    EXPECT_THAT(document.GetSelectedTables(), ElementsAre(&whole));
    EXPECT_THAT(Ids(plain.GetFields().Deleted()), ElementsAre(14));
    EXPECT_FALSE(unselected.FindField(11)->IsSelected() || linked.FindField(13)->IsSelected());
    EXPECT_THAT(host.notices, IsEmpty());
}

TEST_F(Document, DeletingAssociationsTakesBothEndsButNoCollapsedOne) {
    document.viewName = "view";
    tabelle& table = Table(1);
    End(table, 11, 12);
    End(table, 12, 11);
    End(table, 13, 99);
    document.LinkAssociations(false);
    // Added after the linking, this end has no partner but is not collapsed either, so it can be
    // deleted.
    End(table, 14, 98);  // as in the middle of a load
    document.CreateAssociation(table, table, {});
    // Both ends of a line are selected, yet 11 and 12 are listed once each. The created
    // association was new and leaves no entry, and the collapsed 13 stays but is deselected.
    for (assoziation& end : table.GetEnds()) end.Select();

    document.DeleteSelectedAssociations();
    EXPECT_THAT(Ids(table.GetEnds()), ElementsAre(13));
    EXPECT_THAT(Ids(table.GetEnds().Deleted()), ElementsAre(14, 11, 12));
    EXPECT_FALSE(document.HasSelectedAssociation());
}

}  // namespace
}  // namespace velk::test
