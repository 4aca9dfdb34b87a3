/*
 * Turns elements of the model into flat records for the events, without changing the model.
 * Relations become ids, so a receiver can look an element up again without holding a pointer to
 * it. Statuses are left out, since the caller passes them beside the record. Numbers that go
 * through Short lose their upper bits without a warning, while ids, coordinates and sizes in float
 * are passed on unconverted.
 */
#include "exchange/describe.h"

#include <string>

namespace velk {

// The grid setting is not read from the document, so the caller has to supply it.
GeneralRecord Describe(const erdmodell& document, bool grid) {
    // Short keeps the low 16 bits: 32767 stays as it is, but 70000 would arrive as 4464.
    return {.name = document.name,
            .version = document.version,
            .originX = document.origin.x,
            .originY = document.origin.y,
            .zoom = Short(document.GetZoom().level),
            .printScale = Short(document.printScale),
            .tableView = Short(document.tableView.GetCode()),
            .associationView = document.associationView,
            .secondAssociationView = Short(document.secondAssociationView),
            .gridSize = Short(document.gridSize),
            .grid = grid,
            .viewName = document.viewName,
            .logical = document.logical,
            .printOrientation = document.printOrientation};
}

// The type travels by its name, and loading finds the type again in the registry by that name. The
// pointer is followed unchecked, so a table must have its type before it is described.
TableRecord Describe(const tabelle& table) {
    return {.id = table.GetId().value,
            .name = table.GetName(),
            .dumpName = table.GetDumpName(),
            .label = table.label,
            .description = table.description,
            .replication = table.replication,
            .hidden = table.hidden,
            .frozen = table.frozen,
            .validation = table.validation.expression,
            .validationMessage = table.validation.message,
            .labelAttribute = table.stringAttributes.label,
            .validationAttribute = table.stringAttributes.validationMessage,
            .areaNumber = Short(table.areaNumber),
            .type = std::string(table.type->name)};
}

// Has a name of its own because overloads cannot differ in the return type alone, and Describe
// already takes a table. The same holds for DescribeDetails and DescribeRules.
PlacementRecord DescribePlacement(const tabelle& table) {
    return {.tableId = table.GetId().value,
            .x = table.position.x,
            .y = table.position.y,
            .width = table.size.width,
            .height = table.size.height,
            .onGrid = table.onGrid,
            .linkId = table.linkId.value};
}

TriggerRecord Describe(const Trigger& trigger) {
    // Filled by position, so the order here must follow the members of TriggerRecord. The two
    // flags at the end could be swapped without a compile error.
    return {trigger.code, trigger.file, trigger.checkCrc, trigger.overridable};
}

// Asks the field for its table, so even a deleted field must still know the table it came from
// when it is reported.
FieldRecord Describe(const feld& field) {
    return {.tableId = field.GetTable().GetId().value,
            .id = field.GetId().value,
            .name = field.name,
            .dataType = field.dataType,
            .format = field.format,
            .label = field.label,
            .columnLabel = field.columnLabel,
            .initial = field.initial,
            .order = Short(field.order),
            .position = Short(field.position),
            .decimals = Short(field.decimals),
            .description = field.description,
            .help = field.help,
            .mandatory = field.mandatory,
            .caseSensitive = field.caseSensitive,
            .extent = Short(field.extent)};
}

// Repeats both ids, because this record arrives in a separate event and the receiver needs them to
// find the field again.
FieldDetailsRecord DescribeDetails(const feld& field) {
    return {.tableId = field.GetTable().GetId().value,
            .fieldId = field.GetId().value,
            .validation = field.validation.expression,
            .validationMessage = field.validation.message,
            .labelAttribute = field.stringAttributes.label,
            .columnLabelAttribute = field.stringAttributes.columnLabel,
            .formatAttribute = field.stringAttributes.format,
            .initialAttribute = field.stringAttributes.initial,
            .helpAttribute = field.stringAttributes.help,
            .validationAttribute = field.stringAttributes.validationMessage,
            .viewAs = field.viewAs,
            .sqlWidth = field.sqlWidth,
            .areaNumber = Short(field.areaNumber),
            .lobSize = field.lobSize,
            .clobType = Short(field.clobType),
            .codePage = field.codePage,
            .collation = field.collation,
            .linkId = field.linkId.value};
}

// The table is a parameter because its id is taken from there and not from the index. The link id
// of the index is not in the record; the report passes it as a separate argument.
IndexRecord Describe(const tabelle& table, const index& key) {
    return {.tableId = table.GetId().value,
            .id = key.GetId().value,
            .name = key.name,
            .description = key.description,
            .primary = key.primary,
            .active = key.active,
            .unique = key.unique,
            .word = key.word,
            .abbreviated = key.abbreviated,
            .areaNumber = Short(key.areaNumber)};
}

// The entry must have its field, whose id is read through the pointer without a check.
IndexEntryRecord Describe(const tabelle& table, const index& key, const IndexEntry& entry) {
    return {table.GetId().value, key.GetId().value, entry.field->GetId().value,
            Short(entry.position), entry.ascending};
}

// A removed entry carries the id of its field instead of a pointer, so it can be described when
// the field itself is gone.
IndexEntryRecord Describe(const tabelle& table, const index& key, const RemovedIndexEntry& entry) {
    return {table.GetId().value, key.GetId().value, entry.fieldId.value, Short(entry.position),
            entry.ascending};
}

// The partner is given by the link id that the end stores, so the partner itself is not looked up
// and need not be there.
EndRecord Describe(const assoziation& end) {
    return {.tableId = end.GetTable().GetId().value,
            .id = end.GetId().value,
            .partnerId = end.GetLinkId().value,
            .foreignKey = end.foreignKey,
            .description = end.description,
            .name = end.name,
            .mandatory = end.mandatory,
            .cardinality = Short(end.cardinality),
            .side = end.side,
            .slot = Short(end.slot)};
}

// Has no ids, and therefore makes sense only next to the EndRecord of the same end.
EndRulesRecord DescribeRules(const assoziation& end) {
    return {.parent = end.parent,
            .deleteStatus = Short(end.deleteStatus),
            .writeStatus = Short(end.writeStatus),
            .changeParent = end.changeParent,
            .active = end.active};
}

PairRecord Describe(const assoziation& end, const FieldPair& pair) {
    // Fields and constants are both read through this interface, so the ids need no distinction.
    // Only the text does: a constant "EUR" arrives as "EUR", a field as an empty value with its
    // id.
    const IFieldValue& value = pair.GetValue();
    return {.attributeId = value.attributeId,
            .tableId = end.GetTable().GetId().value,
            .endId = end.GetId().value,
            .fieldId = value.GetId().value,
            .order = Short(pair.order),
            .joinOperator = pair.joinOperator,
            .value = pair.GetField() ? "" : value.name};
}

// The initial value, the increment and the limit go out as text and so escape the 16 bits: a limit
// of 100000 arrives as "100000", where Short would make it -31072.
SequenceRecord Describe(const sequenz& sequence) {
    return {.id = sequence.id.value,
            .name = sequence.name,
            .number = Short(sequence.number),
            .initial = std::to_string(sequence.initial),
            .increment = std::to_string(sequence.increment),
            .limit = std::to_string(sequence.limit),
            .limitActive = sequence.limitActive,
            .cycle = sequence.cycle};
}

AreaRecord Describe(const area& storage) {
    return {.id = storage.id.value,
            .name = storage.name,
            .number = Short(storage.number),
            .type = storage.type,
            .blockSize = Short(storage.blockSize),
            .clusterSize = Short(storage.clusterSize)};
}

ExtentRecord Describe(const area& storage, const areaextent& extent) {
    // Filled by position. Of the numbers only the type is narrowed; the extent's number and size
    // go out as they are.
    return {storage.id.value, extent.number, Short(extent.type), extent.size, extent.path};
}

// The owner is known by its id alone, so the level has to go along with it.
UdaRecord Describe(const UDA& attribute) {
    return {attribute.level, attribute.owner.value, attribute.name, attribute.value};
}

}  // namespace velk
