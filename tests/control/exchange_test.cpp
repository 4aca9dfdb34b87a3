// Loading and reporting through the module's dispatch methods and events.
#include <algorithm>
#include <limits>
#include <ranges>

#include "control/diagrams.h"
#include "resources/dialogs/field.h"
#include "resources/dialogs/sequence.h"
#include "support/fixture.h"

namespace velk::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using Arguments = std::vector<Value>;

constexpr int kNew = 1;
constexpr int kChanged = 2;
constexpr int kDeleted = 3;
constexpr int kRemoved = 4;
// The owner reports this when a part of it changed and its own record did not: a table that lost
// an index or a field, or an area that was given an extent.
constexpr int kPartChanged = 5;

// In a view, which only a fresh load brings: the association 33 leaves it, and is dropped where
// there is none.
Schema EveryKindOfObject() {
    const Trigger trigger = {"WRITE", "code", "trigger.p"};
    // In a pair, -1 stands where a field id would, and the text beside it is the constant to
    // match. An association uses up two ids, its own and the next one for its other end, so 31
    // also takes 32 and 33 also takes 34. Ids added here must leave that gap.
    return {.general = {.viewName = "view"},
            .definitions = {{"File", "a"}, {"Field", "b"}, {"Reference", "c"}},
            .tables = {{.id = 1,
                        .fields = {{.id = 11, .trigger = trigger, .attributes = {{"b", "2"}}}},
                        .indexes = {{.id = 15, .fields = {{11}}}},
                        .triggers = {trigger},
                        .attributes = {{"a", "1"}}},
                       {.id = 2, .x = 6, .y = 6, .fields = {{21}}}},
            .associations = {{.id = 31,
                              .parent = {1, {{11}, {-1, "10"}}},
                              .child = {2, {{21}, {-1, "20"}}},
                              .attributes = {{"c", "3"}}},
                             {.id = 33, .parent = {2, {{21}}}}},
            .sequences = {{41}},
            .areas = {{51}}};
}

class Exchange : public ControlTest {
protected:
    // Calls a loader with a list put together at run time and gives back its answer. A refusal is
    // a false result and not a failed call, so the HRESULT is checked here and the answer is left
    // to the test.
    bool Send(std::string_view loader, Arguments arguments, const Arguments& more = {}) {
        arguments.insert(arguments.end(), more.begin(), more.end());
        Value accepted;
        EXPECT_EQ(TryInvoke(loader, DISPATCH_METHOD, arguments, &accepted), S_OK) << loader;
        // A loader may leave work to a posted action, such as creating a table. Without the pump,
        // the next call could name a table that does not exist yet.
        Pump();
        return static_cast<bool>(accepted);
    }

    static Arguments Joined(Arguments first, const Arguments& second) {
        first.insert(first.end(), second.begin(), second.end());
        return first;
    }
};

TEST_F(Exchange, AFreshLoadReportsOnlyTheSettings) {
    EXPECT_EQ(Load(EveryKindOfObject()).Count("Modified"), 0);
    SaveScreenshot("every-kind-of-object", Picture::Repainted(Window()));
    EXPECT_TRUE(Get("candraw"));
    // The first literal is split after \xDF because a hex escape takes in every hex digit that
    // follows it, and the "e" would be one.
    const Arguments settings = {
        "Gr\xF6\xDF"
        "e",
        "2.0",
        -1.5F,
        -2.25F,
        84,
        21,
        0x107,
        3,
        1,
        5,
        true,
        "view",
        true,
        ""};
    Send("SetERDgeneral", settings);
    EXPECT_EQ(Export().Only().arguments, settings);
    EXPECT_TRUE(Get("raster"));
}

TEST_F(Exchange, AnAdditiveLoadComesBackInOrderAndOnce) {
    // The fresh, empty load clears the diagram, so that what is reported below comes from the
    // additive load alone.
    Load({});
    Load(EveryKindOfObject(), LoadMode::Additive);
    // Parts go out ahead of their owner: for table 1 the field with its trigger and attribute,
    // then the index, the association end and the table's trigger, and last SetDBfile1, SetDBfile2
    // and the table's attribute. Table 2 follows with the other end of 31, which is why that
    // association appears twice. 33 is absent, as this diagram is not a view.
    EXPECT_EQ(Export().Names(),
              (std::vector<std::string>{
                  "SetDBgeneral",   "SetDBfieldtrigger", "SetDBfield1",      "SetDBfield2",
                  "SetDBUDA",       "SetDBindexfield",   "SetDBindex",       "SetDBassofield",
                  "SetDBassofield", "SetDBUDA",          "SetDBassociation", "SetDBfiletrigger",
                  "SetDBfile1",     "SetDBfile2",        "SetDBUDA",         "SetDBfield1",
                  "SetDBfield2",    "SetDBassofield",    "SetDBassofield",   "SetDBassociation",
                  "SetDBfile1",     "SetDBfile2"}));
    // Export leaves the closing event out of what it returns, so it is looked up in the raw
    // record.
    EXPECT_EQ(Received().back().Name(), "EndOfTransmission");
    // Reporting settles the changes: a second export has nothing but the settings to send.
    EXPECT_THAT(Export().Names(), ElementsAre("SetDBgeneral"));
}

// No two arguments of a call are alike, apart from the flags, which the two rounds tell apart as
// far as neighbours go.
TEST_F(Exchange, EveryArgumentComesBackIntact) {
    for (const bool a : {true, false}) {
        const bool b = !a;
        // A loader is sent both followed by loadOnly, and its event must bring both followed by
        // reportOnly. For file2, "linked" goes in last and kNew comes back in its place. For the
        // index, 0x10009 comes back as 9, its low 16 bits. The association's five last values
        // return behind the status.
        const struct {
            std::string name;
            Arguments both;
            Arguments loadOnly;
            Arguments reportOnly;
        } objects[] = {
            {"file1",
             {1, "Name", "dump", "?", "\x80\xE4\x9F", kUnknown, a, b, "e", "m", "la", "ma", 6,
              "PROGRESS_TEMP-TABLE"}},
            {"file2", {1, 1.5F, 2.5F, 12.5F, 9.5F, a, 70000}, {"linked"}, {kNew}},
            {"filetrigger", {1, "FIND", "co\r\nde", "f.p", a, b}, {}, {kNew}},
            {"field1",
             {1, 11, "Field", "decimal", "?", "l", "cl", kUnknown, 20, 3, 4, "d", "h", a, b, 5}},
            {"field2",
             {1, 11, "e", "m", "1", "2", "3", "4", "5", "6", "va", 80000, 7, "9M", 2, "cp", "co",
              90000},
             {"linked"},
             {kNew}},
            {"fieldtrigger", {1, 11, "code", "a.p", a, b}, {}, {kNew}},
            {"index", {1, 15, "Index", "d", a, b, a, b, a, 8}, {0x10009, "linked"}, {9, kNew}},
            {"indexfield", {1, 15, 11, 2, a}, {false}, {kNew}},
            {"association",
             {1, 31, 32, "?", "d", false, "Name", a, -1, 3, 4},
             {b, 5, 6, a, b},
             {kNew, b, 5, 6, a, b}},
            {"assofield", {77, 1, 31, -1, 2, "Begins", "constant"}, {}, {kNew}},
            {"UDA", {"SubField", 11, "Note", "\xA7 1"}, {}, {kChanged}},
        };
        // The definition names the same object type and attribute, SubField and Note, as the UDA
        // row above.
        Load({.general = {.viewName = "view"}, .definitions = {{"SubField", "Note"}}});
        // SetERD with 1 opens a load that adds to the document, where 0 would empty it.
        // SetERDupdate closes the load.
        Call("SetERD", 1);
        // The rows are sent in the order they stand in, which puts an owner before its parts: the
        // table before its field, the index before its indexfield, the association before its
        // assofield.
        for (const auto& o : objects) EXPECT_TRUE(Send("SetERD" + o.name, o.both, o.loadOnly));
        Run("SetERDupdate");

        const Events events = Export();
        for (const auto& o : objects) {
            EXPECT_EQ(events.Named("SetDB" + o.name).Only().arguments,
                      Joined(o.both, o.reportOnly));
        }
    }
}

TEST_F(Exchange, AQuestionMarkBecomesTheUnknownValueInFieldsAndIndexes) {
    Load({.tables = {{1}}});
    Call("SetERD", 1);
    // The conversion goes by argument: the fourth and fifth keep their "?", while the next three
    // and the two before the flags turn into the unknown value. The negative number at the end
    // comes back as 0.
    Call("SetERDfield1", 1, 11, "f", "?", "?", "?", "?", "?", 1, 1, 1, "?", "?", false, false, -3);
    Call("SetERDfield2", 1, 11, "?", "?", "?", "?", "?", "?", "?", "?", "?", 1, 1, "?", 1, "?", "?",
         -1, "");
    Call("SetERDindex", 1, 15, "i", "?", false, false, false, false, false, 6, -1, "");

    // The load is still open at this point. Its end would delete index 15, which has no fields,
    // and the index would no longer be reported as it was sent.
    const Events events = Export();
    const char* const u = kUnknown;
    EXPECT_THAT(events.Named("SetDBfield1").Only().arguments,
                ElementsAre(1, 11, "f", "?", "?", u, u, u, 1, 1, 1, u, u, false, false, 0));
    EXPECT_THAT(events.Named("SetDBfield2").Only().arguments,
                ElementsAre(1, 11, u, u, u, u, u, u, u, u, u, 1, 1, "?", 1, "?", "?", -1, kNew));
    EXPECT_EQ(events.Named("SetDBindex").Only()["description"], u);
}

// Sequences load as known, so it takes an edit to hear of one.
TEST_F(Exchange, SequenceValuesKeepAllTheirBitsAndSaturateBeyond) {
    // Each text tests one limit. The initial value is -(2^53 + 1), which a double cannot hold, and
    // it loses its leading blank and trailing x. The increment is 2^32 + 1, too wide for 32 bits.
    // The limit exceeds 64 bits and comes back as 2^63 - 1.
    Load({.sequences = {{.id = 41,
                         .number = 7,
                         .initial = " -9007199254740993x",
                         .increment = "4294967297",
                         .limit = "99999999999999999999",
                         .limitActive = true,
                         .cycle = true}}});
    // The steps are set up before the call that opens the dialog, because a modal dialog keeps
    // that call from returning until it is closed.
    ExpectDialog([](ModalWindow& dialog) {
        dialog.Select(IDC_SEQUENCE_LIST, "sequence41");
        dialog.Type(IDC_SEQUENCE_NAME, "renamed");
        dialog.Click(IDC_SEQUENCE_SAVE);
        dialog.Click(IDOK);
    });
    Run("sequences");
    EXPECT_THAT(Export().Named("SetDBsequence").Only().arguments,
                ElementsAre(41, "renamed", 7, "-9007199254740993", "4294967297",
                            "9223372036854775807", true, true, kChanged));
}

// The fixed areas leave the counter at the id of the schema area, which the next table takes.
TEST_F(Exchange, AnIdMadeUpDuringALoadIsNoneThatTheLoadBrings) {
    Load({.tables = {{903}}});
    // With GetID unanswered, the control has to count up an id of its own for a table that comes
    // without one.
    On("GetID", {});
    Call("SetERD", 1);
    // The first table brings the very number that the counter would give out next. The second asks
    // for an id with -1 and must therefore get the one after, kSchemaAreaId + 2.
    for (const int id : {kSchemaAreaId + 1, -1}) PostTable(*this, {id});
    Run("SetERDupdate");
    EXPECT_THAT(Export().Named("SetDBfile1").Values("tab_id"),
                UnorderedElementsAre(kSchemaAreaId + 1, kSchemaAreaId + 2));
}

// Next to the highest numbers that the events carry, the control takes the highest that are free.
TEST_F(Exchange, TheNumbersThatTheControlProposesFitTheirEvents) {
    // 32767 is the highest number that a signed 16-bit value holds. With 32767 and 32765 taken,
    // the free numbers from the top are 32766 and then 32764. The sequences are numbered apart
    // from the fields, so 32766 is free there too.
    Load({.tables = {{.id = 1, .fields = {{.id = 11, .order = 32767}, {.id = 12, .order = 32765}}}},
          .sequences = {{.id = 41, .number = 32767}}});
    Put("edit", true);
    Call("SetERD", 1);
    // An order of -1 leaves the choice to the control, which gives field 13 the 32766. That is why
    // the dialog below proposes 32764.
    EXPECT_TRUE(test::Send(*this, 1, Field{.id = 13, .order = -1}));
    Run("SetERDupdate");
    ExpectDialog([](ModalWindow& dialog) {
        EXPECT_EQ(dialog.Text(IDC_FIELD_ORDER), "32764");
        SaveScreenshot("next-order-number", dialog.Window());
        dialog.Type(IDC_FIELD_NAME, "added");
        dialog.Click(IDOK);
    });
    EXPECT_TRUE(Run("CreateNewField", 1));
    ExpectDialog([](ModalWindow& dialog) {
        dialog.Type(IDC_SEQUENCE_NAME, "added");
        dialog.Click(IDC_SEQUENCE_SAVE);
        dialog.Click(IDOK);
    });
    Run("sequences");

    const Events events = Export();
    // The field made in the dialog goes out ahead of field 13, so the lower number comes first.
    EXPECT_THAT(events.Named("SetDBfield1").Values("order"), ElementsAre(32764, 32766));
    EXPECT_EQ(events.Named("SetDBsequence").Only()["sequence_num"], 32766);
}

TEST_F(Exchange, TheEndOfAFreshLoadReportsWhatItMends) {
    // Each part lacks something: table 1 names area 0, index 15 has no fields, the child end of 31
    // pairs no field, area 51 has no extents, and the standard areas are not sent along.
    const Events load =
        Load({.tables = {{.id = 1, .area = 0, .fields = {{11}}, .indexes = {{15}}}, {2}},
              .associations = {{.id = 31, .parent = {1, {{11}}}, .child = {2}}},
              .areas = {{.id = 51, .number = 9, .blockSize = 128, .clusterSize = 8, .extents = {}}},
              .standardAreas = false});
    EXPECT_EQ(load.Count("Modified"), 4);

    const Events events = Export();
    EXPECT_EQ(events.Named("SetDBindex").Only()["status"], kDeleted);
    // An association is deleted at both ends, so each of its two tables reports one.
    EXPECT_THAT(events.Named("SetDBassociation").Values("status"), ElementsAre(kDeleted, kDeleted));
    // Table 1 moves from area 0 to 9, the number of area 51, while table 2 reports 6.
    EXPECT_THAT(events.Named("SetDBfile1").Values("area"), ElementsAre(9, 6));
    // The new area number is a change to table 1 itself. Table 2 lost no more than its association
    // end, which counts as a change of a part.
    EXPECT_THAT(events.Named("SetDBfile2").Values("status"), ElementsAre(kChanged, 5));
    const Events areas = events.Named("SetDBArea");
    ASSERT_EQ(areas.size(), 3U);
    EXPECT_THAT(areas[0].arguments,
                ElementsAre(kFirstNewId + 1, "Primary Recovery Area", 3, 3, 64, 1, kNew));
    // Area 51 keeps its own values and reports a changed part, because the extent below was added
    // to it.
    EXPECT_THAT(areas[2].arguments, ElementsAre(51, "area51", 9, 6, 128, 8, 5));
    EXPECT_THAT(events.Named("SetDBAreaExtent").back().arguments,
                ElementsAre(51, 1, 0, 0, ".", kNew));
}

TEST_F(Exchange, AnAdditiveLoadWarnsOfTheNamesThatItChanged) {
    Load({.tables = {{.id = 1, .name = "Order"}}});
    // Names that differ in case alone count as the same: "ORDER" meets the "Order" already loaded
    // and becomes "ORDER0", and "A" meets "a" in its own table and becomes "A0". Tables and fields
    // each have their own message.
    ExpectMessage(Message::TablesRenamed);
    ExpectMessage(Message::FieldsRenamed);
    const Events load =
        Load({.tables = {{.id = 2, .name = "ORDER", .fields = {{21, "a"}, {22, "A"}}}}},
             LoadMode::Additive);
    // Two names were changed, yet the container is told of one modification.
    EXPECT_EQ(load.Count("Modified"), 1);

    const Events events = Export();
    EXPECT_EQ(events.Named("SetDBfile1").Only()["tablename"], "ORDER0");
    EXPECT_THAT(events.Named("SetDBfield1").Values("fieldname"), ElementsAre("a", "A0"));
}

// The association that went with the deleted table is never heard of, nor is its other end.
TEST_F(Exchange, TablesThatLeaveGoOutFirstTheMostRecentFirstAndOnce) {
    Load({.general = {.viewName = "view"},
          .tables = {{.id = 1, .fields = {{11}}}, {.id = 2, .fields = {{21}}}, {3}},
          .associations = {{.id = 31, .parent = {1, {{11}}}, .child = {2, {{21}}}}}});
    // The search selects the table that the next call acts on. Table 3 is taken out of the view
    // first and table 2 is deleted second, so the report must begin with 2.
    Call("SetSearch", "table3", "Tab");
    ExpectMessage(Message::ConfirmRemoveTables, IDYES);
    EXPECT_TRUE(Call("removetable"));
    Call("SetSearch", "table2", "Tab");
    ExpectMessage(Message::ConfirmDeleteTables, IDYES);
    EXPECT_TRUE(Call("deletetable"));

    const Events events = Export();
    // The leaving tables send their two table events and nothing for their fields, although field
    // 21 went with table 2.
    EXPECT_THAT(events.Names(), ElementsAre("SetDBgeneral", "SetDBfile1", "SetDBfile2",
                                            "SetDBfile1", "SetDBfile2"));
    EXPECT_THAT(events.Named("SetDBfile2").Values("tab_id"), ElementsAre(2, 3));
    EXPECT_THAT(events.Named("SetDBfile2").Values("status"), ElementsAre(kDeleted, kRemoved));
    EXPECT_THAT(Export().Names(), ElementsAre("SetDBgeneral"));
}

// The end of the load drops the index without fields, a change of the table's that is still to be
// reported.
TEST_F(Exchange, ATableLeavesTheViewOnlyOnceItsPartsAreReported) {
    Load({.general = {.viewName = "view"}, .tables = {{.id = 1, .indexes = {{15}}}}});
    Call("SetSearch", "table1", "Tab");
    // The pending deletion of index 15 blocks the removal, so a notice appears in place of the
    // question whether to remove the table.
    ExpectMessage(Message::ChangedTableStays);
    Call("removetable");
    const Events events = Export();
    EXPECT_THAT(events.Named("SetDBindex").Values("status"), ElementsAre(kDeleted));
    EXPECT_THAT(events.Named("SetDBfile2").Values("status"), ElementsAre(kPartChanged));

    // The export above has settled the index, and the same call now gets as far as the question.
    ExpectMessage(Message::ConfirmRemoveTables, IDYES);
    Call("removetable");
    EXPECT_THAT(Export().Named("SetDBfile2").Values("status"), ElementsAre(kRemoved));
}

// The indexed field stays, and is named; neither field is selected afterwards, and the table, which
// survives, is not either.
TEST_F(Exchange, ADeletedFieldIsReportedAndNoneIsLeftSelected) {
    Load(
        {.tables = {{.id = 1, .fields = {{11}, {12}}, .indexes = {{.id = 15, .fields = {{11}}}}}}});
    Click(Window(), {120, 124});
    {
        const HeldKey control(VK_CONTROL);
        Click(Window(), {120, 140});
    }
    SaveScreenshot("two-fields-selected", Window());
    EXPECT_EQ(Call("GetSelFields", 0), "11,12");
    ExpectMessage(Message::ConfirmDeleteField, IDYES);
    ExpectMessage(Message::FieldsKept);
    EXPECT_TRUE(Call("DeleteSelectedFields"));
    SaveScreenshot("one-field-deleted", Window());
    EXPECT_EQ(Call("GetSelFields", 0), "");
    EXPECT_EQ(Call("GetSelFiles", 0), "");

    const Events events = Export();
    // Field 11 is used by index 15 and is kept, so field 12 is the one reported.
    EXPECT_EQ(events.Named("SetDBfield2").Only()["field_id"], 12);
    EXPECT_EQ(events.Named("SetDBfield2").Only()["status"], kDeleted);
    EXPECT_EQ(events.Named("SetDBfile2").Only()["status"], kPartChanged);
}

TEST_F(Exchange, TheSelectionOfAViewHasOneEndForAllThatLeaveIt) {
    Load({.general = {.viewName = "view"}, .tables = {{1}}});
    Run("GetSelERD");
    // With nothing selected, the transmission still sends its closing event, which a waiting
    // container can rely on.
    EXPECT_THAT(TakeEvents().Names(), ElementsAre("EndOfTransmission"));

    Load({.tables = {{.id = 2, .fields = {{21}}}},
          .associations = {{.id = 31, .parent = {2, {{21}}}}, {.id = 33, .parent = {2, {{21}}}}}},
         LoadMode::Additive);
    // Nothing is clicked in between: the additive load leaves the table it brought selected, and
    // the transmission takes it from there.
    Run("GetSelERD");
    const Events events = TakeEvents();
    EXPECT_THAT(events.Names(),
                ElementsAre("SetDBfield1", "SetDBfield2", "SetDBassofield", "SetDBassociation",
                            "SetDBfile1", "SetDBfile2", "EndOfTransmission"));
    EXPECT_EQ(events[2]["value"], "field21");
    // 33, the later of the two associations that leave the view, stands for both. Its link_id
    // below is 34, the id of the end that is not in the view.
    EXPECT_EQ(events[3]["asso_id"], 33);

    const Events changes = Export();
    EXPECT_EQ(changes.Named("SetDBfile2").Only()["status"], kNew);
    const Event end = changes.Named("SetDBassociation").Only();
    EXPECT_EQ(std::tuple(end["asso_id"], end["link_id"], end["status"]), std::tuple(33, 34, kNew));
}

// However many loads brought them, one end stands for all the associations that leave the view.
TEST_F(Exchange, TheEndForThoseThatLeaveTheViewCountsWhatEveryLoadBrought) {
    // With no child given, the other end lies outside the view.
    const auto leaving = [](int id) { return Association{.id = id, .parent = {1, {{11}}}}; };
    Schema schema{.general = {.viewName = "view"},
                  .tables = {{.id = 1, .fields = {{11}}}},
                  .associations = {leaving(31), leaving(33), leaving(35), leaving(37)}};
    Load(schema);
    const Picture four = Picture::Repainted(Window());
    // The second round brings the same four associations in two loads, three with the fresh one
    // and 37 with the additive one. The picture must match that of the single load.
    schema.associations.pop_back();
    Load(schema);
    Load({.associations = {leaving(37)}}, LoadMode::Additive);
    // The reference picture was taken straight after a fresh load, so no selection may be left to
    // show in this one.
    Click(Window(), {400, 300});
    const Picture picture = Picture::Repainted(Window());
    SaveScreenshot("four-ends-leave-the-view", picture);
    EXPECT_TRUE(SamePictures(picture, four));
}

// Room for the whole diagram at the zoom of 22, within the container's frame.
class StoredLayout : public ControlTest {
protected:
    StoredLayout() : ControlTest({.size = SIZE{1000, 740}}) {}

    // What the control holds of everything, which a lasso around the diagram selects.
    std::vector<std::string> Holdings() {
        {
            const HeldKey ctrl(VK_CONTROL);
            Drag(Window(), {0, 0}, {995, 735});
        }
        // Events that the drag may have caused are thrown away, so that the list holds the
        // selection's transmission alone.
        TakeEvents();
        Run("GetSelERD");
        std::vector<std::string> holdings;
        // As text, an event carries its name and its arguments, so two lists can be compared whole
        // and a mismatch can be read in the test output.
        for (const Event& event : TakeEvents()) holdings.push_back(testing::PrintToString(event));
        return holdings;
    }

    static int Ends(const std::vector<std::string>& holdings) {
        // The opening bracket belongs to the prefix: it ends the event's name, so a longer name
        // that starts the same way is not counted.
        return static_cast<int>(std::ranges::count_if(holdings, [](const std::string& event) {
            return event.starts_with("SetDBassociation(");
        }));
    }
};

// A container without a layout of its own lets the control lay the diagram out and stores what it
// is told. That brings back what the user saw, and the diagram is settled: nothing is left to
// report. Without stored positions the control ignores the slots, so such a container sends 0.
TEST_F(StoredLayout, WhatTheControlLaysOutComesBackFromWhatItReports) {
    constexpr float kNoStoredPositions = 10000;
    const General placed = {.nullX = kNoStoredPositions, .nullY = kNoStoredPositions, .zoom = 22};
    // Each name lists what is left to the control. A side of -1 asks it to choose, and no value
    // leaves the sides as the schema has them. The third case keeps its stored positions, so there
    // the slots are sent as -1.
    const struct {
        const char* name;
        General general;
        std::optional<int> side;
        int slot;
    } cases[] = {
        {"positions-sides-and-slots", placed, -1, 0},
        {"positions-and-slots", placed, std::nullopt, 0},
        {"sides-and-slots", {.zoom = 22}, -1, -1},
    };
    for (const auto& [name, general, side, slot] : cases) {
        Schema schema = LeftToTheControl(general, side, slot);
        Load(schema);
        // Store writes the reported changes into the schema, in the container's place, and the
        // second load below is made from that.
        Store(schema, Export());
        const Picture laidOut = Picture::Repainted(Window());
        SaveScreenshot(std::string("laid-out-by-the-control-") + name, laidOut);
        // The lasso selects everything and the selection shows, so the picture has to be taken
        // before this call.
        const std::vector<std::string> holdings = Holdings();
        // Both ends of each association must be among the holdings, or the comparison below could
        // pass on an incomplete selection.
        EXPECT_EQ(Ends(holdings), 2 * static_cast<int>(schema.associations.size())) << name;

        Load(schema);
        EXPECT_THAT(Export().Names(), ElementsAre("SetDBgeneral")) << name;
        const Picture stored = Picture::Repainted(Window());
        SaveScreenshot(std::string("stored-and-loaded-") + name, stored);
        EXPECT_TRUE(SamePictures(stored, laidOut)) << name;
        EXPECT_EQ(Holdings(), holdings) << name;
    }
}

// Four tables of three rows in a row, 10 high but the third, which shows its rows already; the
// fourth has left the diagram, which the container is yet to hear of.
TEST_F(Exchange, TheHeightsThatTheTableViewSetsComeBackFromWhatItReports) {
    // The views are set one after the other, and changed lists the tables whose height must then
    // be reported. View 2 alone leaves out table 3, which already has the height that its rows
    // need.
    const struct {
        std::vector<int> views;
        std::vector<int> changed;
    } cases[] = {
        {{1, 2}, {1, 2, 3}},
        {{1}, {1, 2, 3}},
        {{2}, {1, 2}},
    };
    for (const auto& [views, changed] : cases) {
        Schema schema = {.general = {.zoom = 21, .viewName = "view"}};
        for (const int id : {1, 2, 3, 4}) {
            schema.tables.push_back({.id = id,
                                     .name = "t" + std::to_string(id),
                                     .x = static_cast<float>(6 * id - 5),
                                     .width = 5,
                                     .height = id == 3 ? -2.F : 10.F,
                                     .fields = {{10 * id + 1}, {10 * id + 2}, {10 * id + 3}}});
        }
        Load(schema);
        // At a zoom of 21 pixels to the unit, this point is 30 pixels right of and 6 below the
        // corner of table 4, which stands at 19, 2. The click selects it for the removal.
        Click(Window(), {19 * 21 + 30, 2 * 21 + 6});
        ExpectMessage(Message::ConfirmRemoveTables, IDYES);
        EXPECT_TRUE(Call("removetable"));
        // The count so far is the baseline, as the removal may have sent a Modified of its own.
        // Setting the view must not add to it.
        const auto modifications = Received().Count("Modified");
        std::string name = "table-view";
        for (const int view : views) {
            Put("tableview", view);
            name += "-" + std::to_string(view);
        }
        const Picture live = Picture::Repainted(Window());
        SaveScreenshot(name, live);

        EXPECT_EQ(Received().Count("Modified"), modifications) << "The container set the view";
        const Events report = Export();
        const Events placements = report.Named("SetDBfile2");
        ASSERT_FALSE(placements.empty());
        // Table 4 comes first and still has its height of 10, because it had left before the view
        // was set.
        EXPECT_THAT(placements.front().arguments,
                    ElementsAre(4, 19, 2, 5, 10, false, -1, kRemoved));
        std::vector<Value> ids;
        for (const Event& placement : placements | std::views::drop(1)) {
            ids.push_back(placement["tab_id"]);
            EXPECT_EQ(placement["status"], kChanged);
            // The tables have three rows each, so one height must fit them all, and it differs
            // from the stored 10.
            EXPECT_EQ(placement["tabheight"], placements.back()["tabheight"]);
            EXPECT_NE(placement["tabheight"], 10);
        }
        EXPECT_THAT(ids, testing::UnorderedElementsAreArray(changed)) << name;

        // The report must also take table 4 out of the schema, or the stored picture would show a
        // table that the live one lacks.
        Store(schema, report);
        Load(schema);
        EXPECT_THAT(Export().Names(), ElementsAre("SetDBgeneral")) << name;
        const Picture stored = Picture::Repainted(Window());
        SaveScreenshot(name + "-stored", stored);
        EXPECT_TRUE(SamePictures(stored, live)) << name;
    }
}

// Two tables of one row, stored 40 high, with a line low on their facing sides: a view without
// rows makes the boxes as high as the slot, and so does the view of all rows after it, but the
// container still holds 40 unless it hears of the height.
TEST_F(Exchange, AfterAViewWithoutRowsTheContainerHearsOfEveryHeightThatTheNextViewSets) {
    Schema schema = {.general = {.zoom = 21, .tableView = 1, .viewName = "view"}};
    for (const int id : {1, 2}) {
        schema.tables.push_back({.id = id,
                                 .x = static_cast<float>(20 * id - 19),
                                 .width = 5,
                                 .height = 40,
                                 .fields = {{10 * id + 1}}});
    }
    // The tables stand at 1 and 21, so side 2 of the first faces side 4 of the second. Slot 30 is
    // within the stored height of 40 but far below a single row.
    schema.associations.push_back({.id = 31,
                                   .parent = {.table = 1, .pairs = {{11}}, .side = 2, .slot = 30},
                                   .child = {.table = 2, .pairs = {{21}}, .side = 4, .slot = 30}});
    Load(schema);
    Put("tableview", 2);
    const Picture live = Picture::Repainted(Window());
    SaveScreenshot("rows-after-a-view-without-rows", live);

    Store(schema, Export());
    Load(schema);
    const Picture stored = Picture::Repainted(Window());
    SaveScreenshot("rows-after-a-view-without-rows-stored", stored);
    EXPECT_TRUE(SamePictures(stored, live));
}

TEST_F(Exchange, ALoadThatIsUnderWayCanBeShownAndReported) {
    Load({});
    Call("SetERD", 1);
    // An open load turns drawing off until it ends or the container turns it on again.
    EXPECT_FALSE(Get("candraw"));
    const Table table = {.id = 1, .x = std::numeric_limits<float>::quiet_NaN(), .fields = {{11}}};
    PostTable(*this, table);
    // The table has been posted but not yet created, so its data is refused. After the pump, the
    // same call has a table to fill.
    EXPECT_FALSE(test::Send(*this, table)) << "The table is created only by the posted action";
    Pump();
    test::Send(*this, table);
    test::Send(*this, Association{.id = 31, .parent = {1, {{11}}}, .child = {1, {{11}}}});

    Put("tableview", 3);
    // Drawing is turned on with the load still open, so the repaint and both transmissions below
    // work on a document that SetERDupdate has not completed.
    Put("candraw", true);
    Picture::Repainted(Window());
    Run("GetSelERD");
    const Events events = Export();
    // Association 31 joins table 1 to itself, so both of its ends are reported by the one table,
    // 32 ahead of 31.
    EXPECT_THAT(events.Named("SetDBassociation").Values("asso_id"), ElementsAre(32, 31));
    // The position was sent as NaN and is reported as 0.
    EXPECT_EQ(events.Named("SetDBfile2").Only()["x"], 0);
}

TEST_F(Exchange, AHandlerCannotEmptyTheDocumentUntilTheTransmissionHasEnded) {
    Load({});
    Load(EveryKindOfObject(), LoadMode::Additive);
    // The handler runs in the middle of the export. Emptying the document there would take away
    // the objects still to be sent, so the call is refused, and both tables still arrive.
    On("SetDBfield1", [&](Event&) { EXPECT_FALSE(Call("SetERD", 0)); });
    EXPECT_THAT(Export().Named("SetDBfile2").Values("tab_id"), ElementsAre(1, 2));
    // The refused call has not opened a load either, which would have turned drawing off.
    EXPECT_TRUE(Get("candraw"));

    // By the closing event the transmission needs nothing more from the document, so the same call
    // is accepted.
    On("EndOfTransmission", [&](Event&) { EXPECT_TRUE(Call("SetERD", 0)); });
    Run("GetERD");
    TakeEvents();
    // The document is empty now, so the selection that the additive load left has no table to
    // send.
    Run("GetSelERD");
    EXPECT_THAT(Received().Named("SetDBfile1"), IsEmpty());
}

}  // namespace
}  // namespace velk::test
