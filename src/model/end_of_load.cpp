// The passes that turn what the container loaded, one object at a time, into a sound schema.
#include <algorithm>
#include <functional>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "model/erdmodell.h"

namespace velk {
namespace {

struct FixedArea {
    const char* name;
    AreaType type;
    int number;
    int blockSize;
};

constexpr FixedArea kFixedAreas[] = {
    {"Schema Area", AreaType::Data, kSchemaAreaNumber, 32},
    {"Primary Recovery Area", AreaType::BeforeImage, 3, 64},
};

void ChooseParent(assoziation& end, assoziation& partner) {
    if (end.parent || partner.parent) return;
    (end.cardinality == assoziation::kOne ? end : partner).parent = true;
}

// Where the end meets its table, from its side and slot alone: the boxes are laid out, the lines
// not yet.
Point AttachPointOf(const assoziation& end) {
    const tabelle& table = end.GetTable();
    const erdmodell& document = table.GetDocument();
    Connector connector;
    PlaceAnchor(connector, {table.GetRect(), document.GetZoom(), document.origin, table.onGrid},
                end.side, end.slot, end.GetId());
    return connector.attach;
}

// A side seen from its middle: how far out a point lies, and how far along a clockwise walk.
struct SideView {
    Point middle;
    Point outward;
    Point along;

    SideView(const Rect& box, Side side) {
        const Point centre = {(box.left + box.right) / 2, (box.top + box.bottom) / 2};
        switch (side) {
            case Side::Top: middle = {centre.x, box.top}, outward = {0, -1}; break;
            case Side::Right: middle = {box.right, centre.y}, outward = {1, 0}; break;
            case Side::Bottom: middle = {centre.x, box.bottom}, outward = {0, 1}; break;
            case Side::Left: middle = {box.left, centre.y}, outward = {-1, 0}; break;
        }
        along = {-outward.y, outward.x};
    }

    int Ahead(Point point) const {
        const Point v = point - middle;
        return v.x * outward.x + v.y * outward.y;
    }
    int Aside(Point point) const {
        const Point v = point - middle;
        return v.x * along.x + v.y * along.y;
    }
};

// Where an end's line turns aside and which way, as the order of the ends along the side: first
// the lines that turn back against the walk, those that turn soonest first; then those that turn
// with it, those that turn latest first. A line nests inside those that turn further out on its
// way; lines that turn together keep the order of their partners.
std::tuple<int, int, int> TurnOf(const SideView& view, const assoziation& end) {
    const assoziation& partner = *end.GetPartner();
    const Point meets = AttachPointOf(partner);
    const int aside = view.Aside(meets);
    const int way = (aside > 0) - (aside < 0);
    // A Z-shaped line turns halfway to the facing side, an L-shaped one where its partner is.
    const int ahead = view.Ahead(meets);
    const int turns = AreOpposite(end.side, partner.side) && ahead > 0 ? ahead / 2 : ahead;
    return {way, way < 0 ? turns : -turns, aside};
}

// Spread in list order, the ends on one side would meet their partners in any order, and their
// lines would cross. So the ends that were spread over one side take the slots that they were
// given in the order of where their lines turn: walking clockwise along the side, the lines then
// nest without crossing.
void MatchPartnerOrders(const tabelle& table,
                        const std::unordered_set<const assoziation*>& spread) {
    for (const Side side : {Side::Top, Side::Right, Side::Bottom, Side::Left}) {
        std::vector<assoziation*> ends;
        for (assoziation& end : table.GetEnds()) {
            if (end.side == side && spread.contains(&end) && end.HasOtherEnd() &&
                &end.GetPartner()->GetTable() != &table) {
                ends.push_back(&end);
            }
        }
        if (ends.size() < 2) continue;
        std::vector<int> slots(ends.size());
        std::ranges::transform(ends, slots.begin(),
                               [](const assoziation* end) { return end->slot; });
        std::ranges::sort(slots);
        if (side == Side::Bottom || side == Side::Left) std::ranges::reverse(slots);
        const SideView view(table.GetRect(), side);
        std::ranges::stable_sort(ends, {},
                                 [&](const assoziation* end) { return TurnOf(view, *end); });
        for (std::size_t i = 0; i < ends.size(); ++i) ends[i]->slot = slots[i];
    }
}

struct Placement {
    Side side;
    int slot;

    bool operator==(const Placement&) const = default;
};

// Only looked up: the pairing frees some of the ends.
using Placements = std::unordered_map<const assoziation*, Placement>;

// Where the load put each end. A slot that the control spreads counts as none, whatever it was.
Placements LoadedPlacements(const TrackedList<tabelle>& tables, bool allSlots) {
    Placements loaded;
    for (const tabelle& table : tables) {
        for (const assoziation& end : table.GetEnds()) {
            loaded.emplace(&end, Placement{end.side, allSlots ? assoziation::kUnplaced : end.slot});
        }
    }
    return loaded;
}

// A container that stores what it is told must get back the picture that the user saw, so it
// learns of every side and slot that the control chose, as it does of a position.
void ReportChosenPlacements(const TrackedList<tabelle>& tables, const Placements& loaded) {
    for (const tabelle& table : tables) {
        for (assoziation& end : table.GetEnds()) {
            // An end that comes back into the view keeps what the container holds of it.
            const auto given = loaded.find(&end);
            if (given != loaded.end() && given->second != Placement{end.side, end.slot}) {
                MarkChanged(end.status);
            }
        }
    }
}

bool DropEndsWithoutPairs(tabelle& table) {
    bool dropped = false;
    const auto invalid = [](const assoziation& end) { return !end.HasFieldPairs(); };
    while (assoziation* end = table.GetEnds().FindFirst(invalid)) {
        table.RemoveAssociation(*end, Notice::Always);
        dropped = true;
    }
    return dropped;
}

bool DropIndexesWithoutFields(tabelle& table) {
    bool dropped = false;
    const auto invalid = [](const index& key) { return key.fields.entries.empty(); };
    while (index* key = table.GetIndexes().FindFirst(invalid)) {
        table.RemoveIndex(*key, Notice::Always);
        dropped = true;
    }
    return dropped;
}

template <typename T, ReportOrder order, typename GetId>
ElementId HighestId(const TrackedList<T, order>& list, GetId getId) {
    ElementId highest = 0;
    for (const T& element : list) highest = std::max(highest, std::invoke(getId, element));
    for (const T& element : list.Deleted())
        highest = std::max(highest, std::invoke(getId, element));
    return highest;
}

ElementId HighestIdInTable(const tabelle& table) {
    return std::max({table.GetId(), HighestId(table.GetFields(), &feld::GetId),
                     HighestId(table.GetIndexes(), &index::GetId),
                     HighestId(table.GetEnds(), &assoziation::GetId)});
}

}  // namespace

void erdmodell::LinkAssociations(bool allSlots) {
    const Placements loaded = LoadedPlacements(tables_, allSlots);
    std::vector<SizeF> sizes;
    for (const tabelle& table : tables_) sizes.push_back(table.size);
    FaceEndsWithoutSide();
    // The pairing may free some of them; only the ends that remain are looked up.
    std::unordered_set<const assoziation*> spread;
    for (tabelle& table : tables_) {
        table.CalcLayout();
        for (const assoziation& end : table.GetEnds()) {
            if (allSlots || end.slot == assoziation::kUnplaced) spread.insert(&end);
        }
        table.DistributeAnchors(allSlots);
    }
    for (tabelle& table : tables_) PairEnds(table);
    // The layouts before the pairing made room for the slots of ends that now wait outside the
    // view; the box is the one that the view shows once they have left it.
    for (std::size_t at = 0; tabelle & table : tables_) {
        const SizeF size = sizes[at++];
        if (table.leftOut_.empty()) continue;
        table.size = size;
        table.CalcLayout();
    }
    for (const tabelle& table : tables_) MatchPartnerOrders(table, spread);
    ReportChosenPlacements(tables_, loaded);
}

// A container without a layout sends no side. Such an end leaves its box where a new one would, and
// has its slot spread with the others there.
void erdmodell::FaceEndsWithoutSide() {
    for (tabelle& table : tables_) table.CalcLayout();
    const auto available = [](const assoziation& end) { return !end.GetPartner(); };
    for (tabelle& table : tables_) {
        for (assoziation& end : table.GetEnds()) {
            if (IsValid(end.side)) continue;
            const assoziation* partner = end.GetPartner();
            if (!partner) partner = directory_.ends.Find(end.GetLinkId(), available);
            if (!partner) partner = FindLeftOutEnd(end.GetLinkId());
            end.side = table.SideFacing(partner ? partner->GetTable() : table);
            end.slot = assoziation::kUnplaced;
        }
    }
}

void erdmodell::PairEnds(tabelle& table) {
    const auto available = [](const assoziation& end) { return !end.GetPartner(); };
    bool collapsed = false;
    for (assoziation* end : table.GetEnds().Snapshot()) {
        if (end->GetPartner()) continue;
        assoziation* partner = directory_.ends.Find(end->GetLinkId(), available);
        // The association left the view with this end's table, and comes back with it.
        if (!partner) partner = TakeBackLeftOutEnd(end->GetLinkId(), nullptr);
        if (partner) {
            end->PairWith(*partner);
            ChooseParent(*end, *partner);
            if (!end->Attributes().empty()) continue;
            end->Attributes() = NewAssociationAttributes();
            end->Attributes().SetOwnerId(end->GetId());
        } else if (IsViewActive()) {
            end->PairWith(*end);
            collapsed = true;
        } else {
            table.RemoveAssociation(*end, Notice::Never);
        }
    }
    if (collapsed) SettleCollapsedEnd(table);
}

void erdmodell::SettleCollapsedEnd(tabelle& table) {
    std::vector<assoziation*> shown;
    std::size_t place = table.ends_.size();
    for (std::size_t at = 0; at < table.ends_.size(); ++at) {
        if (!table.ends_[at].IsCollapsed()) continue;
        place = std::min(place, at);
        shown.push_back(&table.ends_[at]);
    }
    assoziation* survivor = nullptr;
    const auto consider = [&](assoziation& end) {
        if (!survivor || end.GetId() > survivor->GetId()) survivor = &end;
    };
    for (assoziation* end : shown) consider(*end);
    for (assoziation& end : table.leftOut_) consider(end);
    if (!survivor) return;

    const bool isShown = std::ranges::find(shown, survivor) != shown.end();
    for (assoziation* end : shown) {
        if (end != survivor) table.LeaveOut(*end);
    }
    if (!isShown) survivor = &table.TakeBack(*survivor, place);
    survivor->collapsedCount = 1 + static_cast<int>(table.leftOut_.size());
}

assoziation* erdmodell::FindLeftOutEnd(ElementId id) const {
    assoziation* shown =
        directory_.ends.Find(id, [](const assoziation& end) { return end.IsCollapsed(); });
    return shown ? shown : directory_.leftOut.Find(id);
}

assoziation* erdmodell::TakeBackLeftOutEnd(ElementId id, const tabelle* in) {
    const auto inTable = [in](const assoziation& end) { return !in || &end.GetTable() == in; };
    assoziation* end = directory_.ends.Find(
        id, [&](const assoziation& each) { return each.IsCollapsed() && inTable(each); });
    if (!end) {
        assoziation* waiting = directory_.leftOut.Find(id, inTable);
        if (!waiting) return nullptr;
        end = &waiting->GetTable().TakeBack(*waiting, waiting->GetTable().ends_.size());
    }
    end->Unpair();
    end->collapsedCount = 0;
    SettleCollapsedEnd(end->GetTable());
    return end;
}

bool erdmodell::MakeRoomForLoadedEnd(tabelle& table, ElementId id) {
    if (assoziation* left = TakeBackLeftOutEnd(id, &table)) {
        table.RemoveAssociation(*left, Notice::Never);
    }
    return !table.FindAssociation(id);
}

bool erdmodell::DropInvalidElements() {
    bool dropped = false;
    for (tabelle& table : tables_) {
        // A collapsed end that goes leaves the next of those that it stood for in its place.
        while (DropEndsWithoutPairs(table)) {
            dropped = true;
            SettleCollapsedEnd(table);
        }
        dropped |= DropIndexesWithoutFields(table);
    }
    return dropped;
}

void erdmodell::ComputeMaxId() {
    idCounter_ = std::max({HighestId(tables_, HighestIdInTable),
                           HighestId(sequences_, &sequenz::id), HighestId(areas_, &area::id)});
}

bool erdmodell::EnsureDefaultAreas() {
    bool added = false;
    for (const auto& [areaName, type, number, blockSize] : kFixedAreas) {
        if (FindAreaByName(areaName)) continue;
        const ElementId id = NewId();
        if (FindAreaByName(areaName)) continue;  // the container has loaded it while it answered
        AddArea(
            {.id = id, .type = type, .number = number, .name = areaName, .blockSize = blockSize})
            .AddExtent();
        added = true;
    }
    return added;
}

bool erdmodell::AddDefaultExtents() {
    bool added = false;
    for (area& storage : areas_) {
        if (!storage.extents.empty()) continue;
        storage.AddExtent();
        added = true;
    }
    return added;
}

bool erdmodell::MoveToDataArea() {
    bool moved = false;
    const auto move = [&, dataArea = GetDefaultAreaNumber()](auto& element) {
        if (element.areaNumber >= kSchemaAreaNumber) return;
        element.areaNumber = dataArea;
        element.status = Status::Changed;
        moved = true;
    };
    for (tabelle& table : tables_) {
        move(table);
        for (index& key : table.GetIndexes()) move(key);
    }
    return moved;
}

void erdmodell::MoveIntoSight() {
    const PointF nearest = GetNearestPosition();
    if (nearest == PointF{}) return;
    for (tabelle& table : tables_) {
        table.position = {table.position.x - nearest.x, table.position.y - nearest.y};
    }
    InvalidateLayouts();
}

void erdmodell::NormalizePositions() {
    if (tables_.empty()) return;
    PointF least = tables_[0].position;
    for (const tabelle& table : tables_) {
        least = {std::min(least.x, table.position.x), std::min(least.y, table.position.y)};
    }
    for (tabelle& table : tables_) {
        table.position = {table.position.x - least.x, table.position.y - least.y};
    }
}

}  // namespace velk
