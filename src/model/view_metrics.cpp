// The geometry of the whole diagram: its layout and extent, hit testing and centring.
#include <algorithm>
#include <optional>
#include <unordered_set>
#include <utility>
#include <vector>

#include "model/erdmodell.h"

namespace velk {
namespace {

void Reach(Point& farthest, const Rect& rect) {
    farthest = {std::max(farthest.x, rect.right), std::max(farthest.y, rect.bottom)};
}

Rect Moved(const Rect& rect, Point by) {
    return {rect.left + by.x, rect.top + by.y, rect.right + by.x, rect.bottom + by.y};
}

// What a line takes from an end's anchor: the points that PlaceAnchor computes. Its symbol's
// rectangle, which no line or label is laid out by, is computed afresh with them.
struct Anchor {
    Point attach;
    Point symbol;
    Point stubEnd;

    static Anchor Of(const Connector& connector) {
        return {connector.attach, connector.symbol, connector.stubEnd};
    }
    Anchor Moved(Point by) const { return {attach + by, symbol + by, stubEnd + by}; }
    bool operator==(const Anchor&) const = default;
};

// A line, or a label, laid out for the boxes and anchors of its tables, lies the same for those
// moved by whole pixels.
void MoveLine(Connector& connector, Label& label, Label& home, Point by) {
    connector.bend = connector.bend + by;
    connector.stubRect = Moved(connector.stubRect, by);
    connector.middleRect = Moved(connector.middleRect, by);
    label.box = Moved(label.box, by);
    home.box = Moved(home.box, by);
}

// The shift that most of the tables took.
Point MostCommon(const std::vector<std::optional<Point>>& shifts) {
    std::vector<std::pair<Point, int>> counts;
    for (const std::optional<Point>& shift : shifts) {
        if (!shift) continue;
        const auto found = std::ranges::find(counts, *shift, &std::pair<Point, int>::first);
        if (found == counts.end()) {
            counts.emplace_back(*shift, 1);
        } else {
            ++found->second;
        }
    }
    const auto most = std::ranges::max_element(counts, {}, &std::pair<Point, int>::second);
    return most == counts.end() ? Point{} : most->first;
}

// A box lies at trunc((p + o) z): a move of the origin by n pixels, n / z units, moves every box by
// exactly n pixels only where the sums and products are exact. Where the zoom is a power of two
// times a small odd number, n / z for n a multiple of that number has few binary places, and the
// boxes of positions with few binary places, such as whole and half units, all move alike. At
// other zooms the step is a pixel.
constexpr int kWidestCentringStep = 25;

int CentringStep(Zoom zoom) {
    int step = zoom.level;
    while (step > 0 && step % 2 == 0) step /= 2;
    return step <= kWidestCentringStep ? step : 1;
}

int RoundToStep(int pixels, int step) {
    const int half = pixels < 0 ? -step / 2 : step / 2;
    return (pixels + half) / step * step;
}

void Reach(Point& farthest, const assoziation& end) {
    const Connector& connector = end.GetConnector();
    Reach(farthest, connector.symbolRect);
    Reach(farthest, connector.stubRect);
    Reach(farthest, connector.middleRect);
    if (!end.IsCollapsed()) Reach(farthest, end.GetLabel().box);
}

}  // namespace

void erdmodell::InvalidateLayouts() {
    for (tabelle& table : tables_) table.SetLayoutDirty();
}

void erdmodell::UpdateGeometry(const LabelStyle& style) {
    std::vector<tabelle*> all;
    for (tabelle& table : tables_) all.push_back(&table);
    UpdateGeometry(all, style);
}

void erdmodell::UpdateGeometry(std::span<tabelle* const> tables, const LabelStyle& style) {
    const std::unordered_set<const tabelle*> laidOut(tables.begin(), tables.end());
    for (tabelle* table : tables) table->PlaceAnchors();
    for (tabelle* table : tables) {
        for (assoziation& end : table->GetEnds()) {
            // A line between two of the tables is routed once, from the one that lies higher.
            const assoziation* partner = end.GetPartner();
            if (!partner) continue;
            const tabelle& other = partner->GetTable();
            if (other.depth_ > table->depth_ && laidOut.contains(&other)) continue;
            end.Route(style);
        }
    }
    SeparateSharedLines(tables, style);
}

// A move of the origin moves a box by trunc((p + o) z), and a grid-snapped anchor with the origin
// too: not every table moves by the same whole pixels. The boxes and anchors of all are computed
// again, which is cheap; the lines of the tables that moved as most did move with them; and the
// tables that moved otherwise are laid out as an edit of them would be. Only a layout of the lines
// that share sides costs, and that runs for those tables alone.
void erdmodell::FollowOrigin(const LabelStyle& style) {
    std::vector<std::optional<Point>> shifts;
    shifts.reserve(tables_.size());
    std::vector<Anchor> before;
    for (tabelle& table : tables_) {
        const bool due = table.IsLayoutDirty();
        const Rect box = table.GetRect();
        before.clear();
        for (const assoziation& end : table.GetEnds()) before.push_back(Anchor::Of(end.connector_));
        table.SetLayoutDirty();
        table.PlaceAnchors();
        const Point shift = table.GetRect().TopLeft() - box.TopLeft();
        bool rigid = !due && table.GetRect() == Moved(box, shift);
        for (std::size_t at = 0; const assoziation& end : table.GetEnds()) {
            rigid = rigid && Anchor::Of(end.connector_) == before[at++].Moved(shift);
        }
        shifts.push_back(rigid ? std::optional(shift) : std::nullopt);
    }
    const Point common = MostCommon(shifts);
    // A table's place in the list is its depth; one that is not is laid out.
    const auto moved = [&](const tabelle& table) {
        const std::size_t at = table.depth_;
        return at < shifts.size() && &tables_[at] == &table && shifts[at] == common;
    };
    std::vector<tabelle*> changed;
    for (tabelle& table : tables_) {
        if (!moved(table)) changed.push_back(&table);
        for (assoziation& end : table.ends_) {
            if (end.GetPartner()) MoveLine(end.connector_, end.label_, end.home_, common);
        }
    }
    UpdateGeometry(changed, style);
}

tabelle* erdmodell::HitTest(Point point) const {
    tabelle* hit = tables_.FindLast([&](const tabelle& table) { return table.HitTest(point); });
    if (hit) return hit;
    return tables_.FindFirst([&](const tabelle& table) { return table.AssociationAt(point); });
}

void erdmodell::CenterOnFoundTable(Size client) {
    if (foundTable_ == kNoId) return;
    if (const tabelle* found = FindTable(foundTable_)) {
        // By whole steps, near the middle, so that the boxes move alike and their lines with them.
        const Point twice = found->GetRect().TopLeft() + found->GetRect().BottomRight();
        const int step = CentringStep(zoom_);
        const PointF by = AsFloat({RoundToStep((client.width - twice.x) / 2, step),
                                   RoundToStep((client.height - twice.y) / 2, step)});
        origin.x += by.x / zoom_.Factor();
        origin.y += by.y / zoom_.Factor();
    } else {
        foundTable_ = kNoId;
    }
}

void erdmodell::CenterOnPoint(Point point, Size client) {
    CenterOn(AsFloat(point), client);
}

void erdmodell::CenterOn(PointF pixel, Size client) {
    origin.x += (static_cast<float>(client.width) / 2 - pixel.x) / zoom_.Factor();
    origin.y += (static_cast<float>(client.height) / 2 - pixel.y) / zoom_.Factor();
}

Point erdmodell::ToDevice(Point point) const {
    const auto [x, y] = AsFloat(point);
    return {Trunc(x * zoom_.Factor() - origin.x), Trunc(y * zoom_.Factor() - origin.y)};
}

Point erdmodell::ToLogicalScaled(Point point, int scale) const {
    const auto [x, y] = AsFloat(point);
    const auto divisor = static_cast<float>(scale);
    return {Trunc((x + origin.x) / divisor), Trunc((y + origin.y) / divisor)};
}

Point erdmodell::GetFarthestPixel() const {
    Point farthest;
    for (const tabelle& table : tables_) {
        for (const assoziation& end : table.GetEnds()) Reach(farthest, end);
        Reach(farthest, table.GetRect());
    }
    return farthest;
}

// Counted in whole pixels from the one where position (0, 0) lies, so that a diagram which
// reaches no further gives exactly 0. An end without a partner is not drawn.
PointF erdmodell::GetNearestPosition() const {
    const Point zero = {Trunc(origin.x * zoom_.Factor()), Trunc(origin.y * zoom_.Factor())};
    Point nearest = zero;
    const auto approach = [&](const Rect& rect) {
        nearest = {std::min(nearest.x, rect.left), std::min(nearest.y, rect.top)};
    };
    for (const tabelle& table : tables_) {
        approach(table.GetRect());
        for (const assoziation& end : table.GetEnds()) {
            if (end.GetPartner()) std::ranges::for_each(end.GetRects(), approach);
        }
    }
    const auto [x, y] = AsFloat(nearest - zero);
    return {x / zoom_.Factor(), y / zoom_.Factor()};
}

bool erdmodell::ComputeExtent() {
    const auto [right, bottom] = AsFloat(GetFarthestPixel());
    const float margin = 2 * zoom_.Scale();
    const SizeF extent = {(right + margin) / zoom_.Factor() - origin.x,
                          (bottom + margin) / zoom_.Factor() - origin.y};
    return std::exchange(extent_, extent) != extent;
}

// The container may ask for any number of rows, so the product is taken in double precision.
float erdmodell::ComputeRowMetric(int rows) const {
    const float scale = zoom_.Scale();
    const auto inUnits = [&](double pixels) {
        return static_cast<float>(pixels * zoom_.level) / (scale * kNormalZoom);
    };
    const float header = inUnits(zoom_.HeaderFontHeight() + 20);
    const float fields =
        tableView.HidesFields() ? 0 : inUnits(static_cast<double>(zoom_.FieldFontHeight()) * rows);
    return static_cast<float>((header + fields + 1.0) * scale / zoom_.level);
}

}  // namespace velk
