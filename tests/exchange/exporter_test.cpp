#include "exchange/exporter.h"

#include "model/document_fixture.h"

namespace velk::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Notes each event that has a status as "<kind> <id or name>: <status>".
class Log final : public ReportSink {
public:
    // These three events carry no status, so they leave no line and the expected lists don't cover
    // them.
    void FireSetDBgeneral(const GeneralRecord&) override {}
    void FireSetDBfile1(const TableRecord&) override {}
    void FireSetDBfield1(const FieldRecord&) override {}
    void FireSetDBfile2(const PlacementRecord& r, Status s) override { Add("table", r.tableId, s); }
    void FireSetDBfiletrigger(const TableTriggerRecord& r, Status s) override { Add(r.event, s); }
    void FireSetDBfield2(const FieldDetailsRecord& r, Status s) override {
        Add("field", r.fieldId, s);
    }
    void FireSetDBfieldtrigger(const FieldTriggerRecord& r, Status s) override {
        Add("trigger", r.fieldId, s);
    }
    void FireSetDBindex(const IndexRecord& r, std::int16_t, Status s) override {
        Add("index", r.id, s);
    }
    void FireSetDBindexfield(const IndexEntryRecord& r, Status s) override {
        Add("entry", r.fieldId, s);
    }
    void FireSetDBassociation(const EndRecord& r, Status s, const EndRulesRecord&) override {
        Add("end", r.id, s);
    }
    void FireSetDBassofield(const PairRecord& r, Status s) override {
        // The quotes keep an empty value visible, as in "pair '' 13: 1".
        Add("pair '" + r.value + "'", r.fieldId, s);
    }
    void FireSetDBsequence(const SequenceRecord& r, Status s) override { Add("sequence", r.id, s); }
    void FireSetDBArea(const AreaRecord& r, Status s) override { Add("area", r.id, s); }
    void FireSetDBAreaExtent(const ExtentRecord& r, Status s) override {
        Add("extent", r.number, s);
    }
    void FireSetDBUDA(const UdaRecord& r, Status s) override { Add("value " + r.name, s); }

    std::vector<std::string> lines;
    // Runs once, from inside the event that adds the next line, and so plays a container that
    // changes the document while it is being sent.
    std::function<void()> afterFirst;

private:
    void Add(const std::string& kind, int id, Status status) {
        Add(kind + ' ' + std::to_string(id), status);
    }
    void Add(const std::string& what, Status status) {
        lines.push_back(what + ": " + std::to_string(static_cast<int>(status)));
        // The member is emptied before the call, so events that follow, even from within the
        // function, don't run it again.
        if (afterFirst) std::exchange(afterFirst, {})();
    }
};

class Exporting : public DocumentTest {
protected:
    std::vector<std::string> Changes() {
        // Sending settles the statuses it reports, so calling this twice also tests that nothing
        // is sent twice.
        SendChanges(document, false, log);
        return std::exchange(log.lines, {});
    }

    // As a load brings them with their slots, which its end keeps.
    void LinkPlacedEnds() {
        for (const tabelle& table : document.GetTables()) {
            for (assoziation& end : table.GetEnds()) end.slot = 0;
        }
        // Ends know their partners only after this, so it has to follow the creation of both ends
        // of a pair.
        document.LinkAssociations(false);
    }

    static void ChangeValue(UdaList& attributes, const char* name) {
        attributes.InsertOrUpdate({.name = name, .status = Status::Changed});
    }

    Log log;
};

TEST_F(Exporting, ATablesPartsComeInOrderAndMakeTheirOwnersPartChanged) {
    tabelle& table = Table(1);
    for (const int id : {11, 12, 13, 14}) Field(table, id);
    Index(table, 21, {table.FindField(11), table.FindField(13)});
    End(table, 31, 32, table.FindField(13)).status = Status::Changed;
    End(Table(2), 32, 31);
    End(table, 33, 34);
    End(table, 34, 33);
    LinkPlacedEnds();

    // Field 11 is also in index 21. Removing it leaves a deleted entry there and makes the entry
    // of field 13 a changed one, so the index goes out as 5 without an edit of its own.
    table.RemoveField(*table.FindField(12));
    table.RemoveField(*table.FindField(11));
    table.FindField(13)->trigger.status = Status::New;
    table.RemoveIndex(Index(table, 22, {table.FindField(13)}));
    table.RemoveIndex(Index(table, 23, {}));
    // One call deletes both ends, 33 and its partner 34.
    table.RemoveAssociation(*table.FindAssociation(33), Notice::IfKnown);
    table.triggers[6].status = Status::Deleted;
    table.triggers[0].status = Status::Changed;
    ChangeValue(table.attributes, "of table");
    ChangeValue(table.FindField(14)->attributes, "of field");
    ChangeValue(table.FindAssociation(31)->Attributes(), "of end");

    // Parts come before their owner, and deleted ones before live ones of their kind. Field 13 is
    // a 5 through its new trigger, but end 31 stays a 2 because it was changed itself. Field 14
    // has no line, as only its value changed. Deleted indexes go out without their entries.
    EXPECT_EQ(Changes(),
              (std::vector<std::string>{
                  "field 12: 3", "field 11: 3", "trigger 13: 1", "field 13: 5", "value of field: 2",
                  "index 23: 3", "index 22: 3", "entry 11: 3", "entry 13: 2", "index 21: 5",
                  "end 34: 3", "end 33: 3", "pair '' 13: 1", "value of end: 2", "end 31: 2",
                  "CREATE: 2", "WRITE: 3", "table 1: 5", "value of table: 2"}));
    EXPECT_THAT(Changes(), IsEmpty());
}

TEST_F(Exporting, AValueAloneReportsNoOwnerAndThatOfAnUnchangedEndWaits) {
    tabelle& table = Table(1);
    ChangeValue(Field(table, 11).attributes, "of field");
    // Unlike end 31 in the test above, this one is not changed itself, so its value is held back.
    ChangeValue(End(table, 31, 32).Attributes(), "of end");
    EXPECT_THAT(Changes(), ElementsAre("value of field: 2"));
}

TEST_F(Exporting, DeletedTablesComeFirstAndSequencesAndAreasLast) {
    Table(1).status = Status::Changed;
    tabelle& deleted = Table(2);
    // Leaves no line of its own: the deletion of the table covers its parts.
    deleted.RemoveField(Field(deleted, 21));
    document.BringToFront(deleted);
    document.DeleteSelectedTables(TableRemoval::FromSchema);
    document.BringToFront(Table(3));
    document.DeleteSelectedTables(TableRemoval::FromDiagram);

    document.AddSequence({.id = 41});
    document.DeleteSequence(Loaded(document.AddSequence({.id = 42})));
    // This sequence was never sent as new, so its deletion is not reported either. Number 42
    // counts as loaded and is.
    document.DeleteSequence(document.AddSequence({.id = 43}));
    for (const int id : {51, 52}) {
        area& storage = Loaded(document.AddArea({.id = id}));
        storage.RemoveExtent(Loaded(*storage.AddExtent({1})));
        storage.AddExtent({2});
    }
    // The back is area 51, the one added first. Its extents are not reported, while those of area
    // 52 are and make it a 5.
    document.DeleteArea(document.GetAreas().back());

    // Of the two deleted tables the one deleted last comes first.
    EXPECT_EQ(Changes(), (std::vector<std::string>{"table 3: 4", "table 2: 3", "table 1: 2",
                                                   "sequence 42: 3", "sequence 41: 1", "area 51: 3",
                                                   "extent 1: 3", "extent 2: 1", "area 52: 5"}));
    EXPECT_THAT(Changes(), IsEmpty());
}

TEST_F(Exporting, AHandlerThatReordersOrEditsMakesNoChangeGetLost) {
    feld& field = Field(Table(1), 11);
    field.status = Status::Changed;
    for (const int id : {2, 3}) Table(id).status = Status::Changed;
    // Runs during the event of field 11, with tables 1 to 3 still to be reported. Walking the live
    // list could now skip or repeat a table, and clearing the field's status after the event would
    // wipe out the new edit.
    log.afterFirst = [&] {
        document.BringToFront(field.GetTable());
        MarkChanged(field.status);
    };
    EXPECT_THAT(Changes(), ElementsAre("field 11: 2", "table 1: 5", "table 2: 2", "table 3: 2"));
    // The edit from inside the handler is still pending and goes out now.
    EXPECT_THAT(Changes(), ElementsAre("field 11: 2", "table 1: 5"));
}

TEST_F(Exporting, TheSelectionGoesOutInFullAndKeepsItsStatuses) {
    tabelle& lower = Table(1);
    tabelle& upper = Table(2);
    feld& field = Field(upper, 21);
    field.trigger = {.file = "assign.p", .status = Status::New};
    Index(upper, 25, {&field});
    upper.triggers[1].file = "delete.p";
    // Code without a file is not enough: only the trigger with a file, DELETE, is sent.
    upper.triggers[2].code = "has no file";
    End(upper, 31, 32, &field);
    // This pair has no field, so it is sent with the id -1.
    End(lower, 32, 31).pairs[0].status = Status::Unchanged;
    End(upper, 33, 34);
    End(Table(3), 34, 33);
    End(upper, 35, 36);
    End(lower, 36, 35);
    LinkPlacedEnds();
    End(upper, 37, 38);  // as in the middle of a load
    // Selecting 31 selects its partner 32 too. End 33 stays out because table 3 is not selected,
    // 35 because it is not selected itself, and 37 because it has no partner.
    for (const int id : {31, 33, 37}) document.FindAssociation(id)->Select();
    document.BringToFront(lower);
    // Brought to the front last, table 2 is sent before table 1.
    document.BringToFront(upper);

    SendSelectedTables(document, log);
    // Here owners keep their own status: field 21 is a 0 in spite of its new trigger.
    EXPECT_EQ(
        std::exchange(log.lines, {}),
        (std::vector<std::string>{"trigger 21: 1", "field 21: 0", "entry 21: 0", "index 25: 0",
                                  "pair 'f21' 21: 1", "end 31: 0", "DELETE: 0", "table 2: 0",
                                  "pair '1' -1: 0", "end 32: 0", "table 1: 0"}));
    // The trigger is still new after the selection was sent, and now makes its owners a 5. The new
    // pair of end 31 is missing, as that end is unchanged.
    EXPECT_THAT(Changes(), ElementsAre("trigger 21: 1", "field 21: 5", "table 2: 5"));
}

}  // namespace
}  // namespace velk::test
