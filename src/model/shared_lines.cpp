// Associations that would share a line: each Z-shaped one gets a middle segment of its own, and
// labels that would cover each other are moved apart along their lines.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <deque>
#include <iterator>
#include <map>
#include <numeric>
#include <optional>
#include <set>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "model/erdmodell.h"

namespace velk {
namespace {

int Along(Point point, bool horizontal) {
    return horizontal ? point.x : point.y;
}

int Across(Point point, bool horizontal) {
    return horizontal ? point.y : point.x;
}

Point WithAcross(Point point, bool horizontal, int across) {
    return horizontal ? Point{point.x, across} : Point{across, point.y};
}

// One association, as the bend rule alone would draw it.
struct Path {
    assoziation* end;
    Point bend;
    Point partnerBend;
    bool zShaped = false;
    bool horizontal = false;  // the middle segment, of a Z-shaped line

    const assoziation& Partner() const { return *end->GetPartner(); }
    Point Stub() const { return end->GetConnector().stubEnd; }
    Point PartnerStub() const { return Partner().GetConnector().stubEnd; }

    // The stub end on the upper or left side of the middle segment, and the other one.
    Point Near() const {
        return Across(Stub(), horizontal) < Across(PartnerStub(), horizontal) ? Stub()
                                                                              : PartnerStub();
    }
    Point Far() const { return Near() == Stub() ? PartnerStub() : Stub(); }

    int Middle() const { return Across(bend, horizontal); }

    // Two middle segments that overlap, each within the room that the other crosses: bent each
    // for itself, they lie on one line or close enough to tangle.
    bool SharesGapWith(const Path& other, Zoom zoom) const {
        const int tolerance = zoom.level / 15 + 1;
        const auto span = [&](const Path& path) {
            const int from = Along(path.bend, horizontal);
            const int to = Along(path.partnerBend, horizontal);
            return std::pair(std::min(from, to) - tolerance, std::max(from, to) + tolerance);
        };
        const auto crosses = [&](const Path& path, int middle) {
            return Across(path.Near(), horizontal) < middle &&
                   middle < Across(path.Far(), horizontal);
        };
        return span(*this).first < span(other).second && span(other).first < span(*this).second &&
               crosses(*this, other.Middle()) && crosses(other, Middle());
    }

    // Lines that run the same way nest when the one that starts furthest back turns nearest
    // the far side; those that run back come first. Whole pixels more on every coordinate give
    // the same order.
    std::pair<bool, int> NestingRank() const {
        const int from = Along(Near(), horizontal);
        const bool onward = Along(Far(), horizontal) > from;
        return {onward, onward ? from : -from};
    }

    // The direction in which a label moves along its line to make room: along the middle
    // segment, or else along the longer leg.
    bool LabelMovesAlongX() const {
        if (zShaped) return horizontal;
        const Rect own = Rect::Spanning(Stub(), bend);
        const Rect other = Rect::Spanning(partnerBend, PartnerStub());
        const int across = std::max(own.Width(), other.Width());
        return across > std::max(own.Height(), other.Height());
    }
};

Path BentByItself(assoziation& end) {
    const assoziation& partner = *end.GetPartner();
    Path path = {&end, end.GetConnector().bend, partner.GetConnector().bend};
    if (!IsValid(end.side) || !IsValid(partner.side)) return path;
    path.bend = ComputeBendPoint(end.side, path.Stub(), partner.side, path.PartnerStub());
    path.partnerBend = ComputeBendPoint(partner.side, path.PartnerStub(), end.side, path.Stub());
    path.horizontal = IsTopOrBottom(end.side);
    const bool turnsAtMiddle =
        Along(path.bend, path.horizontal) == Along(path.Stub(), path.horizontal) &&
        Across(path.bend, path.horizontal) == Across(path.partnerBend, path.horizontal);
    const int middle = path.Middle();
    path.zShaped = AreOpposite(end.side, partner.side) && turnsAtMiddle &&
                   path.bend != path.partnerBend && Across(path.Near(), path.horizontal) < middle &&
                   middle < Across(path.Far(), path.horizontal);
    return path;
}

// The lines of a group take their places within the gap between the stubs, evenly spaced.
void SpaceMiddles(std::vector<Path*> group) {
    const bool horizontal = group.front()->horizontal;
    int from = -kFarthest;
    int to = kFarthest;
    for (const Path* path : group) {
        from = std::max(from, Across(path->Near(), horizontal));
        to = std::min(to, Across(path->Far(), horizontal));
    }
    std::ranges::stable_sort(group, {}, &Path::NestingRank);
    const auto count = static_cast<long long>(group.size());
    for (long long place = 0; place < count; ++place) {
        Path& path = *group[static_cast<std::size_t>(place)];
        const auto across = static_cast<int>(to - (to - from) * (place + 1) / (count + 1));
        path.bend = WithAcross(path.bend, horizontal, across);
        path.partnerBend = WithAcross(path.partnerBend, horizontal, across);
    }
}

// Moves the boxes of a group along their lines, in their order there, until none covers
// another, and keeps the whole centred where the boxes were.
void MoveLabelsApart(std::vector<Rect>& boxes, bool alongX) {
    const auto start = [&](const Rect& box) { return alongX ? box.left : box.top; };
    const auto end = [&](const Rect& box) { return alongX ? box.right : box.bottom; };
    const auto move = [&](Rect& box, int by) {
        box = alongX ? Rect{box.left + by, box.top, box.right + by, box.bottom}
                     : Rect{box.left, box.top + by, box.right, box.bottom + by};
    };
    // Twice the middle of all the boxes.
    const auto twiceMiddle = [&] {
        int first = kFarthest;
        int last = -kFarthest;
        for (const Rect& box : boxes) {
            first = std::min(first, start(box));
            last = std::max(last, end(box));
        }
        return first + last;
    };
    std::vector<std::size_t> order(boxes.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::ranges::stable_sort(order, {}, [&](std::size_t i) { return start(boxes[i]); });

    const int before = twiceMiddle();
    bool movedAny = false;
    for (std::size_t placed = 0; placed < order.size(); ++placed) {
        Rect& box = boxes[order[placed]];
        for (bool clear = false; !clear;) {
            clear = true;
            for (std::size_t other = 0; other < placed; ++other) {
                const Rect& below = boxes[order[other]];
                if (!box.Overlaps(below)) continue;
                move(box, end(below) - start(box));
                clear = false;
                movedAny = true;
            }
        }
    }
    if (!movedAny) return;
    const int shift = (before - twiceMiddle()) / 2;
    for (Rect& box : boxes) move(box, shift);
}

// The rectangles of both ends, to compare and to repaint.
std::array<Rect, 8> RectsOf(const assoziation& end, Zoom zoom) {
    std::array<Rect, 8> rects;
    std::ranges::copy(end.GetInvalidRects(zoom), rects.begin());
    std::ranges::copy(end.GetPartner()->GetInvalidRects(zoom), rects.begin() + 4);
    return rects;
}

// The end through which a line is taken, and the order of lines that does not depend on where
// the tables lie in the drawing order: ids stay from one load to the next.
assoziation* LineOf(assoziation& end) {
    return end.IsFirstOfPair() ? &end : end.GetPartner();
}

int OrderOf(const assoziation& line) {
    return std::min(line.GetId().value, line.GetPartner()->GetId().value);
}

// Whether the box lies within reach of a segment of the line, from table to table.
bool IsBeside(const assoziation& line, const Rect& box, Zoom zoom) {
    const Rect reach = box.Inflated(zoom.level / 5 + 1);
    return std::ranges::any_of(line.GetSegments(), [&](const Rect& segment) {
        return reach.left <= segment.right && segment.left <= reach.right &&
               reach.top <= segment.bottom && segment.top <= reach.bottom;
    });
}

// From one of its sides, the box slides past the boxes in its way, and past any other that it
// then meets.
template <typename InTheWay>
Rect SlidePast(Rect box, bool alongX, int way, const InTheWay& inTheWay) {
    while (const Rect* below = inTheWay(box)) {
        const int by = alongX ? (way > 0 ? below->right - box.left : below->left - box.right)
                              : (way > 0 ? below->bottom - box.top : below->top - box.bottom);
        box = alongX ? Rect{box.left + by, box.top, box.right + by, box.bottom}
                     : Rect{box.left, box.top + by, box.right, box.bottom + by};
    }
    return box;
}

}  // namespace

// What a layout of lines that share sides knows of each line that it has looked at. Every step
// finds the lines that it compares through the sides of the tables, so a layout costs what the
// lines that it may change cost, however far the lines that share sides reach.
class erdmodell::SharedLineLayout {
public:
    SharedLineLayout(Zoom zoom, const LabelStyle& style) : zoom_(zoom), style_(style) {}

    void LayOut(std::span<tabelle* const> tables) {
        std::vector<Line*> changed;
        for (tabelle* table : tables) {
            for (assoziation& end : table->ends_) {
                if (end.HasOtherEnd()) changed.push_back(&Of(*LineOf(end)));
            }
        }
        // A line is in the way of the lines of its sides, and they are in its way.
        std::vector<Line*> near = changed;
        for (Line* line : changed) std::ranges::copy(Neighbours(*line), std::back_inserter(near));
        for (Line* line : near) Bend(*line);
        for (Line* line : near) PlaceAmongItsGroup(*line);
        for (Line* line : near) Queue(*line);
        SlideLabels();
    }

    // Where a line or a label moved, where it was and where it is.
    void Invalidate(DocumentHost& host) const {
        std::vector<const Line*> changed;
        for (const auto& [end, line] : lines_) {
            if (line.before && RectsOf(*line.end, zoom_) != *line.before) changed.push_back(&line);
        }
        std::ranges::sort(changed, {}, &Line::order);
        for (const Line* line : changed) {
            for (const Rect& rect : *line->before) host.InvalidateArea(rect);
            for (const Rect& rect : RectsOf(*line->end, zoom_)) host.InvalidateArea(rect);
        }
    }

private:
    using Hub = std::pair<tabelle*, Side>;

    struct Line {
        assoziation* end;  // through which it is taken
        Path path;
        int order;
        std::optional<std::vector<Line*>> neighbours;
        const std::vector<Line*>* middles = nullptr;  // spaced with it, once known
        bool bent = false;                            // in this layout
        bool placed = false;                          // among its group, in this layout
        bool queued = false;
        std::optional<std::array<Rect, 8>> before;  // as it was drawn, once it changes
        Label label;                                // the same
    };

    static std::array<Hub, 2> HubsOf(const assoziation& line) {
        return {Hub{&line.GetTable(), line.side},
                Hub{&line.GetPartner()->GetTable(), line.GetPartner()->side}};
    }

    // The same whichever end is asked.
    static std::array<Hub, 2> SidesOf(const assoziation& line) {
        std::array<Hub, 2> hubs = HubsOf(line);
        if (hubs[1] < hubs[0]) std::swap(hubs[0], hubs[1]);
        return hubs;
    }

    Line& Of(assoziation& line) {
        auto [at, added] = lines_.try_emplace(&line);
        if (added) at->second = {.end = &line, .path = BentByItself(line), .order = OrderOf(line)};
        return at->second;
    }

    // The lines that leave the side, each once: a line from the side back to it is taken at the
    // end through which it is taken.
    const std::vector<Line*>& At(Hub hub) {
        auto [at, added] = hubs_.try_emplace(hub);
        if (!added) return at->second;
        std::vector<Line*>& lines = at->second;
        for (assoziation& end : hub.first->ends_) {
            if (end.side != hub.second || !end.HasOtherEnd()) continue;
            const assoziation& partner = *end.GetPartner();
            const bool backToTheSide = &partner.GetTable() == hub.first && partner.side == end.side;
            if (backToTheSide && LineOf(end) != &end) continue;
            lines.push_back(&Of(*LineOf(end)));
        }
        return lines;
    }

    // The other lines of its sides, in their order.
    const std::vector<Line*>& Neighbours(Line& line) {
        if (line.neighbours) return *line.neighbours;
        std::vector<Line*> lines;
        for (const Hub& hub : HubsOf(*line.end)) {
            for (Line* other : At(hub)) {
                if (other != &line) lines.push_back(other);
            }
        }
        // A line between the same two sides is at both.
        std::ranges::sort(lines, {}, &Line::order);
        lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
        return *(line.neighbours = std::move(lines));
    }

    // Z-shaped lines that leave one side of a table and cross the same room, and the lines so
    // joined to them, take their places in that room together.
    const std::vector<Line*>& Middles(Line& seed) {
        if (seed.middles) return *seed.middles;
        std::vector<Line*>& group = middleGroups_.emplace_back(1, &seed);
        seed.middles = &group;
        if (!seed.path.zShaped) return group;
        for (std::size_t next = 0; next < group.size(); ++next) {
            const Path& path = group[next]->path;
            for (Line* other : Neighbours(*group[next])) {
                if (other->middles || !other->path.zShaped) continue;
                if (other->path.horizontal != path.horizontal) continue;
                if (!path.SharesGapWith(other->path, zoom_)) continue;
                other->middles = &group;
                group.push_back(other);
            }
        }
        std::ranges::sort(group, {}, &Line::order);
        if (group.size() > 1) {
            std::vector<Path*> paths(group.size());
            std::ranges::transform(group, paths.begin(),
                                   [](Line* member) { return &member->path; });
            SpaceMiddles(std::move(paths));
        }
        return group;
    }

    void Remember(Line& line) {
        if (line.before) return;
        line.before = RectsOf(*line.end, zoom_);
        line.label = line.end->label_;
    }

    // Its line and its label, before the labels of its sides are placed.
    void Bend(Line& line) {
        for (Line* member : Middles(line)) {
            if (std::exchange(member->bent, true)) continue;
            Remember(*member);
            assoziation& end = *member->end;
            assoziation& partner = *end.partner_;
            end.connector_.bend = member->path.bend;
            partner.connector_.bend = member->path.partnerBend;
            ComputeHitRects(end.connector_, member->path.partnerBend, zoom_);
            ComputeHitRects(partner.connector_, member->path.bend, zoom_);
        }
    }

    // Lines between the same two sides, and lines whose middle segments were spaced together,
    // move their labels apart along their lines. Those that were not laid out again are labelled
    // afresh from their lines as they stand.
    void PlaceAmongItsGroup(Line& seed) {
        if (seed.placed) return;
        std::vector<Line*> group = {&seed};
        seed.placed = true;
        const auto join = [&](Line* other) {
            if (!std::exchange(other->placed, true)) group.push_back(other);
        };
        for (std::size_t next = 0; next < group.size(); ++next) {
            Line& line = *group[next];
            for (Line* other : Middles(line)) join(other);
            for (Line* other : Neighbours(line)) {
                if (SidesOf(*other->end) == SidesOf(*line.end)) join(other);
            }
        }
        std::ranges::sort(group, {}, &Line::order);
        for (Line* line : group) {
            Remember(*line);
            line->end->LayoutLabel(style_);
        }
        if (group.size() > 1) {
            std::vector<Rect> boxes(group.size());
            std::ranges::transform(group, boxes.begin(),
                                   [](const Line* line) { return line->end->label_.box; });
            MoveLabelsApart(boxes, group.front()->path.LabelMovesAlongX());
            for (std::size_t k = 0; k < group.size(); ++k) group[k]->end->label_.box = boxes[k];
        }
        for (Line* line : group) {
            assoziation& end = *line->end;
            end.home_ = end.partner_->home_ = end.partner_->label_ = end.label_;
            Queue(*line);
        }
    }

    void Queue(Line& line) {
        if (!std::exchange(line.queued, true)) queue_.emplace(line.order, &line);
    }

    // In the order of the lines, each label that lies over that of an earlier line of its sides
    // slides off it. A label depends only on those before it, so when one lands elsewhere than
    // it was drawn, only the later lines of its sides are looked at again.
    void SlideLabels() {
        while (!queue_.empty()) {
            Line& line = *queue_.begin()->second;
            queue_.erase(queue_.begin());
            const Label slid = Slide(line);
            const Label& drawn = line.before ? line.label : line.end->label_;
            if (slid != drawn) {
                for (Line* other : Neighbours(line)) {
                    if (other->order > line.order) Queue(*other);
                }
            }
            if (slid == line.end->label_) continue;
            Remember(line);
            line.end->label_ = line.end->partner_->label_ = slid;
        }
    }

    // The shortest slide past the labels in its way that keeps it beside its own line and off the
    // tables of its sides, along its line before across it.
    Label Slide(Line& line) {
        Label label = line.end->home_;
        const Rect start = label.box;
        std::vector<const Rect*> earlier;
        std::vector<Rect> tables = {line.end->GetTable().GetRect(),
                                    line.end->GetPartner()->GetTable().GetRect()};
        for (const Line* other : Neighbours(line)) {
            if (other->order < line.order) earlier.push_back(&other->end->label_.box);
            tables.push_back(other->end->GetTable().GetRect());
            tables.push_back(other->end->GetPartner()->GetTable().GetRect());
        }
        const auto inTheWay = [&](const Rect& box) -> const Rect* {
            const auto found = std::ranges::find_if(
                earlier, [&](const Rect* other) { return box.Overlaps(*other); });
            return found == earlier.end() ? nullptr : *found;
        };
        if (!inTheWay(start)) return label;
        const auto coversATable = [&](const Rect& box) {
            return std::ranges::any_of(tables,
                                       [&](const Rect& table) { return box.Overlaps(table); });
        };
        const bool alongX = line.path.LabelMovesAlongX();
        // Away from the line, over a table, how far, and which way.
        std::optional<std::tuple<bool, bool, int, int>> best;
        int rank = 0;
        for (const bool x : {alongX, !alongX}) {
            for (const int way : {1, -1}) {
                const Rect box = SlidePast(start, x, way, inTheWay);
                const int distance =
                    std::abs(box.left - start.left) + std::abs(box.top - start.top);
                const std::tuple candidate = {!IsBeside(*line.end, box, zoom_), coversATable(box),
                                              distance, rank++};
                if (!best || candidate < *best) best = candidate, label.box = box;
            }
        }
        return label;
    }

    Zoom zoom_;
    const LabelStyle& style_;
    std::unordered_map<const assoziation*, Line> lines_;
    std::map<Hub, std::vector<Line*>> hubs_;
    std::deque<std::vector<Line*>> middleGroups_;  // which never move
    std::set<std::pair<int, Line*>> queue_;
};

void erdmodell::SeparateSharedLines(std::span<tabelle* const> tables, const LabelStyle& style) {
    SharedLineLayout layout(zoom_, style);
    layout.LayOut(tables);
    layout.Invalidate(host_);
}

}  // namespace velk
