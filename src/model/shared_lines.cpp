// Associations that would share a line: each Z-shaped one gets a middle segment of its own, and
// labels that would cover each other are moved apart along their lines.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <numeric>
#include <optional>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "model/erdmodell.h"

namespace velk {
namespace {

// The associations that belong together, as sets of indexes.
class Sets {
public:
    explicit Sets(std::size_t count) : parents_(count) {
        std::iota(parents_.begin(), parents_.end(), std::size_t{0});
    }

    std::size_t Find(std::size_t item) {
        while (parents_[item] != item) item = parents_[item] = parents_[parents_[item]];
        return item;
    }

    void Join(std::size_t one, std::size_t other) { parents_[Find(one)] = Find(other); }

    // Every set of more than one, each in ascending order.
    std::vector<std::vector<std::size_t>> Groups() {
        std::vector<std::pair<std::size_t, std::size_t>> byRoot;
        for (std::size_t item = 0; item < parents_.size(); ++item) {
            if (Find(item) != item) byRoot.emplace_back(Find(item), item);
        }
        std::ranges::sort(byRoot);
        std::vector<std::vector<std::size_t>> groups;
        for (std::size_t i = 0; i < byRoot.size();) {
            std::vector<std::size_t> members = {byRoot[i].first};
            for (const std::size_t root = byRoot[i].first;
                 i < byRoot.size() && byRoot[i].first == root; ++i) {
                members.push_back(byRoot[i].second);
            }
            std::ranges::sort(members);
            groups.push_back(std::move(members));
        }
        return groups;
    }

private:
    std::vector<std::size_t> parents_;
};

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
    // the far side.
    int NestingRank() const {
        const int from = Along(Near(), horizontal);
        return Along(Far(), horizontal) > from ? from : -from;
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

using Hub = std::pair<const tabelle*, Side>;

Hub HubOf(const assoziation& end) {
    return {&end.GetTable(), end.side};
}

// Z-shaped lines that leave one side of a table and cross the same room.
void JoinSharedMiddles(const std::vector<Path>& paths, Zoom zoom, Sets& middles) {
    std::map<Hub, std::vector<std::size_t>> hubs;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        if (!paths[i].zShaped) continue;
        hubs[HubOf(*paths[i].end)].push_back(i);
        hubs[HubOf(paths[i].Partner())].push_back(i);
    }
    for (const auto& [hub, members] : hubs) {
        for (std::size_t one = 0; one < members.size(); ++one) {
            for (std::size_t other = one + 1; other < members.size(); ++other) {
                const Path& a = paths[members[one]];
                const Path& b = paths[members[other]];
                if (a.horizontal == b.horizontal && a.SharesGapWith(b, zoom)) {
                    middles.Join(members[one], members[other]);
                }
            }
        }
    }
}

// The lines of a group take their places within the gap between the stubs, evenly spaced.
void SpaceMiddles(std::vector<Path>& paths, std::vector<std::size_t> group) {
    const bool horizontal = paths[group.front()].horizontal;
    int from = -kFarthest;
    int to = kFarthest;
    for (const std::size_t i : group) {
        from = std::max(from, Across(paths[i].Near(), horizontal));
        to = std::min(to, Across(paths[i].Far(), horizontal));
    }
    std::ranges::stable_sort(group, {}, [&](std::size_t i) { return paths[i].NestingRank(); });
    const auto count = static_cast<long long>(group.size());
    for (long long place = 0; place < count; ++place) {
        Path& path = paths[group[static_cast<std::size_t>(place)]];
        const auto across = static_cast<int>(to - (to - from) * (place + 1) / (count + 1));
        path.bend = WithAcross(path.bend, horizontal, across);
        path.partnerBend = WithAcross(path.partnerBend, horizontal, across);
    }
}

// Lines between the same two sides, and lines whose middle segments were spaced together.
Sets LabelSets(const std::vector<Path>& paths, Sets& middles) {
    Sets labels(paths.size());
    for (const std::vector<std::size_t>& group : middles.Groups()) {
        for (const std::size_t i : group) labels.Join(i, group.front());
    }
    std::vector<std::pair<std::pair<Hub, Hub>, std::size_t>> sides(paths.size());
    for (std::size_t i = 0; i < paths.size(); ++i) {
        sides[i] = {std::minmax(HubOf(*paths[i].end), HubOf(paths[i].Partner())), i};
    }
    std::ranges::sort(sides);
    for (std::size_t i = 1; i < sides.size(); ++i) {
        if (sides[i].first == sides[i - 1].first) labels.Join(sides[i].second, sides[i - 1].second);
    }
    return labels;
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

// Where two lines leave one side of one table, each can be in the other's way: the lines that
// are joined so, one side after another, are laid out together.
class Neighbourhoods {
public:
    std::vector<assoziation*> Around(assoziation& seed) {
        std::vector<assoziation*> lines;
        if (!seen_.insert(&seed).second) return lines;
        lines.push_back(&seed);
        for (std::size_t next = 0; next < lines.size(); ++next) {
            const assoziation& line = *lines[next];
            for (const assoziation* end :
                 std::array<const assoziation*, 2>{&line, line.GetPartner()}) {
                if (!hubs_.insert(HubOf(*end)).second) continue;
                for (assoziation& other : end->GetTable().GetEnds()) {
                    if (other.side != end->side || !other.HasOtherEnd()) continue;
                    if (assoziation* found = LineOf(other); seen_.insert(found).second) {
                        lines.push_back(found);
                    }
                }
            }
        }
        std::ranges::sort(lines, {}, [](const assoziation* line) { return OrderOf(*line); });
        return lines;
    }

private:
    std::set<const assoziation*> seen_;
    std::set<Hub> hubs_;
};

bool ShareAHub(const assoziation& one, const assoziation& other) {
    const std::array<Hub, 2> hubs = {HubOf(other), HubOf(*other.GetPartner())};
    return std::ranges::find(hubs, HubOf(one)) != hubs.end() ||
           std::ranges::find(hubs, HubOf(*one.GetPartner())) != hubs.end();
}

// Whether the box lies within reach of a segment of the line, from table to table.
bool IsBeside(const assoziation& line, const Rect& box, Zoom zoom) {
    const Rect reach = box.Inflated(zoom.level / 5 + 1);
    return std::ranges::any_of(line.GetSegments(), [&](const Rect& segment) {
        return reach.left <= segment.right && segment.left <= reach.right &&
               reach.top <= segment.bottom && segment.top <= reach.bottom;
    });
}

// Whether the box lies over a table of one of the lines.
bool CoversATable(const std::vector<Path>& paths, const Rect& box) {
    return std::ranges::any_of(paths, [&](const Path& path) {
        return box.Overlaps(path.end->GetTable().GetRect()) ||
               box.Overlaps(path.Partner().GetTable().GetRect());
    });
}

// A label that lies over that of an earlier line from one of its sides slides past it, and past
// any other in its way, the shortest way that keeps it beside its own line and off the tables;
// along its line before across it.
void MoveLabelsOffEachOther(const std::vector<Path>& paths, std::vector<Label>& labels, Zoom zoom) {
    for (std::size_t placed = 1; placed < paths.size(); ++placed) {
        const assoziation& line = *paths[placed].end;
        const auto inTheWay = [&](const Rect& box) -> const Rect* {
            for (std::size_t other = 0; other < placed; ++other) {
                if (ShareAHub(line, *paths[other].end) && box.Overlaps(labels[other].box)) {
                    return &labels[other].box;
                }
            }
            return nullptr;
        };
        const Rect start = labels[placed].box;
        if (!inTheWay(start)) continue;
        const bool alongX = paths[placed].LabelMovesAlongX();
        // Away from the line, over a table, how far, and which way.
        std::optional<std::tuple<bool, bool, int, int>> best;
        Rect chosen = start;
        int rank = 0;
        for (const bool x : {alongX, !alongX}) {
            for (const int way : {1, -1}) {
                Rect box = start;
                while (const Rect* below = inTheWay(box)) {
                    const int by =
                        x ? (way > 0 ? below->right - box.left : below->left - box.right)
                          : (way > 0 ? below->bottom - box.top : below->top - box.bottom);
                    box = x ? Rect{box.left + by, box.top, box.right + by, box.bottom}
                            : Rect{box.left, box.top + by, box.right, box.bottom + by};
                }
                const int distance =
                    std::abs(box.left - start.left) + std::abs(box.top - start.top);
                const std::tuple candidate = {!IsBeside(line, box, zoom), CoversATable(paths, box),
                                              distance, rank++};
                if (!best || candidate < *best) best = candidate, chosen = box;
            }
        }
        labels[placed].box = chosen;
        labels[placed].overLines = true;
    }
}

}  // namespace

void erdmodell::SeparateSharedLines(std::span<tabelle* const> tables, const LabelStyle& style) {
    Neighbourhoods neighbourhoods;
    for (tabelle* table : tables) {
        for (assoziation& end : table->ends_) {
            if (!end.HasOtherEnd()) continue;
            std::vector<assoziation*> lines = neighbourhoods.Around(*LineOf(end));
            // A line alone on both of its sides was laid out as it was routed.
            if (lines.size() > 1) LayOutTogether(lines, style);
        }
    }
}

void erdmodell::LayOutTogether(const std::vector<assoziation*>& lines, const LabelStyle& style) {
    std::vector<Path> paths;
    paths.reserve(lines.size());
    for (assoziation* line : lines) paths.push_back(BentByItself(*line));
    Sets middles(paths.size());
    JoinSharedMiddles(paths, zoom_, middles);
    for (std::vector<std::size_t>& group : middles.Groups()) SpaceMiddles(paths, std::move(group));

    std::vector<std::array<Rect, 8>> before;
    for (const Path& path : paths) {
        assoziation& end = *path.end;
        assoziation& partner = *end.partner_;
        before.push_back(RectsOf(end, zoom_));
        end.connector_.bend = path.bend;
        partner.connector_.bend = path.partnerBend;
        ComputeHitRects(end.connector_, path.partnerBend, zoom_);
        ComputeHitRects(partner.connector_, path.bend, zoom_);
        end.LayoutLabel(style);
    }
    Sets labels = LabelSets(paths, middles);
    for (const std::vector<std::size_t>& group : labels.Groups()) {
        std::vector<Rect> boxes(group.size());
        std::ranges::transform(group, boxes.begin(),
                               [&](std::size_t i) { return paths[i].end->label_.box; });
        MoveLabelsApart(boxes, paths[group.front()].LabelMovesAlongX());
        for (std::size_t k = 0; k < group.size(); ++k) {
            assoziation& end = *paths[group[k]].end;
            end.label_.box = boxes[k];
            end.label_.overLines = true;
            end.partner_->label_ = end.label_;
        }
    }
    std::vector<Label> placed(paths.size());
    std::ranges::transform(paths, placed.begin(),
                           [](const Path& path) { return path.end->label_; });
    MoveLabelsOffEachOther(paths, placed, zoom_);
    for (std::size_t i = 0; i < paths.size(); ++i) {
        paths[i].end->label_ = paths[i].end->partner_->label_ = placed[i];
    }

    for (std::size_t i = 0; i < paths.size(); ++i) {
        const std::array<Rect, 8> after = RectsOf(*paths[i].end, zoom_);
        if (after == before[i]) continue;
        for (const Rect& rect : before[i]) host_.InvalidateArea(rect);
        for (const Rect& rect : after) host_.InvalidateArea(rect);
    }
}

}  // namespace velk
