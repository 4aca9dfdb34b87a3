/*
 * Reports a document to the container, either what has changed or the selected tables in full.
 * Both ways first turn elements into records that wait in a Report and fire them afterwards, so
 * the handlers never run in the middle of a walk. Parts are queued before their owner, because an
 * unchanged owner with a changed part is itself reported as PartChanged. Reporting changes resets
 * statuses and forgets deleted elements as it goes; reporting the selection leaves the document as
 * it is.
 */
#include "exchange/exporter.h"

#include <functional>
#include <utility>
#include <vector>

#include "exchange/describe.h"

namespace velk {
namespace {

// Events that wait to be fired. Their handlers may change the document, so no event is fired while
// a list is being walked, nor between reading a status and resetting it.
class Report {
public:
    explicit Report(ReportSink& sink) : sink_(sink) {}

    void Fire() {
        // The list is taken out before the first event runs, which also leaves the report empty
        // and ready for the next table.
        for (const auto& event : std::exchange(events_, {})) event();
    }

    void Add(Status status, const tabelle& table) {
        Queue(&ReportSink::FireSetDBfile1, Describe(table));
        // Only the second of the two events has the status, so a receiver knows it when both
        // halves are there. Fields are sent in the same way.
        Queue(&ReportSink::FireSetDBfile2, DescribePlacement(table), status);
    }

    void Add(Status status, const tabelle& table, std::string_view event, const Trigger& trigger) {
        // The event name is copied into a string, as the view need not live until the record is
        // fired.
        TableTriggerRecord record = {table.GetId().value, std::string(event), Describe(trigger)};
        Queue(&ReportSink::FireSetDBfiletrigger, std::move(record), status);
    }

    void Add(Status status, const feld& field) {
        Queue(&ReportSink::FireSetDBfield1, Describe(field));
        Queue(&ReportSink::FireSetDBfield2, DescribeDetails(field), status);
    }

    void Add(Status status, const feld& field, const Trigger& trigger) {
        FieldTriggerRecord record = {field.GetTable().GetId().value, field.GetId().value,
                                     Describe(trigger)};
        Queue(&ReportSink::FireSetDBfieldtrigger, std::move(record), status);
    }

    void Add(Status status, const tabelle& table, const index& key) {
        Queue(&ReportSink::FireSetDBindex, Describe(table, key), Short(key.linkId.value), status);
    }

    // Serves present and removed entries alike; the type of the entry selects the matching
    // Describe.
    void Add(Status status, const tabelle& table, const index& key, const auto& entry) {
        Queue(&ReportSink::FireSetDBindexfield, Describe(table, key, entry), status);
    }

    void Add(Status status, const assoziation& end) {
        Queue(&ReportSink::FireSetDBassociation, Describe(end), status, DescribeRules(end));
    }

    // Takes a finished record, because the two reports fill in the value of a pair differently.
    void Add(Status status, PairRecord pair) {
        Queue(&ReportSink::FireSetDBassofield, std::move(pair), status);
    }

    void Add(Status status, const sequenz& sequence) {
        Queue(&ReportSink::FireSetDBsequence, Describe(sequence), status);
    }

    void Add(Status status, const area& storage) {
        Queue(&ReportSink::FireSetDBArea, Describe(storage), status);
    }

    void Add(Status status, const area& storage, const areaextent& extent) {
        Queue(&ReportSink::FireSetDBAreaExtent, Describe(storage, extent), status);
    }

    void Add(Status status, const UDA& attribute) {
        Queue(&ReportSink::FireSetDBUDA, Describe(attribute), status);
    }

private:
    // The arguments are bound by value. A waiting event thus refers to no element, and the element
    // may be changed or forgotten before it is fired.
    void Queue(auto event, auto... arguments) {
        events_.emplace_back(std::bind_front(event, &sink_, std::move(arguments)...));
    }

    ReportSink& sink_;
    std::vector<std::function<void()>> events_;
};

// These name an element as Report::Add does, and tell whether they added anything.

bool AddIfChanged(Report& report, Status& status, const auto&... element) {
    if (status == Status::Unchanged) return false;
    // Passes on the old status and resets it in one step. A new field is queued as New and is
    // Unchanged from then on, so a second run adds nothing.
    report.Add(std::exchange(status, Status::Unchanged), element...);
    return true;
}

bool AddAfterParts(Report& report, bool partChanged, Status& status, const auto&... element) {
    // A status of the owner's own wins: a New field with a changed trigger stays New, and only an
    // Unchanged one becomes PartChanged.
    if (partChanged && status == Status::Unchanged) status = Status::PartChanged;
    return AddIfChanged(report, status, element...);
}

// Leaves the list as it is, so the caller has to forget the deleted elements afterwards or they
// would be reported again.
bool AddDeleted(Report& report, const auto& list, const auto&... owner) {
    for (const auto& element : list.Deleted()) report.Add(element.status, owner..., element);
    return !list.Deleted().empty();
}

// Attribute values do not count as parts of their owner.
void AddChanges(Report& report, UdaList& attributes) {
    for (UDA& attribute : attributes) AddIfChanged(report, attribute.status, attribute);
}

bool AddChanges(Report& report, feld& field) {
    const bool partChanged = AddIfChanged(report, field.trigger.status, field, field.trigger);
    const bool added = AddAfterParts(report, partChanged, field.status, field);
    AddChanges(report, field.attributes);
    return added;
}

bool AddChanges(Report& report, const tabelle& table, index& key) {
    // Has to be asked first, since the steps below empty the removed entries and reset the
    // statuses that it would look at.
    const bool partChanged = key.fields.HasChanges();
    for (const RemovedIndexEntry& entry : std::exchange(key.fields.removed, {})) {
        report.Add(Status::Deleted, table, key, entry);
    }
    for (IndexEntry& entry : key.fields.entries) {
        AddIfChanged(report, entry.status, table, key, entry);
    }
    return AddAfterParts(report, partChanged, key.status, table, key);
}

// Removed pairs are never reported; in their stead all the others go out as new.
bool AddChanges(Report& report, assoziation& end) {
    // The end's own status decides for its pairs and attributes too. A changed pair goes out only
    // if the end was marked as well.
    if (end.status == Status::Unchanged) return false;
    for (FieldPair& pair : end.pairs) {
        report.Add(Status::New, Describe(end, pair));
        pair.status = Status::Unchanged;
    }
    AddChanges(report, end.Attributes());
    return AddIfChanged(report, end.status, end);
}

void AddChanges(Report& report, tabelle& table) {
    bool partChanged = AddDeleted(report, table.GetFields());
    // The call stands to the right of |= so that it runs for every field. With || the first change
    // would keep the later fields from being reported and reset.
    for (feld& field : table.GetFields()) partChanged |= AddChanges(report, field);
    partChanged |= AddDeleted(report, table.GetIndexes(), table);
    for (index& key : table.GetIndexes()) partChanged |= AddChanges(report, table, key);
    partChanged |= AddDeleted(report, table.GetEnds());
    for (assoziation& end : table.GetEnds()) partChanged |= AddChanges(report, end);
    for (std::size_t at = 0; Trigger & trigger : table.triggers) {
        // A trigger has no name of its own; its place in the array gives the event, so both arrays
        // must keep the same order.
        const std::string_view event = kTableTriggerEvents.at(at++);
        partChanged |= AddIfChanged(report, trigger.status, table, event, trigger);
    }
    AddAfterParts(report, partChanged, table.status, table);
    AddChanges(report, table.attributes);
    // Comes last, because the deleted fields, indexes and ends are read above. The queued records
    // no longer need them.
    table.ForgetDeleted();
}

void AddChanges(Report& report, area& storage) {
    bool partChanged = AddDeleted(report, storage.extents, storage);
    for (areaextent& extent : storage.extents) {
        partChanged |= AddIfChanged(report, extent.status, storage, extent);
    }
    AddAfterParts(report, partChanged, storage.status, storage);
    storage.extents.ForgetDeleted();
}

void AddSequencesAndAreas(Report& report, erdmodell& document) {
    AddDeleted(report, document.GetSequences());
    for (sequenz& each : document.GetSequences()) AddIfChanged(report, each.status, each);
    AddDeleted(report, document.GetAreas());
    for (area& storage : document.GetAreas()) AddChanges(report, storage);
    document.ForgetDeletedSequences();
    document.ForgetDeletedAreas();
}

// Unlike a report of changes, this one names the field of a pair.
void AddIfSelected(Report& report, const assoziation& end) {
    const assoziation* partner = end.GetPartner();
    // Both tables must be in the selection along with the end, otherwise the receiver would get an
    // association to a table it was not sent.
    if (!end.IsSelected() || !partner || !partner->GetTable().IsSelected()) return;
    for (const FieldPair& pair : end.pairs) {
        PairRecord record = Describe(end, pair);
        record.value = pair.GetValue().name;
        report.Add(pair.status, std::move(record));
    }
    report.Add(end.status, end);
}

void AddInFull(Report& report, const tabelle& table) {
    for (const feld& field : table.GetFields()) {
        if (field.trigger.Exists()) report.Add(field.trigger.status, field, field.trigger);
        report.Add(field.status, field);
    }
    for (const index& key : table.GetIndexes()) {
        for (const IndexEntry& entry : key.fields.entries) {
            report.Add(entry.status, table, key, entry);
        }
        report.Add(key.status, table, key);
    }
    for (const assoziation& end : table.GetEnds()) AddIfSelected(report, end);
    for (std::size_t at = 0; const Trigger& trigger : table.triggers) {
        // Counted before the test below, so that a missing trigger does not shift the names of
        // those after it.
        const std::string_view event = kTableTriggerEvents.at(at++);
        if (trigger.Exists()) report.Add(trigger.status, table, event, trigger);
    }
    report.Add(table.status, table);
}

}  // namespace

void SendChanges(erdmodell& document, bool grid, ReportSink& sink) {
    sink.FireSetDBgeneral(Describe(document, grid));

    Report report(sink);
    AddDeleted(report, document.GetTables());
    document.ForgetDeletedTables();
    report.Fire();
    // Walks a copy of the list, since handlers may reorder the tables. Each table is read just
    // before its events are fired: if a handler for the first table changes the third, that goes
    // out in this run, while a change to the first made during the third waits for the next.
    for (tabelle* table : document.GetTables().Snapshot()) {
        AddChanges(report, *table);
        report.Fire();
    }
    AddSequencesAndAreas(report, document);
    report.Fire();
}

void SendSelectedTables(const erdmodell& document, ReportSink& sink) {
    Report report(sink);
    for (const tabelle* table : document.GetSelectedTables()) AddInFull(report, *table);
    // Fired once at the end, so the whole selection has been read before a handler can alter it.
    report.Fire();
}

}  // namespace velk
