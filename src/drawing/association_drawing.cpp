// The end symbols, the line and the label of an association.
#include <string>

#include "drawing/gdi.h"
#include "drawing/scene.h"

namespace velk {
namespace {

Pen PenFor(const assoziation& end) {
    if (end.IsSelected()) return Pen::RedThin;
    return end.active ? Pen::AsBlack : Pen::Inactive;
}

void DrawCircle(HDC dc, const Connector& line, int extraSize) {
    const int radius = line.symbolSize;
    const Point touch = line.symbol + Point{1, 1};
    const Rect bounds =
        Rect::Spanning(touch + line.across * radius, touch - line.across * (radius + extraSize) +
                                                         line.outward * (2 * radius + extraSize));
    Ellipse(dc, bounds.left, bounds.top, bounds.right, bounds.bottom);
}

// From the box to the cross bar, the bar, a circle for an optional end and a crow's foot for
// many: what tells the end's cardinality, which nothing drawn later may hide.
void DrawSymbols(HDC dc, const assoziation& end, int extraCircleSize) {
    const Connector& line = end.GetConnector();
    const Point arm = line.across * (2 * line.symbolSize);
    DrawLines(dc, {line.attach, line.symbol});
    DrawLines(dc, {line.symbol - arm, line.symbol + arm});
    if (!end.mandatory) DrawCircle(dc, line, extraCircleSize);
    if (end.cardinality != assoziation::kMany) return;
    DrawLines(dc, {line.symbol, line.attach - arm, line.symbol, line.attach + arm, line.symbol});
}

// The stub from the cross bar to its end, under the circle.
void DrawStub(HDC dc, const assoziation& end) {
    DrawLines(dc, {end.GetConnector().stubEnd, end.GetConnector().symbol});
}

// The outer segments are drawn both ways, so that they have both of their end pixels.
void DrawLine(HDC dc, const Connector& own, const Connector& partner) {
    DrawLines(dc, {partner.stubEnd, partner.bend, partner.stubEnd, partner.bend, own.bend,
                   own.stubEnd, own.bend});
}

void DrawLabel(const Scene& scene, const assoziation& end) {
    const Zoom zoom = scene.document.GetZoom();
    const Label& label = end.GetLabel();
    const int left = label.box.left + (label.rightOfAnchor ? zoom.Margin() : 0);
    const int right = label.box.right + (label.rightOfAnchor ? zoom.Margin() : -zoom.Margin());
    int top = label.box.top + (label.belowAnchor ? zoom.Margin() : 0);
    for (const std::string& text :
         end.GetLabelLines(scene.document.associationView, scene.style.shortNameLength)) {
        const Rect row = {left, top, right, top + zoom.FieldFontHeight()};
        WriteText(scene.dc, text, row, label.rightOfAnchor ? Align::Left : Align::Right);
        top = row.bottom;
    }
}

// The number of associations that a collapsed end stands for.
void DrawCount(const Scene& scene, const assoziation& end) {
    const Zoom zoom = scene.document.GetZoom();
    const Rect& box = end.GetLabel().box;
    WriteText(scene.dc, std::to_string(end.collapsedCount),
              Rect::At(box.TopLeft(), {box.Width() - zoom.Margin(), zoom.FieldFontHeight()}));
}

}  // namespace

void DrawConnector(const Scene& scene, const assoziation& end) {
    const SelectedObject pen(scene.dc, scene.tools.GetPen(PenFor(end)));
    DrawStub(scene.dc, end);
    if (end.IsCollapsed()) {
        // The gaps between the dots leave what lies under them: a line that the stub crosses
        // stays whole, whichever of the two the list of ends, which no load keeps, gives first.
        const SelectedObject dotted(scene.dc, scene.tools.GetPen(Pen::AsBlackDot));
        const int background = SetBkMode(scene.dc, TRANSPARENT);
        DrawLines(scene.dc, {end.GetConnector().stubEnd, end.GetConnector().bend});
        SetBkMode(scene.dc, background);
        return;
    }
    const assoziation& partner = *end.GetPartner();
    DrawStub(scene.dc, partner);
    DrawLine(scene.dc, end.GetConnector(), partner.GetConnector());
}

void DrawEndSymbols(const Scene& scene, const assoziation& end) {
    const SelectedObject pen(scene.dc, scene.tools.GetPen(PenFor(end)));
    DrawSymbols(scene.dc, end, 0);
    if (!end.IsCollapsed()) DrawSymbols(scene.dc, *end.GetPartner(), 1);
}

void DrawLabelOverLines(const Scene& scene, const assoziation& end) {
    const SelectedObject font(scene.dc, scene.tools.GetFieldFont());
    if (end.IsCollapsed()) return DrawCount(scene, end);
    DrawLabel(scene, end);
}

}  // namespace velk
