// Drawing the diagram on any device context, from the geometry that the model has computed.
#pragma once

#include <windows.h>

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

// One drawing under way. Only what meets `area` is drawn, and the model is never changed.
struct Scene {
    HDC dc;
    Rect area;
    const erdmodell& document;
    const zeichenmittel& tools;
    SceneStyle style;
};

// What the user stretches from the point of a press: a new association's line, or the lasso.
struct RubberBand {
    enum class Shape { None, Line, Lasso };

    Rect GetRect() const { return Rect::Spanning(anchor, end); }

    Shape shape = Shape::None;
    Point anchor;
    Point end;
};

void DrawRubberBand(const Scene& scene, const RubberBand& band);
void DrawPageLines(const Scene& scene, const Grid& pages);
void DrawGridDots(const Scene& scene, const Grid& dots);

// The associations, and the tables above them. Circles and labels are filled with the device
// context's brush and background colour.
void DrawDiagram(const Scene& scene);

// table_drawing.cpp
void DrawTable(const Scene& scene, const tabelle& table);

// association_drawing.cpp: both ends and the line, with the pen of this one, which must have a
// partner.
void DrawAssociation(const Scene& scene, const assoziation& end);

// The label of the association that DrawAssociation drew, or the count of a collapsed end: drawn
// after every line.
void DrawLabelOverLines(const Scene& scene, const assoziation& end);

}  // namespace velk
