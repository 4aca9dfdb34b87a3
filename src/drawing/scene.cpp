#include "drawing/scene.h"

#include <algorithm>
#include <vector>

#include "drawing/gdi.h"

namespace velk {
namespace {

// Something reaches as far as a change of it invalidates. An empty rectangle, such as the box of a
// label at a zoom that shows no text, reaches nothing, though Overlaps may say otherwise.
bool ReachesAPart(const Scene& scene, std::span<const Rect> reach) {
    if (scene.parts.empty()) return true;
    return std::ranges::any_of(reach, [&](const Rect& rect) {
        if (rect.Width() <= 0 || rect.Height() <= 0) return false;
        return std::ranges::any_of(scene.parts,
                                   [&](const Rect& part) { return rect.Overlaps(part); });
    });
}

bool ReachesAPart(const Scene& scene, const assoziation& end) {
    return ReachesAPart(scene, end.GetInvalidRects(scene.document.GetZoom()));
}

bool IsInSight(const Scene& scene, const assoziation& end) {
    const assoziation& partner = *end.GetPartner();
    if (scene.style.draggingTables) {
        if (end.GetTable().IsSelected() || partner.GetTable().IsSelected()) return false;
    }
    if (!end.IntersectsRect(scene.area) && !partner.IntersectsRect(scene.area)) return false;
    return ReachesAPart(scene, end) || ReachesAPart(scene, partner);
}

// An association is drawn once: through the first of its ends that may be shown.
bool IsDrawnThrough(const assoziation& end, const SceneStyle& style) {
    const auto isShown = [&](const assoziation& any) { return style.showsInactive || any.active; };
    const assoziation& partner = *end.GetPartner();
    return isShown(end) && (!isShown(partner) || end.IsFirstOfPair());
}

// No line runs through a label, and no label hides an end symbol, whichever table the user
// brought to the front last: the order of the tables is not stored, and the next load may draw
// the lines in another.
void DrawAssociations(const Scene& scene) {
    std::vector<const assoziation*> drawn;
    for (const tabelle& table : scene.document.GetTables()) {
        for (const assoziation& end : table.GetEnds()) {
            if (!end.GetPartner() || !IsInSight(scene, end)) continue;
            if (IsDrawnThrough(end, scene.style)) drawn.push_back(&end);
        }
    }
    // Where two labels overlap, the one on top is that of the higher id, not of the table that
    // the user brought to the front last.
    std::ranges::sort(drawn, {}, &assoziation::GetId);
    for (const assoziation* end : drawn) DrawConnector(scene, *end);
    for (const assoziation* end : drawn) DrawLabelOverLines(scene, *end);
    for (const assoziation* end : drawn) DrawEndSymbols(scene, *end);
}

void DrawTables(const Scene& scene) {
    for (const tabelle& table : scene.document.GetTables()) {
        const Rect reach = table.GetRect().Inflated(scene.document.GetZoom().Margin());
        if (table.GetRect().Overlaps(scene.area) && ReachesAPart(scene, {&reach, 1})) {
            DrawTable(scene, table);
        }
    }
}

}  // namespace

std::vector<RubberBand::Side> RubberBand::GetSides() const {
    const Rect rect = GetRect();
    if (rect.Width() < 1 || rect.Height() < 1) return {};
    // The pixels of the sides, as a rectangle of these bounds draws them.
    const int nearX = anchor.x <= end.x ? rect.left : rect.right - 1;
    const int farX = anchor.x <= end.x ? rect.right - 1 : rect.left;
    const int nearY = anchor.y <= end.y ? rect.top : rect.bottom - 1;
    const int farY = anchor.y <= end.y ? rect.bottom - 1 : rect.top;
    return {{{nearX, nearY}, {farX, nearY}},
            {{nearX, nearY}, {nearX, farY}},
            {{nearX, farY}, {farX, farY}},
            {{farX, nearY}, {farX, farY}}};
}

namespace {

// The pixels from `from` to `to`, with `width` more on every side.
Rect Around(Point from, Point to, int width) {
    const Rect span = Rect::Spanning(from, to);
    return {span.left - width, span.top - width, span.right + 1 + width, span.bottom + 1 + width};
}

int Sign(int value) {
    return (value > 0) - (value < 0);
}

// Whether `after` starts where `before` did and runs the same way, so that it draws the same dots
// as far as the shorter of the two reaches.
bool Continues(const RubberBand::Side& before, const RubberBand::Side& after) {
    const Point a = before.to - before.from;
    const Point b = after.to - after.from;
    const bool horizontal = a.y == 0 && b.y == 0;
    const bool vertical = a.x == 0 && b.x == 0;
    if (before.from != after.from || (!horizontal && !vertical)) return false;
    const int alongA = horizontal ? a.x : a.y;
    const int alongB = horizontal ? b.x : b.y;
    return Sign(alongA) * Sign(alongB) >= 0;
}

}  // namespace

std::vector<Rect> RubberBand::GetChangeFrom(const RubberBand& before, int width) const {
    const auto outer = [width](const RubberBand& band) { return band.GetRect().Inflated(width); };
    if (shape == Shape::Line || before.shape == Shape::Line) {
        std::vector<Rect> change;
        if (before.shape == Shape::Line) change.push_back(outer(before));
        if (shape == Shape::Line) change.push_back(outer(*this));
        return change;
    }
    const std::vector<Side> old =
        before.shape == Shape::Lasso ? before.GetSides() : std::vector<Side>();
    const std::vector<Side> now = shape == Shape::Lasso ? GetSides() : std::vector<Side>();
    std::vector<Rect> change;
    for (std::size_t k = 0; k < std::max(old.size(), now.size()); ++k) {
        if (k < old.size() && k < now.size() && Continues(old[k], now[k])) {
            // The two ends lie on one line from the common start.
            if (old[k].to != now[k].to) change.push_back(Around(old[k].to, now[k].to, width));
            continue;
        }
        if (k < old.size()) change.push_back(Around(old[k].from, old[k].to, width));
        if (k < now.size()) change.push_back(Around(now[k].from, now[k].to, width));
    }
    return change;
}

void DrawRubberBand(const Scene& scene, const RubberBand& band) {
    if (band.shape == RubberBand::Shape::Line) {
        const SelectedObject pen(scene.dc, scene.tools.GetPen(Pen::Green));
        DrawLines(scene.dc, {band.anchor, band.end});
    } else if (band.shape == RubberBand::Shape::Lasso) {
        const SelectedObject pen(scene.dc, scene.tools.GetPen(Pen::Blue));
        for (const RubberBand::Side& side : band.GetSides()) {
            const Point step = {Sign(side.to.x - side.from.x), Sign(side.to.y - side.from.y)};
            DrawLines(scene.dc, {side.from, side.to + (step == Point{} ? Point{1, 0} : step)});
        }
    }
}

void DrawPageLines(const Scene& scene, const Grid& pages) {
    const SelectedObject pen(scene.dc, scene.tools.GetPen(Pen::GreyDot));
    const int left = std::max(Trunc(pages.x.start), 0);
    const int top = std::max(Trunc(pages.y.start), 0);
    for (const Ruling::Line& line : pages.y.LinesFrom(0)) {
        DrawLines(scene.dc, {{left, Trunc(line.at)}, {pages.x.last, Trunc(line.at)}});
    }
    for (const Ruling::Line& line : pages.x.LinesFrom(0)) {
        DrawLines(scene.dc, {{Trunc(line.at), top}, {Trunc(line.at), pages.y.last}});
    }
}

// At a small zoom there are tens of thousands of dots, so a whole row goes to GDI at once.
void DrawGridDots(const Scene& scene, const Grid& dots) {
    std::vector<POINT> row;
    for (const Ruling::Line& column : dots.x.LinesFrom(0)) {
        row.insert(row.end(), {{Trunc(column.at), 0}, {Trunc(column.at) + 1, 0}});
    }
    const std::vector<DWORD> lengths(row.size() / 2, 2);
    const SelectedObject pen(scene.dc, GetStockObject(BLACK_PEN));
    for (const Ruling::Line& line : dots.y.LinesFrom(0)) {
        for (POINT& point : row) point.y = Trunc(line.at);
        PolyPolyline(scene.dc, row.data(), lengths.data(), static_cast<DWORD>(lengths.size()));
    }
}

void DrawDiagram(const Scene& scene) {
    DrawAssociations(scene);
    DrawTables(scene);
}

}  // namespace velk
