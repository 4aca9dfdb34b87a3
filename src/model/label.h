// Where the label of an association stands beside its line, as functions of plain numbers.
#pragma once

#include <cstdint>
#include <string_view>

#include "model/connector.h"
#include "model/geometry.h"
#include "model/zoom.h"

namespace velk {

// What the labels show. Any other number shows no text.
enum class AssociationView : std::int16_t { FieldPairs = 2, Names = 3 };

// Measures in the font of the labels, at the present zoom.
class TextMeasurer {
public:
    virtual int Width(std::string_view text) const = 0;

protected:
    ~TextMeasurer() = default;
};

// What the layout of labels needs from the control.
struct LabelStyle {
    const TextMeasurer& measurer;
    int shortNameLength;  // 0 for names that are never shortened
};

struct Label {
    Rect box;
    bool rightOfAnchor = true;  // and so aligned to the left
    bool belowAnchor = true;    // and so a margin below the top of the box
    bool shortNames = false;

    bool operator==(const Label&) const = default;
};

// One end of the line that is labelled.
struct LabelEnd {
    Side side;
    Point stubEnd;
    Point bend;
    Rect table;
};

struct LabelText {
    int fullWidth = 0;
    int shortWidth = 0;  // 0 when there is no short form
    int lines = 1;
};

// Keeps clear of both tables where there is room, with short names if they help. The answer is
// the same whichever end comes first.
Label PlaceLabelBox(const LabelEnd& one, const LabelEnd& other, const LabelText& text, Zoom zoom);

// The count of a collapsed end hangs at the tip of its stub.
Label PlaceCountBox(Point tip, int textWidth, Zoom zoom);

}  // namespace velk
