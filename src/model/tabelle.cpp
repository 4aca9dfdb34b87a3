/*
 * Keeps the fields, indexes and association ends of one table in step with the document that holds
 * it. Creating, renaming or removing a part updates the table's own list and the document's
 * directory together, and lookups of fields and ends by id go through that directory. Removal
 * first lets go of whatever else points to the part, such as keys, the selection or the directory,
 * and takes it from its list last. An association end lives in either ends_ or leftOut_, and
 * LeaveOut and TakeBack move it between the two. Changes that affect the room for fields or ends
 * mark the layout dirty.
 */
#include "model/tabelle.h"

#include <algorithm>
#include <compare>
#include <string_view>

#include "model/erdmodell.h"
#include "text/sprachen.h"
#include "text/strings.h"

namespace velk {
namespace {

// Two texts that differ only in case are equivalent here, so the comparison of fields goes on to
// its next criterion.
std::weak_ordering CompareIgnoreCase(std::string_view a, std::string_view b) {
    if (LessIgnoreCase(a, b)) return std::weak_ordering::less;
    if (LessIgnoreCase(b, a)) return std::weak_ordering::greater;
    return std::weak_ordering::equivalent;
}

// The rows stand in an order of the fields' own values alone, so that neither the order that they
// had before nor the order in which a load brings them decides a tie: the label, the name, the
// order number, each where the order looks at it, and last the id, which no two fields share.
std::weak_ordering CompareFields(FieldOrder order, const feld& a, const feld& b) {
    std::weak_ordering by = std::weak_ordering::equivalent;
    if (order == FieldOrder::ByLabel) by = CompareIgnoreCase(a.label, b.label);
    // Sorted by name, "Id" with order number 2 and "ID" with 1 tie here, and the order number then
    // puts "ID" first. ByOrderNumber skips both texts.
    if (by == 0 && order != FieldOrder::ByOrderNumber) by = CompareIgnoreCase(a.name, b.name);
    if (by == 0) by = a.order <=> b.order;
    if (by == 0) by = a.GetId() <=> b.GetId();
    return by;
}

// For an order other than these three the predicate is false for every pair, so all fields count
// as equal.
auto FieldLess(FieldOrder order) {
    const bool sorts = order == FieldOrder::ByOrderNumber || order == FieldOrder::ByName ||
                       order == FieldOrder::ByLabel;
    return [order, sorts](const feld& a, const feld& b) {
        return sorts && CompareFields(order, a, b) < 0;
    };
}

bool IndexLess(const index& a, const index& b) {
    return LessIgnoreCase(a.name, b.name);
}

bool IsPending(Status status) {
    return status != Status::Unchanged;
}

bool HasChanges(const Trigger& trigger) {
    return IsPending(trigger.status);
}

bool HasChanges(const feld& field) {
    return IsPending(field.status) || HasChanges(field.trigger) || field.attributes.HasChanges();
}

bool HasChanges(const index& key) {
    return IsPending(key.status) || key.fields.HasChanges();
}

// The partner counts, since it leaves the diagram together with this end.
bool HasChanges(const assoziation& end) {
    return IsPending(end.status) || (end.GetPartner() && IsPending(end.GetPartner()->status));
}

// A deleted item counts even when all the remaining ones are unchanged. The overloads for the item
// types must stand above this template, since argument-dependent lookup does not reach into the
// unnamed namespace.
template <typename T, ReportOrder order>
bool HasChanges(const TrackedList<T, order>& list) {
    return !list.Deleted().empty() ||
           list.FindFirst([](const T& item) { return HasChanges(item); });
}

}  // namespace

tabelle::tabelle(ElementId id, erdmodell& document, std::string name, std::string dumpName)
    : type(&TableTypeRegistry::FindByNumber(document.logical ? TableKind::TempTable
                                                             : TableKind::Table)),
      areaNumber(document.GetDefaultAreaNumber()),
      attributes(document.GetUdaDefinitions(UdaScope::File).InitialValues(id)),
      id_(id),
      document_(document),
      name_(std::move(name)),
      dumpName_(std::move(dumpName)),
      fieldOrder_(document.fieldOrder) {
    triggers.fill({.checkCrc = true});
}

void tabelle::SetName(std::string name) {
    // The directory needs the old name to find what it replaces, so it goes first, while name_
    // still holds it and before the new name is moved away.
    document_.directory_.names.Replace(name_, name);
    name_ = std::move(name);
}

void tabelle::SetDumpName(std::string dumpName) {
    document_.directory_.dumpNames.Replace(dumpName_, dumpName);
    dumpName_ = std::move(dumpName);
}

// A change anywhere below the table counts, down to a field's trigger or the partner of an end.
// Ends in leftOut_ are not looked at.
bool tabelle::HasUnreportedChanges() const {
    const auto changed = [](const Trigger& trigger) { return HasChanges(trigger); };
    return IsPending(status) || attributes.HasChanges() || std::ranges::any_of(triggers, changed) ||
           HasChanges(fields_) || HasChanges(indexes_) || HasChanges(ends_);
}

void tabelle::ForgetDeleted() {
    fields_.ForgetDeleted();
    indexes_.ForgetDeleted();
    ends_.ForgetDeleted();
}

// The container hears of a deleted table, but nothing of its parts.
void tabelle::Dismantle() {
    while (!ends_.empty()) RemoveAssociation(ends_.back(), Notice::Never);
    // The ends in ends_ are gone by now, so fields can go without the check in RemoveField.
    // Directory and selection drop their entries before the lists are cleared, or they would refer
    // to parts that no longer exist.
    for (const assoziation& end : leftOut_) document_.directory_.leftOut.Remove(end);
    leftOut_.Clear();
    DeselectFields();
    for (feld& field : fields_) document_.directory_.fields.Remove(field);
    indexes_.Clear();
    fields_.Clear();
    ForgetDeleted();
}

feld* tabelle::FindField(ElementId id) const {
    return document_.directory_.fields.FindIn(*this, id);
}

// If several names differ only in case, the first in the present row order is found.
feld* tabelle::FindFieldByName(std::string_view name) const {
    return fields_.FindFirst([&](const feld& field) { return EqualsIgnoreCase(field.name, name); });
}

feld& tabelle::CreateField(ElementId id, std::string name, std::string dataType, int order,
                           std::string fieldLabel) {
    // Label, name and order number must be set before InsertSorted, which finds the row's place by
    // them.
    auto created = std::make_unique<feld>(id, std::move(name), *this);
    created->dataType = std::move(dataType);
    created->order = order;
    created->label = std::move(fieldLabel);
    created->attributes = document_.GetUdaDefinitions(UdaScope::Field).InitialValues(id);

    feld& field = fields_.InsertSorted(std::move(created), FieldLess(fieldOrder_));
    document_.TakeId(id);
    document_.directory_.fields.Add(field);
    SetLayoutDirty();
    return field;
}

// Returns false and changes nothing while an association uses the field. An index does not prevent
// removal: the field is taken out of its keys. The selection holds plain pointers, so the field
// must leave it before it leaves fields_.
bool tabelle::RemoveField(feld& field) {
    if (IsFieldReferenced(field)) return false;
    for (index& key : indexes_) key.fields.Remove(field);
    document_.GetFieldSelection().Remove(field);
    document_.directory_.fields.Remove(field);
    fields_.Remove(field);
    return true;
}

void tabelle::SetFieldOrder(FieldOrder order) {
    fieldOrder_ = order;
    SortFields();
}

void tabelle::SortFields() {
    fields_.Sort(FieldLess(fieldOrder_));
}

// The highest level that any index gives the field, or None without one; this relies on KeyLevel's
// values ascending in rank.
KeyLevel tabelle::GetKeyLevel(const feld& field) const {
    KeyLevel level = KeyLevel::None;
    for (const index& key : indexes_) level = std::max(level, key.GetIndexLevel(field));
    return level;
}

// An association that leaves the view still uses its fields.
bool tabelle::IsFieldReferenced(const feld& field) const {
    const auto uses = [&](const assoziation& end) { return end.UsesField(field); };
    return std::ranges::any_of(ends_, uses) || std::ranges::any_of(leftOut_, uses);
}

// Both prefixes are four characters long, so the names line up in a fixed-width font.
std::string tabelle::GetFieldListText(const feld& field) const {
    return (IsFieldIndexed(field) ? "(i) " : "    ") + field.name;
}

bool tabelle::HasSelectedFields() const {
    return std::ranges::any_of(fields_, &feld::IsSelected);
}

void tabelle::DeselectFields() {
    for (feld& field : fields_) document_.GetFieldSelection().Remove(field);
}

// Stricter than RemoveField, this also keeps fields that are in an index. The loop runs over a
// snapshot because RemoveField changes fields_. A kept field is listed with its reasons: NR, both
// indexed and referenced, appears as "NR (ir)".
void tabelle::DeleteSelectedFields() {
    std::string kept;
    for (feld* field : fields_.Snapshot()) {
        if (!field->IsSelected()) continue;
        const bool indexed = IsFieldIndexed(*field);
        if (!indexed && RemoveField(*field)) continue;
        const std::string why =
            std::string(indexed ? "i" : "") + (IsFieldReferenced(*field) ? "r" : "");
        AppendToList(kept, field->name + " (" + why + ")", ", ");
    }
    DeselectFields();
    if (kept.empty()) return;

    // Entry 0 is passed on its own; entries 1 to 3 frame the table's name and the list of kept
    // fields.
    const auto piece = [&](int entry) {
        return document_.host_.GetLanguage().GetText(Message::FieldsKept, entry);
    };
    document_.host_.ShowNotice(piece(0),
                               piece(1) + name_ + "\n" + piece(2) + kept + "\n" + piece(3));
}

index* tabelle::FindIndex(ElementId id) const {
    return indexes_.FindFirst([&](const index& key) { return key.GetId() == id; });
}

index& tabelle::CreateIndex(ElementId id, std::string name) {
    index& created = indexes_.Prepend(std::make_unique<index>(id, std::move(name)));
    document_.TakeId(id);
    SortIndexes();
    return created;
}

void tabelle::RemoveIndex(index& removed, Notice notice) {
    // The index gives up its fields first, so it refers to none of them when the list removes it.
    removed.fields = {};
    indexes_.Remove(removed, notice);
}

void tabelle::SortIndexes() {
    indexes_.Sort(IndexLess);
}

assoziation* tabelle::FindAssociation(ElementId id) const {
    return document_.directory_.ends.FindIn(*this, id);
}

assoziation& tabelle::AddAssociation(ElementId id, ElementId partnerId) {
    assoziation& end = ends_.Prepend(std::make_unique<assoziation>(id, partnerId, *this));
    document_.TakeId(id);
    // The partner may be left outside a view, but the container still holds its id.
    if (partnerId != kNoId) document_.directory_.ids.insert(partnerId.value);
    document_.directory_.ends.Add(end);
    // A box whose height the view computes makes room for the slot that the end will take.
    SetLayoutDirty();
    return end;
}

void tabelle::RemoveAssociation(assoziation& end, Notice notice) {
    // The partner goes first, while this end still leads to it; RemoveEnd undoes the pairing. If a
    // line joins the table to itself, both ends leave ends_, so a caller must not hold an iterator
    // across the call. Dismantle asks for the last end anew each time.
    if (end.HasOtherEnd()) end.GetPartner()->GetTable().RemoveEnd(*end.GetPartner(), notice);
    RemoveEnd(end, notice);
}

void tabelle::RemoveEnd(assoziation& end, Notice notice) {
    end.Unpair();
    end.pairs.clear();
    document_.directory_.ends.Remove(end);
    ends_.Remove(end, notice);
    // A box whose height the view computes gives back the room that the end's slot took.
    SetLayoutDirty();
}

// The end changes lists without being destroyed or passing through Remove. FindAssociation no
// longer finds it, but its fields still count as referenced. Selection and collapsedCount are
// reset, and TakeBack does not restore them.
void tabelle::LeaveOut(assoziation& end) {
    end.Deselect();
    end.collapsedCount = 0;
    document_.directory_.ends.Remove(end);
    document_.directory_.leftOut.Add(leftOut_.Append(ends_.Extract(end)));
    SetLayoutDirty();
}

assoziation& tabelle::TakeBack(const assoziation& end, std::size_t at) {
    document_.directory_.leftOut.Remove(end);
    // The list may have become shorter in the meantime: with three ends left, a position of 5
    // becomes 3, which appends the end.
    assoziation& back = ends_.Insert(std::min(at, ends_.size()), leftOut_.Extract(end));
    document_.directory_.ends.Add(back);
    SetLayoutDirty();
    return back;
}

}  // namespace velk
