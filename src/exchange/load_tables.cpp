// Loading tables and their parts.
#include <algorithm>
#include <utility>

#include "exchange/loader.h"
#include "model/numbering.h"
#include "text/strings.h"

namespace velk {
namespace {

// In an additive load this order asks for the next number; in any other load it is taken
// literally.
constexpr int kNextOrder = -1;
constexpr int kOrderStep = 10;

int NextOrder(const tabelle::Fields& fields) {
    if (fields.empty()) return kOrderStep;
    const int highest = (*std::ranges::max_element(fields, {}, &feld::order)).order;
    // With a highest order of 40 this asks for 50. The sum is made in 64 bits, since it could
    // overflow an int, and FittingNumber settles which number is used.
    return FittingNumber(std::int64_t{highest} + kOrderStep, fields, &feld::order);
}

// Leaves out what the caller decides: the names, which an additive load may alter, and the area
// number, which it does not take over.
void TakeOver(tabelle& table, const TableRecord& record) {
    table.label = record.label;
    table.description = record.description;
    table.replication = record.replication;
    table.hidden = record.hidden;
    table.frozen = record.frozen;
    table.validation = {record.validation, record.validationMessage};
    table.stringAttributes = {record.labelAttribute, record.validationAttribute};
    // The table keeps only a pointer to the registry's entry and does not own it.
    table.type = &TableTypeRegistry::Find(record.type);
}

// Name, data type, order and label are missing here because CreateField receives them.
void TakeOver(feld& field, const FieldRecord& record) {
    field.format = record.format;
    field.columnLabel = ReadUnknown(record.columnLabel);
    field.initial = ReadUnknown(record.initial);
    field.position = record.position;
    field.decimals = record.decimals;
    field.description = ReadUnknown(record.description);
    field.help = ReadUnknown(record.help);
    field.mandatory = record.mandatory;
    field.caseSensitive = record.caseSensitive;
    // A negative extent is read as none: -1 becomes 0.
    field.extent = std::max<int>(record.extent, 0);
}

void TakeOver(feld& field, const FieldDetailsRecord& record) {
    field.validation = {ReadUnknown(record.validation), ReadUnknown(record.validationMessage)};
    field.stringAttributes = {.label = ReadUnknown(record.labelAttribute),
                              .columnLabel = ReadUnknown(record.columnLabelAttribute),
                              .format = ReadUnknown(record.formatAttribute),
                              .initial = ReadUnknown(record.initialAttribute),
                              .help = ReadUnknown(record.helpAttribute),
                              .validationMessage = ReadUnknown(record.validationAttribute)};
    field.viewAs = ReadUnknown(record.viewAs);
    field.sqlWidth = record.sqlWidth;
    field.areaNumber = record.areaNumber;
    field.lobSize = record.lobSize;
    field.clobType = record.clobType;
    field.codePage = record.codePage;
    field.collation = record.collation;
    field.linkId = record.linkId;
}

// The link id and the status are set by SetERDindex, as neither is in the record.
void TakeOver(index& key, const IndexRecord& record) {
    key.description = ReadUnknown(record.description);
    key.primary = record.primary;
    key.active = record.active;
    key.unique = record.unique;
    key.word = record.word;
    key.abbreviated = record.abbreviated;
    key.areaNumber = record.areaNumber;
}

// The slot is left to the caller, because it counts only when the positions were stored.
void TakeOver(assoziation& end, const EndRecord& record, const EndRulesRecord& rules) {
    end.foreignKey = record.foreignKey;
    end.description = record.description;
    end.name = record.name;
    end.mandatory = record.mandatory;
    end.cardinality = record.cardinality;
    end.side = record.side;
    end.parent = rules.parent;
    end.deleteStatus = rules.deleteStatus;
    end.writeStatus = rules.writeStatus;
    end.changeParent = rules.changeParent;
    end.active = rules.active;
}

}  // namespace

void Loader::ApplyERDfile1(TableRecord record) {
    // The id is tested first, so a table that is already there neither uses up names from the host
    // nor clears the selection. The record is taken by value because Admit writes the final names
    // into it.
    if (document_.FindTable(record.id) || (additive_ && !Admit(record))) return;
    tabelle& table = document_.AddTable(record.name, record.dumpName, record.id, additive_);
    TakeOver(table, record);
    if (!additive_) table.areaNumber = record.areaNumber;
}

// Gives a table of an additive load its names. The tables added are to be the only selection.
bool Loader::Admit(TableRecord& record) {
    const auto name = host_.MakeUniqueName(record.name, NameKind::Table);
    // The dump name is requested only once the table name is granted. Otherwise the empty result
    // is passed on, so the single test below covers both refusals.
    const auto dumpName = name ? host_.MakeUniqueName(record.dumpName, NameKind::Dump) : name;
    if (!dumpName) return false;
    tablesRenamed_ |= *name != record.name || *dumpName != record.dumpName;
    record.name = *name;
    record.dumpName = *dumpName;
    // True for the first admitted table only. It stands after the refusals, so a load in which no
    // table is admitted keeps the user's selection.
    if (std::exchange(awaitsFirstTable_, false)) {
        document_.DeselectTables();
        document_.DeselectAssociations();
    }
    return true;
}

bool Loader::SetERDfile2(const PlacementRecord& record, const std::string& linkTableName) {
    tabelle* table = document_.FindTable(record.tableId);
    if (!table) return false;
    table->onGrid = record.onGrid;
    table->linkId = record.linkId;
    table->linkTableName = linkTableName;
    const int chosen = Place(*table, record);
    // Tables of an additive load keep the status they got when they were added, and the host is
    // not told of the replaced values here.
    if (additive_) return true;

    // A table counts as changed when a value had to be chosen for it, or when it was already
    // marked Changed. Any other status, New included, ends as Unchanged.
    const bool changed = chosen > 0 || table->status == Status::Changed;
    table->status = changed ? Status::Changed : Status::Unchanged;
    // One call for each replaced value: a table without width and height marks the document twice.
    for (int each = 0; each < chosen; ++each) host_.MarkModified();
    return true;
}

// Tells how many of width, height and position were not taken as given.
int Loader::Place(tabelle& table, const PlacementRecord& record) const {
    const auto isGiven = [](float length) {
        // The default length is a marker for "not given" and must be excluded besides the unusable
        // numbers.
        return length != PlacementRecord::kDefaultLength && IsUsable(length);
    };
    const bool hasWidth = isGiven(record.width);
    const bool hasHeight = isGiven(record.height);
    // A position needs both coordinates; with one of them unusable the table goes to the origin.
    const bool hasPosition = IsUsable(record.x) && IsUsable(record.y);
    const float defaultHeight =
        document_.tableView.ShowsFields() ? tabelle::kAllFields : tabelle::kHeaderOnly;
    table.size = {hasWidth ? record.width : tabelle::kDefaultSize.width,
                  hasHeight ? record.height : defaultHeight};

    // Without stored positions the coordinates are taken as scaled by the zoom and are divided by
    // it: at a factor of 1.5, an x of 300 becomes 200.
    const float perUnit = noStoredPositions_ ? document_.GetZoom().Factor() : 1;
    table.position = hasPosition ? PointF{record.x / perUnit, record.y / perUnit} : PointF{};
    // Adds up truth values. A missing width, a given height and no stored positions make 1 + 0 + 1
    // = 2, even if the coordinates themselves were usable.
    return !hasWidth + !hasHeight + (noStoredPositions_ || !hasPosition);
}

bool Loader::SetERDfiletrigger(const TableTriggerRecord& record) {
    tabelle* table = document_.FindTable(record.tableId);
    // The place of the name in this list is also the place of the trigger in the table. An unknown
    // name is refused before the index is formed.
    const auto event = std::ranges::find(kTableTriggerEvents, record.event);
    if (!table || event == kTableTriggerEvents.end()) return false;
    table->triggers.at(static_cast<std::size_t>(event - kTableTriggerEvents.begin())) =
        LoadedTrigger(record.trigger);
    return true;
}

Trigger Loader::LoadedTrigger(const TriggerRecord& record) const {
    return {record.code, record.file, record.checkCrc, record.overridable, LoadedStatus()};
}

bool Loader::SetERDfield1(const FieldRecord& record) {
    tabelle* table = document_.FindTable(record.tableId);
    // Follows the table pointer unchecked, so it may be called only after the null test that opens
    // the condition below.
    const auto taken = [&] { return table->FindField(record.id); };
    // The id is tested on both sides of the name check, because the host may load this very field
    // while it is being asked; a second one with the same id must not be created.
    if (!table || taken() || !AcceptsName(record.name) || taken()) return false;

    // The given order holds unless an additive load asks for the next one. For a table whose
    // highest order is 20, that request would be for 30.
    const bool numbered = !additive_ || record.order != kNextOrder;
    feld& field = table->CreateField(
        record.id, additive_ ? MakeUniqueFieldName(*table, record.name) : record.name,
        record.dataType, numbered ? record.order : NextOrder(table->GetFields()),
        ReadUnknown(record.label));
    TakeOver(field, record);
    return true;
}

// The container may load the very object that it is being asked about, so look again afterwards.
bool Loader::AcceptsName(const std::string& name) {
    // An ordinary load accepts any name and does not ask the host.
    return !additive_ || host_.RequestKeywordCheck(name, NameRule::Identifier);
}

std::string Loader::MakeUniqueFieldName(const tabelle& table, const std::string& name) {
    std::string candidate = name;
    // Tries the plain name first and then numbers from 0: if "Name" and "Name0" are taken, the
    // result is "Name1". The flag is set only when the plain name was taken.
    for (int number = 0; table.FindFieldByName(candidate); ++number) {
        candidate = name + std::to_string(number);
        fieldsRenamed_ = true;
    }
    return candidate;
}

bool Loader::SetERDfield2(const FieldDetailsRecord& record, const std::string& linkTableName) {
    feld* field = FindField(record.tableId, record.fieldId);
    if (!field) return false;
    TakeOver(*field, record);
    field->linkTableName = linkTableName;
    if (additive_) {
        // The field's own status is left alone here, and the table is marked instead, so that the
        // addition shows up as a change of the table.
        MarkChanged(field->GetTable().status);
    } else {
        field->status = Status::Unchanged;
    }
    return true;
}

bool Loader::SetERDfieldtrigger(const FieldTriggerRecord& record) {
    feld* field = FindField(record.tableId, record.fieldId);
    if (!field) return false;
    // Replaces the whole trigger, status included, so loading it twice keeps the later one.
    field->trigger = LoadedTrigger(record.trigger);
    return true;
}

// Gives null for an unknown table as well as for an unknown field, so callers need a single test.
feld* Loader::FindField(ElementId tableId, ElementId fieldId) const {
    const tabelle* table = document_.FindTable(tableId);
    return table ? table->FindField(fieldId) : nullptr;
}

bool Loader::SetERDindex(const IndexRecord& record, std::int32_t linkId,
                         const std::string& /*linkName*/) {
    tabelle* table = document_.FindTable(record.tableId);
    const auto taken = [&] { return table->FindIndex(record.id); };
    if (!table || taken() || !AcceptsName(record.name) || taken()) return false;

    index& key = table->CreateIndex(record.id, record.name);
    TakeOver(key, record);
    key.linkId = linkId;
    key.status = LoadedStatus();
    return true;
}

bool Loader::SetERDindexfield(const IndexEntryRecord& record, bool abbreviated) {
    feld* field = FindField(record.tableId, record.fieldId);
    // The index is sought in the field's own table, so an entry cannot join an index to a field of
    // another table.
    index* key = field ? field->GetTable().FindIndex(record.indexId) : nullptr;
    if (!key || key->fields.Contains(*field)) return false;
    // The flag can be switched on by any entry, but no entry switches it off again.
    key->abbreviated |= abbreviated;
    key->fields.Insert({field, record.position, record.ascending, LoadedStatus()});
    return true;
}

bool Loader::SetERDassociation(const EndRecord& record, const EndRulesRecord& rules) {
    tabelle* table = document_.FindTable(record.tableId);
    // Room has to be made before the end is added below, and a refusal leaves the table without
    // the new end.
    if (!table || !document_.MakeRoomForLoadedEnd(*table, record.id)) return false;

    assoziation& end = table->AddAssociation(record.id, record.partnerId);
    TakeOver(end, record, rules);
    // A slot means nothing without stored positions, so 0 is used in its place.
    end.slot = noStoredPositions_ ? 0 : record.slot;
    end.status = LoadedStatus();
    end.Attributes() = document_.NewAssociationAttributes();
    // Only the parent end's attributes are given its id as owner; those of the other end keep what
    // they were created with.
    if (rules.parent) end.Attributes().SetOwnerId(record.id);
    if (additive_) end.Select();
    return true;
}

// A field id that the table does not have makes the pair's value a constant.
bool Loader::SetERDassofield(const PairRecord& record) {
    const tabelle* table = document_.FindTable(record.tableId);
    assoziation* end = table ? table->FindAssociation(record.endId) : nullptr;
    if (!end) return false;

    FieldPair pair = {.order = record.order, .status = LoadedStatus()};
    // An empty operator leaves the default of FieldPair in place.
    if (!record.joinOperator.empty()) pair.joinOperator = record.joinOperator;
    if (feld* field = table->FindField(record.fieldId)) {
        // For a field the attribute id is stored on the field itself, so the last pair loaded for
        // that field decides it. A constant below has its own.
        field->attributeId = record.attributeId;
        pair.operand = field;
    } else {
        pair.operand.emplace<Value>(record.value).attributeId = record.attributeId;
    }
    // The pair is moved in once it is complete, and must not be used after this.
    end->InsertPair(std::move(pair));
    return true;
}

}  // namespace velk
