#include "drawing/scene.h"

#include <algorithm>
#include <vector>

#include "drawing/gdi.h"

namespace velk {
namespace {

bool IsInSight(const Scene& scene, const assoziation& end) {
    if (scene.style.draggingTables) {
        if (end.GetTable().IsSelected() || end.GetPartner()->GetTable().IsSelected()) return false;
    }
    return end.IntersectsRect(scene.area) || end.GetPartner()->IntersectsRect(scene.area);
}

// An association is drawn once: through the first of its ends that may be shown.
bool IsDrawnThrough(const assoziation& end, const SceneStyle& style) {
    const auto isShown = [&](const assoziation& any) { return style.showsInactive || any.active; };
    const assoziation& partner = *end.GetPartner();
    return isShown(end) && (!isShown(partner) || end.IsFirstOfPair());
}

// No line runs through a label, whichever table the user brought to the front last: the order of
// the tables is not stored, and the next load may draw the lines in another.
void DrawAssociations(const Scene& scene) {
    std::vector<const assoziation*> drawn;
    for (const tabelle& table : scene.document.GetTables()) {
        for (const assoziation& end : table.GetEnds()) {
            if (!end.GetPartner() || !IsInSight(scene, end)) continue;
            if (!IsDrawnThrough(end, scene.style)) continue;
            DrawAssociation(scene, end);
            drawn.push_back(&end);
        }
    }
    for (const assoziation* end : drawn) DrawLabelOverLines(scene, *end);
}

void DrawTables(const Scene& scene) {
    for (const tabelle& table : scene.document.GetTables()) {
        if (table.GetRect().Overlaps(scene.area)) DrawTable(scene, table);
    }
}

}  // namespace

void DrawRubberBand(const Scene& scene, const RubberBand& band) {
    if (band.shape == RubberBand::Shape::Line) {
        const SelectedObject pen(scene.dc, scene.tools.GetPen(Pen::Green));
        DrawLines(scene.dc, {band.anchor, band.end});
    } else if (band.shape == RubberBand::Shape::Lasso) {
        const SelectedObject pen(scene.dc, scene.tools.GetPen(Pen::Blue));
        const SelectedObject brush(scene.dc, GetStockObject(NULL_BRUSH));
        DrawRectangle(scene.dc, band.GetRect());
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
