// The records that tell the container what an element is like now.
#pragma once

#include "exchange/records.h"
#include "model/erdmodell.h"

namespace velk {

GeneralRecord Describe(const erdmodell& document, bool grid);
TableRecord Describe(const tabelle& table);
PlacementRecord DescribePlacement(const tabelle& table);
TriggerRecord Describe(const Trigger& trigger);
FieldRecord Describe(const feld& field);
FieldDetailsRecord DescribeDetails(const feld& field);
IndexRecord Describe(const tabelle& table, const index& key);
IndexEntryRecord Describe(const tabelle& table, const index& key, const IndexEntry& entry);
IndexEntryRecord Describe(const tabelle& table, const index& key, const RemovedIndexEntry& entry);
EndRecord Describe(const assoziation& end);
EndRulesRecord DescribeRules(const assoziation& end);
// The value is the text of a constant, and empty for a field.
PairRecord Describe(const assoziation& end, const FieldPair& pair);
SequenceRecord Describe(const sequenz& sequence);
AreaRecord Describe(const area& storage);
ExtentRecord Describe(const area& storage, const areaextent& extent);
UdaRecord Describe(const UDA& attribute);

// A number that the events have only 16 bits for.
constexpr std::int16_t Short(std::int64_t number) {
    return static_cast<std::int16_t>(number);
}

}  // namespace velk
