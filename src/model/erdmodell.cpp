/*
 * Creates, changes and retires the elements of a schema while keeping the drawing order, the
 * directory and the id counter in step with them. A new element is given an id if it has none, and
 * that id is recorded so that the counter will skip it later. Tables are also registered under
 * both of their names. An association arrives as a draft, whose content is spread over two paired
 * ends.
 */
#include "model/erdmodell.h"

#include <algorithm>
#include <cstdint>

namespace velk {
namespace {

// Runs once for each end with the same draft, so the end's own name and pairs are moved out, while
// the shared description is copied: moving it would leave the second end without one.
void TakeOver(assoziation& end, AssociationDraft& draft, std::size_t which) {
    AssociationDraft::End& own = draft.ends.at(which);
    end.name = std::move(own.name);
    end.mandatory = own.mandatory;
    end.cardinality = own.cardinality;
    end.pairs = std::move(own.pairs);
    end.parent = draft.parent == which;
    end.deleteStatus = draft.deleteStatus;
    end.writeStatus = draft.writeStatus;
    end.changeParent = draft.changeParent;
    end.active = draft.active;
    end.description = draft.description;
}

AssociationDraft::End DraftOfEnd(const assoziation& end) {
    return {end.name, end.mandatory, end.cardinality, end.pairs};
}

}  // namespace

AssociationDraft DraftOf(const assoziation& end) {
    return {.ends = {DraftOfEnd(end), DraftOfEnd(*end.GetPartner())},
            .parent = end.parent ? 0U : 1U,
            .deleteStatus = end.deleteStatus,
            .writeStatus = end.writeStatus,
            .changeParent = end.changeParent,
            .active = end.active,
            .description = end.description,
            .attributes = end.Attributes()};
}

// Both ends are marked without comparing, so a draft equal to the present state counts as a change
// too.
void ChangeAssociation(assoziation& end, AssociationDraft draft) {
    assoziation& partner = *end.GetPartner();
    TakeOver(end, draft, 0);
    TakeOver(partner, draft, 1);
    MarkChanged(end.status);
    MarkChanged(partner.status);
    end.Attributes() = std::move(draft.attributes);
    end.Attributes().SetOwnerId(end.GetId());
}

void erdmodell::Clear() {
    // The selection and the directory are emptied first, since they refer to elements that the
    // tables own.
    fieldSelection_.Clear();
    directory_ = {};
    tables_ = {};
    sequences_ = {};
    areas_ = {};
    udaDefinitions_ = {};
}

ElementId erdmodell::NewId() {
    if (const std::optional<ElementId> answer = host_.RequestNewID()) {
        TakeId(*answer);
        return *answer;
    }
    // Past the largest id the counter goes on with the negative ones.
    do {
        // Unsigned arithmetic lets the step past 2147483647 land on -2147483648 without signed
        // overflow. Ids in use are skipped: from 7, with 8 taken, the result is 9.
        idCounter_ = static_cast<std::int32_t>(static_cast<std::uint32_t>(idCounter_.value) + 1);
    } while (directory_.ids.contains(idCounter_.value));
    directory_.ids.insert(idCounter_.value);
    return idCounter_;
}

void erdmodell::TakeId(ElementId id) {
    directory_.ids.insert(id.value);
    idCounter_ = std::max(idCounter_, id);
}

tabelle& erdmodell::AddTable(std::string tableName, std::string dumpName, ElementId id,
                             bool selected) {
    // This comes before the depth is counted, because the container may add or reorder tables
    // while it answers.
    if (id == kNoId) id = NewId();
    // Above three unselected and two selected tables, a selected one goes in at depth 5; an
    // unselected one goes in at 3, just under the selection.
    tabelle& table = InsertTable(
        selected ? tables_.size() : CountUnselectedTables(),
        std::make_unique<tabelle>(id, *this, std::move(tableName), std::move(dumpName)));
    table.SetSelected(selected);
    TakeId(id);
    directory_.tables.Add(table);
    directory_.names.Add(table.GetName());
    directory_.dumpNames.Add(table.GetDumpName());
    return table;
}

tabelle& erdmodell::InsertTable(std::size_t depth, std::unique_ptr<tabelle> table) {
    tabelle& inserted = tables_.Insert(depth, std::move(table));
    RenumberTables(depth);
    return inserted;
}

void erdmodell::RenumberTables(std::size_t from) {
    for (std::size_t depth = from; depth < tables_.size(); ++depth) tables_[depth].depth_ = depth;
}

void erdmodell::RetireTable(std::unique_ptr<tabelle> table, Status status) {
    // All that still needs the table comes before Retire, which takes over its ownership.
    table->Dismantle();
    directory_.tables.Remove(*table);
    directory_.names.Remove(table->GetName());
    directory_.dumpNames.Remove(table->GetDumpName());
    tables_.Retire(std::move(table), Notice::IfKnown, status);
}

assoziation& erdmodell::CreateAssociation(tabelle& first, tabelle& second, AssociationDraft draft) {
    const ElementId firstId = NewId();
    const ElementId secondId = NewId();
    assoziation& one = first.AddAssociation(firstId, secondId);
    assoziation& other = second.AddAssociation(secondId, firstId);
    one.PairWith(other);
    TakeOver(one, draft, 0);
    TakeOver(other, draft, 1);

    one.Attributes() =
        draft.attributes.empty() ? NewAssociationAttributes() : std::move(draft.attributes);
    // The values are stored through the first end, but their owner is whichever end is the parent:
    // with draft.parent 1 that is secondId.
    one.Attributes().SetOwnerId(one.parent ? firstId : secondId);
    first.AttachFacingPartner(one);
    second.AttachFacingPartner(other);
    return one;
}

sequenz& erdmodell::AddSequence(sequenz sequence) {
    if (sequence.id == kNoId) sequence.id = NewId();
    if (!sequence.limitActive) sequence.limit = 0;
    TakeId(sequence.id);
    return sequences_.Prepend(std::make_unique<sequenz>(std::move(sequence)));
}

area& erdmodell::AddArea(area storage) {
    if (storage.id == kNoId) storage.id = NewId();
    TakeId(storage.id);
    return areas_.Prepend(std::make_unique<area>(std::move(storage)));
}

void erdmodell::DeleteArea(area& storage) {
    storage.extents = {};
    areas_.Remove(storage);
}

area* erdmodell::FindAreaByName(std::string_view areaName) const {
    return areas_.FindFirst([&](const area& storage) { return storage.name == areaName; });
}

area* erdmodell::FindAreaByNumber(int number) const {
    return areas_.FindFirst([&](const area& storage) { return storage.number == number; });
}

int erdmodell::GetDefaultAreaNumber() const {
    std::optional<int> smallest;
    for (const area& storage : areas_) {
        if (storage.type != AreaType::Data || storage.number <= kSchemaAreaNumber) continue;
        // The first match is compared with itself. Data areas 12 and 8, both above
        // kSchemaAreaNumber, give 12 and then 8.
        smallest = std::min(smallest.value_or(storage.number), storage.number);
    }
    return smallest.value_or(kSchemaAreaNumber);
}

void erdmodell::AddUdaDefinition(UDA definition) {
    if (const std::optional<UdaScope> scope = ScopeOfLevel(definition.level)) {
        udaDefinitions_.at(static_cast<std::size_t>(*scope)).InsertOrUpdate(std::move(definition));
    }
}

const UdaList& erdmodell::GetUdaDefinitions(UdaScope scope) const {
    return udaDefinitions_.at(static_cast<std::size_t>(scope));
}

UdaList erdmodell::NewAssociationAttributes() const {
    // A copy, so that the reset leaves the definitions alone. Its owner stays 0 until
    // CreateAssociation enters the parent end's id.
    UdaList values = GetUdaDefinitions(UdaScope::Reference);
    values.ResetToInitial();
    values.SetOwnerId(0);
    return values;
}

}  // namespace velk
