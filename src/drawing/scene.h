// Drawing the diagram on any device context, from the geometry that the model has computed.
#pragma once

#include <windows.h>

#include <span>
#include <vector>

#include "drawing/zeichenmittel.h"
#include "model/erdmodell.h"
#include "model/page_grid.h"

namespace velk {

// What the control's state adds to the picture.
struct SceneStyle {
    int shortNameLength = 0;
    bool showsInactive = true;    // else an association is drawn through an active end only
    bool paleFrames = false;      // while the user draws associations
    bool draggingTables = false;  // hides the associations of the selected tables
};

// One drawing under way. Only what meets `area` is drawn, and where `parts` are given, only what
// reaches one of them too: a window may have no more than a thin outline to paint again, around
// much that stays as it was. The model is never changed.
struct Scene {
    HDC dc;
    Rect area;
    const erdmodell& document;
    const zeichenmittel& tools;
    SceneStyle style;
    std::span<const Rect> parts;
};

// What the user stretches from the point of a press: a new association's line, or the lasso.
struct RubberBand {
    enum class Shape { None, Line, Lasso };

    // A side of the lasso, from its pixel at the anchor's side to its last pixel. Each side is
    // drawn from there, so that a side that keeps its start keeps its dots as the band grows or
    // shrinks.
    struct Side {
        Point from;
        Point to;
    };

    Rect GetRect() const { return Rect::Spanning(anchor, end); }
    // The two sides through the anchor first, then the two through the end; none where the band
    // has no room inside.
    std::vector<Side> GetSides() const;
    // What differs between `before` and this band, with a margin of `width` pixels on either side
    // of its pen. Of the lasso that is its sides and not the tables inside, and of a side that
    // keeps its start only the part by which it grew or shrank.
    std::vector<Rect> GetChangeFrom(const RubberBand& before, int width) const;

    Shape shape = Shape::None;
    Point anchor;
    Point end;
};

void DrawRubberBand(const Scene& scene, const RubberBand& band);
void DrawPageLines(const Scene& scene, const Grid& pages);
void DrawGridDots(const Scene& scene, const Grid& dots);

// The lines of the associations, their labels and their end symbols, and the tables above them.
// Circles and labels are filled with the device context's brush and background colour.
void DrawDiagram(const Scene& scene);

// table_drawing.cpp
void DrawTable(const Scene& scene, const tabelle& table);

// association_drawing.cpp. An association is drawn in three layers, each of them for every
// association before the next: its line, its label over the lines, and its end symbols over the
// labels. Lines and symbols take the pen of this end, which must have a partner.

// The line from stub end to stub end, or the dotted stub of a collapsed end.
void DrawConnector(const Scene& scene, const assoziation& end);

// The label of the association, or the count of a collapsed end.
void DrawLabelOverLines(const Scene& scene, const assoziation& end);

// The symbols of both ends, or of the collapsed end alone. A circle is filled with the device
// context's brush, and so covers the stub under it.
void DrawEndSymbols(const Scene& scene, const assoziation& end);

}  // namespace velk
