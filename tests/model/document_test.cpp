#include <limits>

#include "model/document_fixture.h"

namespace velk::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Document = DocumentTest;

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
    EXPECT_EQ(document.NewId(), kLowest + 5);
    EXPECT_EQ(document.NewId(), kLowest + 7);
}

TEST_F(Document, ANewAssociationFacesItsPartnerAndSharesItsAttributes) {
    document.AddUdaDefinition({.level = "Reference", .name = "note", .value = "x", .initial = "i"});
    tabelle& left = Table(1);
    tabelle& right = Table(2);
    right.position.x = 20;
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
    document.BringToFront(document.AddTable("new", "new", 3));

    document.DeleteSelectedTables(TableRemoval::FromSchema);
    EXPECT_THAT(Ids(document.GetTables().Deleted()), ElementsAre(2));
    EXPECT_EQ(known.status, Status::Deleted);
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
    EXPECT_THAT(Ids(document.GetTables()), ElementsAre(1, 4, 2));
    EXPECT_FALSE(document.HasSelectedTable());
    EXPECT_THAT(Each(document.GetTables().Deleted(), &tabelle::status),
                ElementsAre(Status::Removed));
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
        ASSERT_FALSE(table.HasUnreportedChanges());

        change(table);
        document.BringToFront(table);
        document.DeleteSelectedTables(TableRemoval::FromDiagram);
        EXPECT_TRUE(document.FindTable(1)) << name;
    }
}

TEST_F(Document, DeletingFieldsKeepsAndNamesThoseInUse) {
    tabelle& table = Table(1);
    for (const int id : {11, 12, 13, 14, 15}) document.GetFieldSelection().Add(Field(table, id));
    Index(table, 21, {table.FindField(11), table.FindField(12)});
    index& inactive = Index(table, 22, {table.FindField(14), table.FindField(11)});
    inactive.active = false;
    End(table, 31, 32, table.FindField(12));
    End(table, 32, 31, table.FindField(13));
    table.FindField(15)->status = Status::New;
    document.BringToFront(table);

    document.DeleteSelectedFields();
    EXPECT_THAT(host.notices, ElementsAre("t1\nf11 (i), f12 (ir), f13 (r)\n"));
    EXPECT_THAT(Ids(table.GetFields()), ElementsAre(11, 12, 13));
    EXPECT_THAT(Ids(table.GetFields().Deleted()), ElementsAre(14));
    EXPECT_THAT(Each(inactive.fields.removed, &RemovedIndexEntry::fieldId), ElementsAre(14));
    EXPECT_THAT(Each(inactive.fields.entries, &IndexEntry::position), ElementsAre(1));
}

TEST_F(Document, DeletingFieldsLowersTheirTablesAndLeavesNoFieldSelected) {
    tabelle& unselected = Table(1);
    tabelle& whole = Table(2);
    tabelle& linked = Table(3);
    tabelle& plain = Table(4);
    linked.linkId = 7;
    for (tabelle* table : {&unselected, &linked, &plain}) {
        document.GetFieldSelection().Add(Field(*table, 10 + table->GetId().value));
    }
    for (tabelle* table : {&whole, &linked, &plain}) document.BringToFront(*table);

    document.DeleteSelectedFields();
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
    End(table, 14, 98);  // as in the middle of a load
    document.CreateAssociation(table, table, {});
    for (assoziation& end : table.GetEnds()) end.Select();

    document.DeleteSelectedAssociations();
    EXPECT_THAT(Ids(table.GetEnds()), ElementsAre(13));
    EXPECT_THAT(Ids(table.GetEnds().Deleted()), ElementsAre(14, 11, 12));
    EXPECT_FALSE(document.HasSelectedAssociation());
}

}  // namespace
}  // namespace velk::test
