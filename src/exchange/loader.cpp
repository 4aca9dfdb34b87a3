// The beginning and the end of a load, and what belongs to no table.
#include "exchange/loader.h"

#include <string_view>
#include <utility>

#include "text/strings.h"

namespace velk {
namespace {

// A level outside the two bounds becomes kNormalZoom, not the nearer bound; the bounds themselves
// pass. The print scale goes through the same test.
int ZoomOrNormal(int level) {
    return level >= kSmallestZoom && level <= kLargestZoom ? level : kNormalZoom;
}

// Finds the word anywhere in the text, in lower case only. "landscape" is tried first, so it wins
// in a text that holds both; a text with neither gives an empty orientation.
std::string OrientationIn(std::string_view text) {
    for (const char* orientation : {"landscape", "portrait"}) {
        if (text.find(orientation) != std::string_view::npos) return orientation;
    }
    return {};
}

}  // namespace

void Loader::SetERD(LoadMode mode) {
    if (mode == LoadMode::Fresh) document_.Clear();
    if (mode != LoadMode::Additive) return;
    // additive_ stays set until FinishAdditiveLoad clears it, and the steps in between choose
    // their status by it. Resetting the rename flags keeps a warning from being shown again for an
    // earlier load.
    additive_ = awaitsFirstTable_ = true;
    noStoredPositions_ = tablesRenamed_ = fieldsRenamed_ = false;
}

void Loader::SetERDgeneral(const GeneralRecord& record) {
    // Both coordinates must equal the marker. (10000, 10000) sets the flag, while (10000, 250) is
    // an ordinary origin. FinishLoad needs the flag later, long after this record is gone.
    noStoredPositions_ = record.originX == GeneralRecord::kNoStoredPositions &&
                         record.originY == GeneralRecord::kNoStoredPositions;
    // One unusable coordinate discards both, so the origin never mixes a loaded value with a
    // default one.
    const bool hasOrigin =
        !noStoredPositions_ && IsUsable(record.originX) && IsUsable(record.originY);
    document_.origin = hasOrigin ? PointF{record.originX, record.originY} : PointF{};
    document_.name = record.name;
    document_.version = record.version;
    document_.SetZoom(ZoomOrNormal(record.zoom));
    document_.printScale = ZoomOrNormal(record.printScale);
    document_.tableView.SetCode(record.tableView);
    document_.associationView = record.associationView;
    document_.secondAssociationView = record.secondAssociationView;
    document_.gridSize = record.gridSize;
    document_.viewName = record.viewName;
    document_.logical = record.logical;
    document_.printOrientation = OrientationIn(record.printOrientation);
}

// The id for an object to be created, unless its place is taken: before the container is asked for
// one, or while it answers.
std::optional<ElementId> Loader::ClaimId(ElementId given, const auto& taken) {
    if (taken()) return std::nullopt;
    if (given != kNoId) return given;
    // NewId can let the container run, and it may load the same object meanwhile. The first answer
    // of taken is then out of date; without the second call two objects could share a name or
    // number.
    const ElementId id = document_.NewId();
    return taken() ? std::nullopt : std::optional(id);
}

bool Loader::SetERDsequence(const SequenceRecord& record) {
    // Either match is enough: with a sequence "A" of number 1 present, a record "B" of number 1 is
    // refused.
    const auto clashes = [&](const sequenz& other) {
        return other.name == record.name || other.number == record.number;
    };
    const auto id = ClaimId(record.id, [&] { return document_.GetSequences().FindFirst(clashes); });
    if (!id) return false;
    document_.AddSequence({.id = *id,
                           .name = record.name,
                           .number = record.number,
                           .initial = ParseInt64(record.initial),
                           .increment = ParseInt64(record.increment),
                           .limit = ParseInt64(record.limit),
                           .limitActive = record.limitActive,
                           .cycle = record.cycle,
                           .status = Status::Unchanged});
    return true;
}

bool Loader::SetERDArea(const AreaRecord& record) {
    const auto id = ClaimId(record.id, [&] {
        return document_.FindAreaByName(record.name) || document_.FindAreaByNumber(record.number);
    });
    if (!id) return false;
    document_.AddArea({.id = *id,
                       .type = record.type,
                       .number = record.number,
                       .name = record.name,
                       .blockSize = record.blockSize,
                       .clusterSize = record.clusterSize,
                       .status = Status::Unchanged});
    return true;
}

bool Loader::SetERDAreaExtent(const ExtentRecord& record) {
    // Extents name their area by id, not by number, so the area has to be loaded before them.
    area* storage =
        document_.GetAreas().FindFirst([&](const area& each) { return each.id == record.areaId; });
    // AddExtent gives null when the number is taken, which turns into false here just as a missing
    // area does.
    return storage && storage->AddExtent({.number = record.number,
                                          .type = record.type,
                                          .size = record.size,
                                          .path = record.path,
                                          .status = Status::Unchanged});
}

// Has to come before the SetERDUDA calls that use the name, since those look the definition up and
// refuse without it.
bool Loader::SetERDUDACfg(const UdaDefinitionRecord& record) {
    document_.AddUdaDefinition({.level = record.level,
                                .owner = record.ownerId,
                                .order = record.order,
                                .name = record.name,
                                .value = record.value,
                                .initial = record.initial,
                                .type = record.type});
    return true;
}

// The value is stored under the definition's level and name, however the caller spells them.
bool Loader::SetERDUDA(const UdaRecord& record) {
    const std::optional<UdaScope> scope = ScopeOfLevel(record.level);
    if (!scope) return false;
    const UDA* definition = document_.GetUdaDefinitions(*scope).Find(record.name);
    UdaList* attributes = FindAttributes(*scope, record.ownerId);
    if (!definition || !attributes) return false;

    // The copy brings along whatever the definition holds, such as its type and initial value;
    // only owner, value and status are replaced. The definition itself stays untouched.
    UDA attribute = *definition;
    attribute.owner = record.ownerId;
    attribute.value = record.value;
    attribute.status = additive_ ? Status::Changed : Status::Unchanged;
    attributes->InsertOrUpdate(std::move(attribute));
    return true;
}

// The result points into the owning element, so it must not be kept beyond that element's life. A
// scope other than File and Field is looked up among the associations.
UdaList* Loader::FindAttributes(UdaScope scope, ElementId owner) const {
    if (scope == UdaScope::File) {
        tabelle* table = document_.FindTable(owner);
        return table ? &table->attributes : nullptr;
    }
    if (scope == UdaScope::Field) {
        feld* field = document_.FindField(owner);
        return field ? &field->attributes : nullptr;
    }
    const assoziation* end = document_.FindAssociation(owner);
    // Ends joined by PairWith share one list unless collapsed, so a value stored through one end
    // shows at the other.
    return end ? &end->Attributes() : nullptr;
}

LoadMode Loader::FinishLoad() {
    // Read before the passes run, because FinishAdditiveLoad clears additive_; read afterwards, it
    // would report each additive load as fresh.
    const LoadMode mode = additive_ ? LoadMode::Additive : LoadMode::Fresh;
    if (mode == LoadMode::Additive) {
        FinishAdditiveLoad();
    } else {
        FinishFreshLoad();
    }
    // Cleared only now, since FinishFreshLoad reads it both for linking and for placing the
    // tables.
    noStoredPositions_ = false;
    document_.InvalidateLayouts();
    return mode;
}

void Loader::FinishFreshLoad() {
    document_.LinkAssociations(noStoredPositions_);
    // A fresh load leaves the document unmodified unless one of these passes returns true, that
    // is, unless the schema no longer matches what the container sent.
    if (document_.DropInvalidElements()) host_.MarkModified();
    document_.ComputeMaxId();
    if (document_.EnsureDefaultAreas()) host_.MarkModified();
    if (document_.AddDefaultExtents()) host_.MarkModified();
    if (document_.MoveToDataArea()) host_.MarkModified();
    if (noStoredPositions_) {
        // Positions are settled before the layout, which is computed from them.
        document_.NormalizePositions();
        // Loops, end marks and labels may reach beyond the boxes; they are known once laid out.
        host_.LayOutAllTables();
        document_.MoveIntoSight();
    }
}

void Loader::FinishAdditiveLoad() {
    // Passes false even if SetERDgeneral found no stored positions; that flag matters to fresh
    // loads only.
    document_.LinkAssociations(false);
    document_.DropInvalidElements();
    // Renames are collected in flags and reported here, so each warning appears at most once per
    // load, however many names changed.
    if (tablesRenamed_) host_.ShowWarning(Message::TablesRenamed);
    if (fieldsRenamed_) host_.ShowWarning(Message::FieldsRenamed);
    host_.MarkModified();
    // Cleared last: whatever the container loads during the host calls above still counts as part
    // of the additive load.
    additive_ = false;
}

}  // namespace velk
