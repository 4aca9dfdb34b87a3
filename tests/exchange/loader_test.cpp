/*
 * Feeds records to a Loader one call at a time, against a fake host, and checks the document, the
 * counted modifications, the warnings and the results of the calls. The fixture's constructor
 * leaves a fresh load open, so a test adds its own records and ends the load with FinishLoad.
 * Tests of additive loading end the fresh load first and then start again with SetERD. The loader
 * writes to the document and reports to the host, and some tests use the host to stand in for a
 * container that answers questions or loads more in the middle of a call.
 */
#include <limits>

#include "exchange/fake_load_host.h"
#include "model/document_fixture.h"

namespace velk::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Seven pixels a character, like a narrow font.
struct FixedPitch : TextMeasurer {
    int Width(std::string_view text) const override { return 7 * static_cast<int>(text.size()); }
};

// Table 1 with field 11, index 21 and end 31, in the middle of a fresh load.
class Loading : public testing::Test {
protected:
    // Each record follows what it hangs from: the table comes before its placement, field, index
    // and end, and the index and the field come before the entry that joins them. In another order
    // the calls would be refused. End 31 names partner 32, which is not loaded, and FinishLoad is
    // not called, so every test starts from an unfinished schema.
    Loading() {
        // The hook is only stored here. It captures this and so works on the document and the
        // measurer of the same fixture, and a test may also call it to get rectangles to read.
        host.layOut = [this] {
            document.InvalidateLayouts();
            document.UpdateGeometry({measurer, 8});
        };
        loader.SetERDgeneral({.viewName = "view"});
        loader.SetERDUDACfg({.level = "SubField", .name = "Note", .initial = "none"});
        loader.SetERDArea({.id = 6, .name = "Schema Area", .number = 6});
        loader.SetERDsequence({.id = 7, .name = "seq", .number = 1});
        loader.ApplyERDfile1({.id = 1, .name = "one", .areaNumber = 6});
        loader.SetERDfile2({.tableId = 1, .width = 10, .height = 5}, "");
        loader.SetERDfield1({.tableId = 1, .id = 11, .name = "a", .order = 30});
        loader.SetERDfield2({.tableId = 1, .fieldId = 11}, "");
        loader.SetERDindex({.tableId = 1, .id = 21, .areaNumber = 6}, -1, "");
        loader.SetERDindexfield({1, 21, 11, 1}, false);
        loader.SetERDassociation({.tableId = 1, .id = 31, .partnerId = 32}, {});
        loader.SetERDassofield({.attributeId = 5, .tableId = 1, .endId = 31, .fieldId = 11});
    }

    // The id must be that of a table in the document, because the result of the search is
    // dereferenced without a check.
    tabelle& Table(int id = 1) const { return *document.FindTable(id); }

    // The fresh load has to be finished before the additive one begins. The count is reset in
    // between, so that it covers the additive load alone.
    void BeginAdditiveLoad() {
        loader.FinishLoad();
        host.modifications = 0;
        loader.SetERD(LoadMode::Additive);
    }

    // The order of these members matters: the document is built with the host and the loader with
    // both, and they are destroyed in the reverse order.
    FixedPitch measurer;
    FakeLoadHost host;
    erdmodell document{host};
    Loader loader{document, host};
};

TEST_F(Loading, RefusesWhatIsMissingOrExistsAndChangesNothing) {
    // Gives area 6 an extent 1, so that the case "extent twice" below meets one that exists.
    loader.SetERDAreaExtent({.areaId = 6, .number = 1});
    // The calls run while the array is filled, from top to bottom, so all of them are over before
    // the first expectation. A call that was wrongly accepted could therefore also upset the cases
    // after it.
    const std::pair<const char*, bool> calls[] = {
        {"placement of no table", loader.SetERDfile2({2}, "")},
        {"trigger of no table", loader.SetERDfiletrigger({2, "WRITE"})},
        {"event in small letters", loader.SetERDfiletrigger({1, "write"})},
        {"field of no table", loader.SetERDfield1({2, 12})},
        {"field twice", loader.SetERDfield1({1, 11})},
        {"details of no field", loader.SetERDfield2({1, 12}, "")},
        {"trigger of no field", loader.SetERDfieldtrigger({2, 11})},
        {"index of no table", loader.SetERDindex({2, 22}, -1, "")},
        {"index twice", loader.SetERDindex({1, 21}, -1, "")},
        {"entry of no index", loader.SetERDindexfield({1, 22, 11}, true)},
        {"entry of no field", loader.SetERDindexfield({1, 21, 12}, true)},
        {"entry twice", loader.SetERDindexfield({1, 21, 11}, true)},
        {"end of no table", loader.SetERDassociation({2, 32}, {})},
        {"end twice", loader.SetERDassociation({1, 31}, {})},
        {"pair of no end", loader.SetERDassofield({99, 1, 32, 11})},
        {"sequence name twice", loader.SetERDsequence({-1, "seq", 2})},
        {"sequence number twice", loader.SetERDsequence({-1, "other", 1})},
        {"area name twice", loader.SetERDArea({-1, "Schema Area", 7})},
        {"area number twice", loader.SetERDArea({-1, "other", 6})},
        {"extent of no area", loader.SetERDAreaExtent({7, 2})},
        {"extent twice", loader.SetERDAreaExtent({6, 1})},
        {"value of no level", loader.SetERDUDA({"Column", 11, "Note"})},
        {"value of no definition", loader.SetERDUDA({"File", 1, "Note"})},
        {"value of no owner", loader.SetERDUDA({"Field", 12, "Note"})},
    };
    for (const auto& [name, accepted] : calls) EXPECT_FALSE(accepted) << name;
    // This one is checked by its effect: the list of names below must still be "one" alone.
    loader.ApplyERDfile1({.id = 1, .name = "again"});

    EXPECT_THAT(Each(document.GetTables(), &tabelle::GetName), ElementsAre("one"));
    EXPECT_FALSE(Table().HasUnreportedChanges() || Table().FindIndex(21)->abbreviated);
    // The pair in the fixture gave attribute id 5 to field 11. The refused pair for end 32 carried
    // 99 for the same field, which must not have arrived.
    EXPECT_EQ(document.FindField(11)->attributeId, 5);
    EXPECT_EQ(document.NewId(), 33);  // 32 is the partner of end 31
}

// A width or height of -1 asks for a default, and filling it in counts even if the number stays
// the same. With tableView 1 a height of -1 becomes -1 again and still makes one modification,
// while with tableView 2 a size of -1, -1 becomes 10, -2 and makes two.
TEST_F(Loading, APlacementThatTheControlCompletesCountsAsAChange) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    // An origin of 10000 marks placements in pixels, 42 to a unit: 420, 84 becomes 10, 2. If one
    // coordinate is not a number the whole position becomes 0, 0, so the valid 4 is lost too.
    const struct {
        const char* name;
        GeneralRecord general;
        PlacementRecord given;
        PointF position;
        SizeF size;
        int modifications;
    } cases[] = {
        {"as given", {}, {1, 3, 4, 12, -2}, {3, 4}, {12, -2}, 0},
        {"default size", {.tableView = 2}, {1, 3, 4, -1, -1}, {3, 4}, {10, -2}, 2},
        {"default height for names only", {.tableView = 1}, {1, 3, 4, 12, -1}, {3, 4}, {12, -1}, 1},
        {"pixels", {.originX = 10000, .originY = 10000}, {1, 420, 84, 12, 5}, {10, 2}, {12, 5}, 1},
        {"no numbers", {.originX = kNaN}, {1, kNaN, 4, kInfinity, kNaN}, {0, 0}, {10, -1}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        host.modifications = 0;
        // The cases share one table, so its status is set back to New. A placement taken as given
        // then leaves Unchanged, and a completed one Changed.
        Table().status = Status::New;
        // The general record has to come first, since its origin and table view decide how the
        // placement is read.
        loader.SetERDgeneral(c.general);
        loader.SetERDfile2(c.given, "");
        EXPECT_EQ(document.origin, PointF());
        EXPECT_EQ(std::pair(Table().position, Table().size), std::pair(c.position, c.size));
        EXPECT_EQ(host.modifications, c.modifications);
        EXPECT_EQ(Table().status, c.modifications ? Status::Changed : Status::Unchanged);
    }
}

// In units of 42 pixels the tables are loaded at 12, 30 and 4, 50. The smallest x is 4 and the
// smallest y is 30, so moving both to the corner gives 8, 0 and 0, 20, to which the frame is
// added.
TEST_F(Loading, ADiagramWithoutStoredPositionsIsSpreadAndMovedToTheCorner) {
    loader.SetERDgeneral({.originX = 10000, .originY = 10000, .zoom = 250, .viewName = "view"});
    loader.ApplyERDfile1({.id = 2});
    loader.SetERDfile2({1, 42 * 12, 42 * 30, 10, 5}, "");
    loader.SetERDfile2({2, 42 * 4, 42 * 50, 10, 5}, "");
    loader.SetERDassociation({.tableId = 2, .id = 32, .side = Side::Top, .slot = 30}, {});
    loader.SetERDassofield({0, 2, 32});
    loader.FinishLoad();
    const float frame = 2.F / 42;  // the boxes' frames, which lie outside the positions
    EXPECT_THAT(Each(document.GetTables(), &tabelle::position),
                ElementsAre(PointF{8 + frame, frame}, PointF{frame, 20 + frame}));
    // The end was loaded with slot 30 on the top of table 2, and finishing the load brings it down
    // to 4.
    EXPECT_EQ(document.FindAssociation(32)->slot, 4);

    // Once the load is finished the same call takes 42, 42 as a position. Read as pixels it would
    // have given 1, 1.
    loader.SetERDfile2({1, 42, 42, 10, 5}, "");
    EXPECT_EQ(Table().position, (PointF{42, 42}));
}

// A loop that the container attached on the left of a table: its side stays, and the control moves
// the diagram that it places itself so far that the loop and its label are in sight.
TEST_F(Loading, WhatIsDrawnOfADiagramWithoutStoredPositionsLiesInSight) {
    // Starting afresh drops the fixture's table and end, which would otherwise take part in the
    // placing.
    loader.SetERD(LoadMode::Fresh);
    loader.SetERDgeneral({.originX = 10000, .originY = 10000, .zoom = 42, .viewName = "view"});
    loader.ApplyERDfile1({.id = 1, .name = "employee"});
    loader.SetERDfile2({1, 42 * 12, 42 * 30, 10, 5}, "");
    loader.SetERDfield1({.tableId = 1, .id = 11, .name = "businessentityid"});
    const auto loop = [&](std::int32_t id, std::int32_t partnerId, std::int16_t slot) {
        loader.SetERDassociation({.tableId = 1,
                                  .id = id,
                                  .partnerId = partnerId,
                                  .name = "managerid",
                                  .side = Side::Left,
                                  .slot = slot},
                                 {});
        loader.SetERDassofield({0, 1, id, 11});
    };
    loop(31, 32, 0);
    loop(32, 31, 2);
    loader.FinishLoad();
    // The rectangles read below have to belong to the positions that FinishLoad has just set.
    host.layOut();

    const tabelle& table = Table();
    // Collects the left and top edges of all that is drawn, beginning with the table and going on
    // to the rectangles of both ends.
    int left = table.GetRect().left;
    int top = table.GetRect().top;
    for (const assoziation& end : table.GetEnds()) {
        EXPECT_EQ(end.side, Side::Left);
        for (const Rect& rect : end.GetRects()) {
            left = std::min(left, rect.left);
            top = std::min(top, rect.top);
        }
    }
    EXPECT_EQ(std::pair(left, top), std::pair(0, 0));
    // Without a loop the table would stand at about 0.05, the width of its frame, as in the test
    // before. More than 1 shows that room was made on its left.
    EXPECT_GT(table.position.x, 1);
}

// Index 22 has no entry and table 2 no placement, which leaves FinishLoad something to put right.
// The second call finds nothing more to do, so the count stays at 4.
TEST_F(Loading, EachPassThatChangesSomethingIsOneModification) {
    loader.SetERDindex({.tableId = 1, .id = 22}, -1, "");
    loader.ApplyERDfile1({.id = 2});
    EXPECT_EQ(loader.FinishLoad(), LoadMode::Fresh);
    EXPECT_EQ(host.modifications, 4);
    loader.FinishLoad();
    EXPECT_EQ(host.modifications, 4);
}

// Field 12 enters the index with number 1, which field 11 already has, and goes in front of it.
// The new pair names field 99, which the table does not have, and is accepted all the same because
// it carries a value, shown as "[10]".
TEST_F(Loading, EntriesAndPairsGoBeforeThoseOfTheirNumber) {
    loader.SetERDfield1({1, 12});
    loader.SetERDindexfield({1, 21, 12, 1}, true);
    loader.SetERDassofield({6, 1, 31, 99, 0, "<", "10"});
    const index& key = *Table().FindIndex(21);
    const FieldPairs& pairs = document.FindAssociation(31)->pairs;
    EXPECT_TRUE(key.abbreviated);
    EXPECT_EQ(key.fields.entries[0].field->GetId(), 12);
    EXPECT_THAT(Each(pairs, &FieldPair::joinOperator), ElementsAre("<", "="));
    EXPECT_EQ(pairs[0].GetValue().GetText(), "[10]");
}

// Neither the level nor the name is matched by case, and "FIELD" finds the level "SubField". What
// is stored is the spelling of the definition.
TEST_F(Loading, AValueIsStoredUnderTheNameOfItsDefinition) {
    EXPECT_TRUE(loader.SetERDUDA({"FIELD", 11, "nOTE", "set"}));
    const auto summary = [](const UDA& a) { return a.level + ' ' + a.name + ' ' + a.value; };
    EXPECT_THAT(Each(document.FindField(11)->attributes, summary),
                ElementsAre("SubField Note set"));
}

// End 41 brings a value for "a" and end 42 one for "b". Seen from end 41 both are there after the
// load, sorted by name and not in the order of the definitions, and "c" has its initial value.
TEST_F(Loading, AnAssociationKeepsTheValuesLoadedOnEitherEnd) {
    for (const char* name : {"c", "b", "a"}) {
        loader.SetERDUDACfg({.level = "Reference", .name = name, .initial = "none"});
    }
    for (const auto& [id, partner, name] : {std::tuple(41, 42, "a"), std::tuple(42, 41, "b")}) {
        loader.SetERDassociation({1, id, partner}, {});
        loader.SetERDassofield({0, 1, id, 11});
        loader.SetERDUDA({"Reference", id, name, std::to_string(id)});
    }
    loader.FinishLoad();
    EXPECT_THAT(Each(document.FindAssociation(41)->Attributes(), &UDA::value),
                ElementsAre("41", "42", "none"));
}

// Field "a" exists, so "A" becomes "A0" and the next "a" becomes "a1": names that differ only in
// case clash. An order of -1 asks for the next number, ten above the last, so 30 is followed by 40
// and 50. Area 9 does not exist and is replaced by kSchemaAreaNumber. Two fields are renamed, but
// the warning comes once.
TEST_F(Loading, AnAdditiveLoadRenamesAndSelectsWhatItAdds) {
    BeginAdditiveLoad();
    document.BringToFront(Table());
    document.FindAssociation(31)->Select();
    loader.ApplyERDfile1({.id = 2, .name = "a", .dumpName = "two", .areaNumber = 9});
    loader.ApplyERDfile1({.id = 3, .name = "three", .dumpName = "three"});
    loader.ApplyERDfile1({.id = 4, .name = "no dump name is accepted"});
    loader.SetERDfield1({.tableId = 1, .id = 12, .name = "A", .order = -1});
    loader.SetERDfield1({.tableId = 1, .id = 13, .name = "a", .order = -1});
    loader.SetERDfield2({1, 13}, "");
    // The second call is made only because the first returns false, so both refusals are tested.
    EXPECT_FALSE(loader.SetERDfield1({1, 14, ""}) || loader.SetERDindex({1, 22, ""}, -1, ""));
    EXPECT_EQ(loader.FinishLoad(), LoadMode::Additive);

    EXPECT_THAT(Each(document.GetSelectedTables(), &tabelle::GetName), ElementsAre("three", "a0"));
    EXPECT_FALSE(document.FindAssociation(31)->IsSelected());
    EXPECT_EQ(Table(2).areaNumber, kSchemaAreaNumber);
    EXPECT_EQ(Table().status, Status::Changed);
    EXPECT_THAT(Each(Table().GetFields(), &feld::name), ElementsAre("a", "A0", "a1"));
    EXPECT_THAT(Each(Table().GetFields(), &feld::order), ElementsAre(30, 40, 50));
    EXPECT_THAT(host.warnings, ElementsAre(Message::TablesRenamed, Message::FieldsRenamed));
    EXPECT_EQ(host.modifications, 1);

    // What was renamed in one load must not bring a warning in the next.
    host.warnings.clear();
    loader.SetERD(LoadMode::Additive);
    loader.FinishLoad();
    EXPECT_THAT(host.warnings, IsEmpty());
}

// As containers have come to expect, a fresh load that begins in the middle of an additive one
// empties the schema but goes on as the additive load.
TEST_F(Loading, AFreshLoadDoesNotEndAnAdditiveOne) {
    // The new name "a0", the selection and the status New are the marks of an additive load, and
    // they must still appear after the schema has been emptied.
    BeginAdditiveLoad();
    loader.SetERD(LoadMode::Fresh);
    EXPECT_TRUE(document.GetTables().empty());
    loader.ApplyERDfile1({.id = 2, .name = "a", .dumpName = "two"});
    EXPECT_THAT(Each(document.GetSelectedTables(), &tabelle::GetName), ElementsAre("a0"));
    EXPECT_EQ(Table(2).status, Status::New);
    EXPECT_EQ(loader.FinishLoad(), LoadMode::Additive);
}

// The first NewId hands out 501, which nothing in the schema uses. Set from the schema alone, the
// counter would go back to 500 and hand out 501 again.
TEST_F(Loading, AnAdditiveLoadRaisesTheIdCounterButNeverLowersIt) {
    BeginAdditiveLoad();
    loader.SetERDfield1({1, 500, "b"});
    loader.FinishLoad();
    EXPECT_EQ(document.NewId(), 501);
    loader.SetERD(LoadMode::Additive);
    loader.FinishLoad();
    EXPECT_EQ(document.NewId(), 502);
}

// The container may ask for new ids in the middle of a load, before the counter has been set from
// the whole schema: those that the load has brought so far are taken already.
TEST_F(Loading, AnIdMadeUpDuringALoadIsNoneThatTheLoadBrings) {
    for (const LoadMode mode : {LoadMode::Fresh, LoadMode::Additive}) {
        loader.FinishLoad();
        loader.SetERD(mode);
        loader.ApplyERDfile1({.id = 904, .name = "big", .dumpName = "big"});
        loader.SetERDsequence({.id = -1, .name = "new", .number = 2});
        loader.SetERDArea({.id = -1, .name = "new", .number = 9});
        loader.ApplyERDfile1({.id = -1, .name = "next", .dumpName = "next"});
        EXPECT_EQ(document.GetSequences()[0].id, 905);
        EXPECT_EQ(document.GetAreas()[0].id, 906);
        EXPECT_EQ(document.GetTables().back().GetId(), 907);
        document.Clear();
    }
}

// Order numbers reach the container in 16 bits.
TEST_F(Loading, ANextOrderNumberStaysWithinWhatItsEventCarries) {
    // The largest number in 16 bits is 32767, so ten more than the last is not possible. The two
    // new fields end up last, and those before them move down just far enough: the top four fill
    // 32764 to 32767, while 30 stays.
    BeginAdditiveLoad();
    for (const std::int16_t order : {32767, 32765}) {
        loader.SetERDfield1({.tableId = 1, .id = order, .name = "f", .order = order});
    }
    loader.SetERDfield1({.tableId = 1, .id = 12, .name = "g", .order = -1});
    loader.SetERDfield1({.tableId = 1, .id = 13, .name = "h", .order = -1});
    EXPECT_THAT(Each(Table().GetFields(), &feld::order),
                ElementsAre(30, 32764, 32765, 32766, 32767));
}

TEST_F(Loading, WhatTheContainerLoadsWhileItIsAskedIsNotCreatedTwice) {
    BeginAdditiveLoad();
    // The comma runs the container's own calls first and then answers with the id 99.
    host.answerId = [&] { return host.meanwhile(), 99; };
    const std::pair<const char*, std::function<bool()>> cases[] = {
        {"field",
         [&] {
             return loader.SetERDfield1({1, 12, "b"});
         }},
        {"index",
         [&] {
             return loader.SetERDindex({1, 22, "b"}, -1, "");
         }},
        {"sequence",
         [&] {
             return loader.SetERDsequence({-1, "b", 2});
         }},
        {"area",
         [&] {
             return loader.SetERDArea({-1, "b", 9});
         }},
    };
    for (const auto& c : cases) {
        bool asked = false;
        // The outer call asks for an id, which makes the same call again from inside. That inner
        // call asks too, but by then the flag is set, so it goes no deeper and creates the object.
        // Back outside, the object exists and the outer call must return false.
        host.meanwhile = [&] { EXPECT_TRUE(std::exchange(asked, true) || c.second()) << c.first; };
        EXPECT_FALSE(c.second()) << c.first;
    }
}

}  // namespace
}  // namespace velk::test
