/*
 * Keeps a copy of the schema as text, built from events alone, and compares it with the document.
 * Learn and CheckAgainst both turn a document into the same events and send them through the same
 * handlers, so the two sides are written alike and can be compared as strings. Events without a
 * status are held back as text until one with a status stores the whole under its path. A status
 * that does not fit is remembered as a complaint, which CheckAgainst raises first.
 */
#include "exchange/mirror.h"

#include <algorithm>
#include <sstream>
#include <utility>

#include "exchange/describe.h"
#include "exchange/invariants.h"
#include "win/record.h"

namespace velk::test {
namespace {

// Takes the records apart into their members and ends each with a bar, so that "ab", "c" and "a",
// "bc" give different texts. Enums are written as numbers.
std::string Text(const auto&... records) {
    std::ostringstream text;
    const auto write = [&]<typename Value>(const Value& value) {
        if constexpr (std::is_enum_v<Value>) {
            text << static_cast<int>(value) << '|';
        } else {
            text << value << '|';
        }
    };
    std::apply([&](const auto&... each) { (write(each), ...); }, Flatten(records...));
    return text.str();
}

// The slash at the end closes the step. Without it "table 1" would also be a prefix of "table 12",
// and deleting one would delete the other.
std::string Step(const std::string& kind, std::int32_t id) {
    return kind + ' ' + std::to_string(id) + '/';
}

std::string InTable(std::int32_t tableId, const std::string& kind, std::int32_t id) {
    return Step("table", tableId) + Step(kind, id);
}

void ForEachAttribute(const erdmodell& document, const auto& visit) {
    for (const tabelle& table : document.GetTables()) {
        std::ranges::for_each(table.attributes, visit);
        for (const feld& field : table.GetFields()) std::ranges::for_each(field.attributes, visit);
        for (const assoziation& end : table.GetEnds()) {
            std::ranges::for_each(end.Attributes(), visit);
        }
    }
}

}  // namespace

// Builds a second mirror and moves it over this one, so that old objects, held text and complaints
// are gone. The event count is replaced by that of the copying, not by zero.
void Mirror::Learn(const erdmodell& document) {
    Mirror known;
    known.Copy(document, false);
    ForEachAttribute(document, [&](const UDA& attribute) {
        // A value that has changed but is not yet reported stays unknown. CheckAgainst then
        // expects the initial value until the event comes.
        if (attribute.status == Status::Unchanged) known.FireSetDBUDA(Describe(attribute), {});
    });
    // Handed over last, so that the copying above does not call the container back.
    known.meanwhile = std::move(meanwhile);
    *this = std::move(known);
}

void Mirror::CheckAgainst(const erdmodell& document) const {
    // Comes first because an event with the wrong status is often the cause of the differences
    // found below.
    Require(complaint_.empty(), complaint_);
    Mirror model;
    model.Copy(document, true);
    // An end that is collapsed on either side is left out of both, or it would show up as missing
    // from one of them.
    const auto compared = [&](Texts texts) {
        std::erase_if(texts, [&](const auto& each) {
            return collapsed_.contains(each.first) || model.collapsed_.contains(each.first);
        });
        return texts;
    };
    const Texts mirrored = compared(objects_);
    const Texts modelled = compared(model.objects_);
    // Both maps are sorted by path, so the first mismatch is the first object that differs. If one
    // map is a prefix of the other, its iterator is at the end, which is shown as "nothing".
    const auto [ours, theirs] = std::ranges::mismatch(mirrored, modelled);
    const auto show = [](const Texts& all, Texts::const_iterator at) {
        return at == all.end() ? "nothing" : at->first + ' ' + at->second;
    };
    Require(mirrored == modelled, "the mirror has " + show(mirrored, ours) +
                                      " where the model has " + show(modelled, theirs));
    ForEachAttribute(document, [&](const UDA& attribute) {
        // Only attributes that the document still has are looked up, so values left behind by
        // deleted owners do no harm.
        const auto known = values_.find({attribute.owner.value, attribute.name});
        Require(attribute.value == (known == values_.end() ? attribute.initial : known->second),
                "the mirror has the attribute values of " + attribute.owner.Format());
    });
}

// Everything is sent with the status New, which fits because the copy starts empty. Without
// withNew, objects that the container has not heard of are passed over.
void Mirror::Copy(const erdmodell& document, bool withNew) {
    const auto wanted = [=](Status status) { return withNew || status != Status::New; };
    for (const tabelle& table : document.GetTables()) Copy(table, wanted);
    for (const sequenz& each : document.GetSequences()) {
        if (wanted(each.status)) FireSetDBsequence(Describe(each), Status::New);
    }
    for (const area& storage : document.GetAreas()) {
        if (wanted(storage.status)) FireSetDBArea(Describe(storage), Status::New);
        for (const areaextent& extent : storage.extents) {
            if (wanted(extent.status)) FireSetDBAreaExtent(Describe(storage, extent), Status::New);
        }
    }
}

// The order within an object matters: the table record before its placement, the field before its
// details and the pairs before their end, because the first of each is only held until the second
// stores it.
void Mirror::Copy(const tabelle& table, const std::function<bool(Status)>& wanted) {
    const std::int32_t id = table.GetId().value;
    if (wanted(table.status)) {
        FireSetDBfile1(Describe(table));
        FireSetDBfile2(DescribePlacement(table), Status::New);
    }
    // The event's name is found by position, so the triggers must stand in the order of
    // kTableTriggerEvents.
    for (std::size_t at = 0; const Trigger& trigger : table.triggers) {
        FireSetDBfiletrigger({id, std::string(kTableTriggerEvents[at++]), Describe(trigger)}, {});
    }
    for (const feld& field : table.GetFields()) {
        if (!wanted(field.status)) continue;
        FireSetDBfieldtrigger({id, field.GetId().value, Describe(field.trigger)}, {});
        FireSetDBfield1(Describe(field));
        FireSetDBfield2(DescribeDetails(field), Status::New);
    }
    for (const index& key : table.GetIndexes()) {
        if (!wanted(key.status)) continue;
        for (const IndexEntry& entry : key.fields.entries) {
            if (wanted(entry.status)) FireSetDBindexfield(Describe(table, key, entry), Status::New);
        }
        FireSetDBindex(Describe(table, key), Short(key.linkId.value), Status::New);
    }
    for (const assoziation& end : table.GetEnds()) {
        // Noted before the status is looked at, so that a new collapsed end is left out of the
        // comparison too.
        if (end.IsCollapsed()) collapsed_.insert(InTable(id, "end", end.GetId().value));
        if (!wanted(end.status)) continue;
        for (const FieldPair& pair : end.pairs) FireSetDBassofield(Describe(end, pair), {});
        FireSetDBassociation(Describe(end), Status::New, DescribeRules(end));
    }
}

void Mirror::FireSetDBfile1(const TableRecord& record) {
    Hold(Text(record));
}

void Mirror::FireSetDBfile2(const PlacementRecord& record, Status status) {
    const std::string path = Step("table", record.tableId);
    // Deleting by path reaches only what lies under this table. The other ends of its associations
    // lie under other tables and have to be dropped separately.
    if (status == Status::Deleted || status == Status::Removed) DropPartnersOf(path);
    Store(path, Text(record.x, record.y, record.onGrid, record.linkId), status);
}

void Mirror::FireSetDBfiletrigger(const TableTriggerRecord& record, Status) {
    StoreTrigger(Step("table", record.tableId) + record.event, record.trigger);
}

void Mirror::FireSetDBfield1(const FieldRecord& record) {
    Hold(Text(record));
}

void Mirror::FireSetDBfield2(const FieldDetailsRecord& record, Status status) {
    Store(InTable(record.tableId, "field", record.fieldId), Text(record), status);
}

void Mirror::FireSetDBfieldtrigger(const FieldTriggerRecord& record, Status) {
    StoreTrigger(InTable(record.tableId, "field", record.fieldId) + "trigger", record.trigger);
}

void Mirror::FireSetDBindex(const IndexRecord& record, std::int16_t linkId, Status status) {
    Store(InTable(record.tableId, "index", record.id), Text(record, linkId), status);
}

void Mirror::FireSetDBindexfield(const IndexEntryRecord& record, Status status) {
    Store(InTable(record.tableId, "index", record.indexId) + Step("field", record.fieldId),
          Text(record), status);
}

void Mirror::FireSetDBassociation(const EndRecord& record, Status status,
                                  const EndRulesRecord& rules) {
    // The pairs held for this end are thrown away, or they would be put in front of the next
    // object's text. The event is not counted either.
    if (record.partnerId < 0) return held_.clear();
    const std::string path = InTable(record.tableId, "end", record.id);
    // The event does not name the partner's table, so the partner is kept as the ending of a path:
    // "/end 32/" finds "table 2/end 32/" under whichever table it is.
    partners_[path] = Step("/end", record.partnerId);
    Store(path, Text(record, rules), status);
}

void Mirror::FireSetDBassofield(const PairRecord& record, Status) {
    Hold(Text(record.fieldId, record.order, record.joinOperator, record.value));
}

void Mirror::FireSetDBsequence(const SequenceRecord& record, Status status) {
    Store(Step("sequence", record.id), Text(record), status);
}

void Mirror::FireSetDBArea(const AreaRecord& record, Status status) {
    Store(Step("area", record.id), Text(record), status);
}

void Mirror::FireSetDBAreaExtent(const ExtentRecord& record, Status status) {
    Store(Step("area", record.areaId) + Step("extent", record.number), Text(record), status);
}

void Mirror::FireSetDBUDA(const UdaRecord& record, Status) {
    values_[{record.ownerId, record.name}] = record.value;
    Handled();
}

void Mirror::Hold(const std::string& text) {
    held_ += text;
    Handled();
}

// Held text is taken even for a deletion, so that none is left for the next object. Deleting a
// path also removes what lies below it, such as the entries of an index. Otherwise the path must
// be new exactly when the status is New: New for a known path, or Changed for an unknown one,
// leaves a complaint.
void Mirror::Store(const std::string& path, const std::string& text, Status status) {
    const std::string whole = std::exchange(held_, {}) + text;
    if (status == Status::Deleted || status == Status::Removed) {
        std::erase_if(objects_, [&](const auto& each) { return each.first.starts_with(path); });
    } else if (objects_.insert_or_assign(path, whole).second != (status == Status::New)) {
        complaint_ = "the status " + Text(status) + " fits " + path;
    }
    Handled();
}

// A trigger without a file counts as no trigger, so it has no entry on either side. Held text is
// not touched, which lets a trigger event come between others.
void Mirror::StoreTrigger(const std::string& path, const TriggerRecord& trigger) {
    objects_[path] = Text(trigger);
    if (trigger.file.empty()) objects_.erase(path);
    Handled();
}

// Nothing is reported for the associations of a table that goes.
void Mirror::DropPartnersOf(const std::string& tablePath) {
    for (const auto& end : partners_) {
        if (!end.first.starts_with(tablePath)) continue;
        std::erase_if(objects_, [&](const auto& each) { return each.first.ends_with(end.second); });
    }
}

// The callback runs last, when the mirror has taken in the event, so it may look at the mirror or
// change the document.
void Mirror::Handled() {
    ++events;
    meanwhile();
}

}  // namespace velk::test
