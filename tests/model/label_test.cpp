/*
 * Checks where the label of a connecting line and the count of a collapsed end are placed. A table
 * of cases runs through straight lines, the four corners and the Z shapes, and one loop places the
 * label of each from both ends. Two more tests vary the number of lines, the zoom and the tip that
 * a count hangs from. Each case carries its own geometry in pixels, with y growing downwards, so
 * that no test depends on another.
 */
#include <gtest/gtest.h>

#include "model/geometry_print.h"
#include "model/label.h"

namespace velk {

// GoogleTest looks for a PrintTo in the namespace of the printed type, so this one has to stand in
// velk and not beside the tests.
inline void PrintTo(const Label& label, std::ostream* out) {
    // The first label case comes out as "(100, 188, 221, 212) right below"; names are mentioned
    // only when they are short.
    PrintTo(label.box, out);
    *out << (label.rightOfAnchor ? " right" : " left") << (label.belowAnchor ? " below" : " above")
         << (label.shortNames ? " short" : "");
}

}  // namespace velk

namespace velk::test {
namespace {

using enum Side;

// One line between two tables and the label it should get. An end gives the side of the table that
// it leaves, the tip of its stub, the next bend and the box of the table. In a corner both ends
// share the bend; in a Z each has its own, and the middle piece of the line joins the two.
struct LabelCase {
    const char* name;
    LabelEnd left;  // the end whose stub ends further left
    LabelEnd right;
    // 0 means that there are no short names. UpperLeftCornerShort and
    // UpperLeftCornerBesideThePartnerStub share their geometry: from the bend at x = 50 a full box
    // would reach 171, into the partner that starts at 150. With 40 the short box ends at 111 and
    // stays at the bend; with 0 the full box moves to the partner's stub and covers 4 to 125.
    int shortWidth;
    // The flags tell which way the box lies from the point it hangs on. In LowerRightCorner that
    // is the bend at (450, 250), and the box from (329, 226) to (450, 250) lies left of it and
    // above.
    Label label;
};

// All six constants are plain bools, so a row with two of them swapped still compiles. The order
// is right or left, below or above, short or full.
constexpr bool kRight = true;
constexpr bool kLeft = false;
constexpr bool kBelow = true;
constexpr bool kAbove = false;
constexpr bool kShort = true;
// Full names are also expected where they are too wide and nothing shorter exists. In
// StraightAcrossAShortGapWithoutShortNames the stubs leave 80 pixels for a box of 121; its left
// edge is 125 + (80 - 121) / 2 = 105, with half of -41 cut to -20, so it overhangs both tips.
constexpr bool kFull = false;

// At 100 % with one line of 100 pixels the box is 121 x 24; its short form is 61 wide.
constexpr LabelCase kLabelCases[] = {
    {"StraightDown",
     {Bottom, {100, 125}, {100, 200}, {50, 0, 150, 100}},
     {Top, {100, 275}, {100, 200}, {50, 300, 150, 400}},
     0,
     {{100, 188, 221, 212}, kRight, kBelow, kFull}},
    {"StraightAcross",
     {Right, {125, 100}, {262, 100}, {0, 50, 100, 150}},
     {Left, {400, 100}, {262, 100}, {425, 50, 525, 150}},
     0,
     {{202, 76, 323, 100}, kRight, kAbove, kFull}},
    {"StraightAcrossAShortGap",
     {Right, {125, 100}, {165, 100}, {0, 50, 100, 150}},
     {Left, {205, 100}, {165, 100}, {230, 50, 330, 150}},
     40,
     {{134, 76, 255, 100}, kRight, kAbove, kShort}},
    {"StraightAcrossAShortGapWithoutShortNames",
     {Right, {125, 100}, {165, 100}, {0, 50, 100, 150}},
     {Left, {205, 100}, {165, 100}, {230, 50, 330, 150}},
     0,
     {{105, 76, 226, 100}, kRight, kAbove, kFull}},
    {"LevelStubsThatBendApart",
     {Top, {100, 75}, {100, 75}, {50, 100, 150, 200}},
     {Top, {300, 75}, {300, 75}, {250, 100, 350, 200}},
     0,
     {{139, 51, 260, 75}, kRight, kAbove, kFull}},

    {"UpperLeftCorner",
     {Top, {50, 175}, {50, 50}, {0, 200, 100, 300}},
     {Left, {375, 50}, {50, 50}, {400, 0, 500, 100}},
     0,
     {{50, 50, 171, 74}, kRight, kBelow, kFull}},
    {"UpperLeftCornerAlongTheOwnTable",
     {Left, {75, 220}, {75, 125}, {100, 140, 200, 300}},
     {Bottom, {350, 125}, {75, 125}, {300, 0, 400, 100}},
     0,
     {{200, 125, 321, 149}, kRight, kBelow, kFull}},
    {"UpperLeftCornerBelowThePartner",
     {Top, {50, 175}, {50, 50}, {0, 200, 100, 300}},
     {Left, {125, 50}, {50, 50}, {150, 0, 250, 100}},
     0,
     {{50, 100, 171, 124}, kRight, kBelow, kFull}},
    {"UpperLeftCornerShort",
     {Top, {50, 175}, {50, 50}, {0, 200, 100, 300}},
     {Left, {125, 50}, {50, 50}, {150, 0, 250, 190}},
     40,
     {{50, 50, 111, 74}, kRight, kBelow, kShort}},
    {"UpperLeftCornerShortAlongTheOwnTable",
     {Top, {40, 38}, {40, 37}, {0, 60, 80, 160}},
     {Left, {125, 37}, {40, 37}, {150, 0, 250, 80}},
     40,
     {{80, 37, 141, 61}, kRight, kBelow, kShort}},
    {"UpperLeftCornerShortBelowThePartnerThatReachesPastTheStub",
     {Top, {50, 165}, {50, 50}, {0, 200, 100, 300}},
     {Left, {75, 50}, {50, 50}, {100, 0, 200, 170}},
     40,
     {{50, 170, 111, 194}, kRight, kBelow, kShort}},
    {"UpperLeftCornerBesideThePartnerStub",
     {Top, {50, 175}, {50, 50}, {0, 200, 100, 300}},
     {Left, {125, 50}, {50, 50}, {150, 0, 250, 190}},
     0,
     {{4, 26, 125, 50}, kLeft, kAbove, kFull}},
    {"UpperLeftCornerBesideThePartnerBox",
     {Left, {75, 220}, {75, 125}, {100, 140, 400, 300}},
     {Bottom, {350, 125}, {75, 125}, {300, 0, 400, 100}},
     0,
     {{179, 101, 300, 125}, kLeft, kAbove, kFull}},

    {"UpperRightCorner",
     {Right, {275, 150}, {475, 150}, {100, 100, 250, 200}},
     {Top, {475, 375}, {475, 150}, {400, 400, 600, 500}},
     0,
     {{354, 150, 475, 174}, kLeft, kBelow, kFull}},
    {"UpperRightCornerAgainstThePartner",
     {Bottom, {50, 125}, {225, 125}, {0, 0, 100, 100}},
     {Right, {225, 190}, {225, 125}, {100, 140, 200, 240}},
     0,
     {{-21, 125, 100, 149}, kLeft, kBelow, kFull}},
    {"UpperRightCornerBelowTheOwnTable",
     {Right, {275, 150}, {300, 150}, {100, 100, 250, 200}},
     {Top, {300, 375}, {300, 150}, {250, 400, 350, 500}},
     0,
     {{179, 200, 300, 224}, kLeft, kBelow, kFull}},
    {"UpperRightCornerShort",
     {Right, {275, 150}, {330, 150}, {100, 100, 250, 200}},
     {Top, {330, 185}, {330, 150}, {280, 210, 380, 310}},
     40,
     {{269, 150, 330, 174}, kLeft, kBelow, kShort}},
    {"UpperRightCornerOnTheOwnStub",
     {Right, {275, 150}, {330, 150}, {100, 100, 250, 200}},
     {Top, {330, 185}, {330, 150}, {280, 210, 380, 310}},
     0,
     {{275, 126, 396, 150}, kRight, kAbove, kFull}},

    {"LowerRightCorner",
     {Right, {125, 250}, {450, 250}, {0, 200, 100, 300}},
     {Bottom, {450, 125}, {450, 250}, {400, 0, 500, 100}},
     0,
     {{329, 226, 450, 250}, kLeft, kAbove, kFull}},
    {"LowerRightCornerAgainstThePartner",
     {Top, {50, 175}, {225, 175}, {0, 200, 100, 300}},
     {Right, {225, 110}, {225, 175}, {100, 60, 200, 160}},
     0,
     {{-21, 151, 100, 175}, kLeft, kAbove, kFull}},
    {"LowerRightCornerOnTheOwnTable",
     {Right, {125, 250}, {200, 250}, {0, 200, 100, 300}},
     {Bottom, {200, 125}, {200, 250}, {150, 0, 250, 100}},
     0,
     {{79, 176, 200, 200}, kLeft, kAbove, kFull}},
    {"LowerRightCornerShort",
     {Right, {125, 250}, {200, 250}, {0, 200, 100, 300}},
     {Bottom, {200, 215}, {200, 250}, {150, 90, 250, 190}},
     40,
     {{139, 226, 200, 250}, kLeft, kAbove, kShort}},
    {"LowerRightCornerUnderTheOwnStub",
     {Right, {125, 250}, {200, 250}, {0, 200, 100, 300}},
     {Bottom, {200, 215}, {200, 250}, {150, 90, 250, 190}},
     0,
     {{125, 250, 246, 274}, kRight, kBelow, kFull}},

    {"LowerLeftCorner",
     {Bottom, {50, 125}, {50, 350}, {0, 0, 100, 100}},
     {Left, {375, 350}, {50, 350}, {400, 300, 500, 400}},
     0,
     {{50, 326, 171, 350}, kRight, kAbove, kFull}},
    {"LowerLeftCornerAlongTheOwnTable",
     {Left, {75, 50}, {75, 115}, {100, 0, 200, 100}},
     {Top, {350, 115}, {75, 115}, {300, 140, 400, 240}},
     0,
     {{200, 91, 321, 115}, kRight, kAbove, kFull}},
    {"LowerLeftCornerOnThePartner",
     {Bottom, {50, 125}, {50, 350}, {0, 0, 100, 100}},
     {Left, {125, 350}, {50, 350}, {150, 300, 250, 400}},
     0,
     {{50, 276, 171, 300}, kRight, kAbove, kFull}},
    {"LowerLeftCornerShort",
     {Bottom, {50, 125}, {50, 350}, {0, 0, 100, 100}},
     {Left, {125, 350}, {50, 350}, {150, 110, 250, 400}},
     40,
     {{50, 326, 111, 350}, kRight, kAbove, kShort}},
    {"LowerLeftCornerUnderThePartnerStub",
     {Bottom, {50, 125}, {50, 350}, {0, 0, 100, 100}},
     {Left, {125, 350}, {50, 350}, {150, 110, 250, 400}},
     0,
     {{4, 350, 125, 374}, kLeft, kBelow, kFull}},

    {"ZUpAcrossBesideThePartner",
     {Top, {50, 275}, {50, 200}, {0, 300, 100, 400}},
     {Bottom, {350, 125}, {350, 200}, {300, 0, 400, 100}},
     0,
     {{229, 176, 350, 200}, kLeft, kAbove, kFull}},
    {"ZUpAcrossAgainstThePartner",
     {Top, {50, 275}, {50, 274}, {0, 300, 100, 400}},
     {Bottom, {350, 273}, {350, 274}, {300, 151, 400, 251}},
     0,
     {{179, 250, 300, 274}, kLeft, kAbove, kFull}},
    {"ZUpAcrossUnderThePartnerStub",
     {Top, {50, 275}, {50, 274}, {0, 300, 100, 400}},
     {Bottom, {100, 273}, {100, 274}, {0, 151, 200, 251}},
     0,
     {{100, 273, 221, 297}, kRight, kBelow, kFull}},

    {"ZDownAcrossBesideTheOwnTable",
     {Bottom, {50, 125}, {50, 200}, {0, 0, 100, 100}},
     {Top, {350, 275}, {350, 200}, {300, 300, 400, 400}},
     0,
     {{50, 176, 171, 200}, kRight, kAbove, kFull}},
    {"ZDownAcrossAgainstTheOwnTable",
     {Bottom, {50, 125}, {50, 126}, {0, 0, 100, 103}},
     {Top, {350, 127}, {350, 126}, {300, 149, 400, 249}},
     0,
     {{100, 102, 221, 126}, kRight, kAbove, kFull}},
    {"ZDownAcrossUnderTheOwnStub",
     {Bottom, {50, 125}, {50, 126}, {0, 0, 400, 103}},
     {Top, {350, 127}, {350, 126}, {300, 149, 400, 249}},
     0,
     {{-71, 125, 50, 149}, kLeft, kBelow, kFull}},

    {"ZUpBesideThePartner",
     {Right, {125, 350}, {300, 350}, {0, 300, 100, 400}},
     {Left, {475, 50}, {300, 50}, {500, 0, 600, 100}},
     0,
     {{300, 50, 421, 74}, kRight, kBelow, kFull}},
    {"ZUpUnderThePartner",
     {Right, {125, 350}, {215, 350}, {0, 300, 100, 400}},
     {Left, {305, 50}, {215, 50}, {330, 0, 430, 100}},
     0,
     {{215, 100, 336, 124}, kRight, kBelow, kFull}},
    {"ZUpBesideThePartnerStub",
     {Right, {125, 350}, {215, 350}, {0, 300, 100, 400}},
     {Left, {305, 50}, {215, 50}, {330, 0, 430, 360}},
     0,
     {{184, 26, 305, 50}, kLeft, kAbove, kFull}},
    {"ZUpShort",
     {Right, {125, 350}, {215, 350}, {0, 300, 100, 400}},
     {Left, {305, 50}, {215, 50}, {330, 0, 430, 360}},
     40,
     {{215, 50, 276, 74}, kRight, kBelow, kShort}},

    {"ZDownBesideThePartner",
     {Right, {275, 150}, {375, 150}, {150, 100, 250, 200}},
     {Left, {475, 250}, {375, 250}, {500, 200, 600, 300}},
     0,
     {{375, 226, 496, 250}, kRight, kAbove, kFull}},
    {"ZDownOnThePartner",
     {Right, {275, 150}, {370, 150}, {150, 100, 250, 200}},
     {Left, {465, 250}, {370, 250}, {490, 200, 590, 300}},
     0,
     {{370, 176, 491, 200}, kRight, kAbove, kFull}},
    {"ZDownUnderThePartnerStub",
     {Right, {275, 150}, {370, 150}, {150, 100, 250, 200}},
     {Left, {465, 250}, {370, 250}, {490, 100, 590, 300}},
     0,
     {{344, 250, 465, 274}, kLeft, kBelow, kFull}},
    {"ZDownShort",
     {Right, {275, 150}, {370, 150}, {150, 100, 250, 200}},
     {Left, {465, 250}, {370, 250}, {490, 100, 590, 300}},
     40,
     {{370, 226, 491, 250}, kRight, kAbove, kShort}},
};

TEST(Label, EveryShapeOfLineHasItsPlace) {
    // The bindings go by position and must follow the order of the members in LabelCase. Since
    // left and right have the same type, the compiler would not notice if they were exchanged.
    for (const auto& [name, left, right, shortWidth, label] : kLabelCases) {
        const LabelText text = {.fullWidth = 100, .shortWidth = shortWidth};
        EXPECT_EQ(PlaceLabelBox(left, right, text, {42}), label) << name;
        // The ends may come in either order. The whole label has to be equal, flags included, so
        // right and left describe the picture and not the order of the arguments.
        EXPECT_EQ(PlaceLabelBox(right, left, text, {42}), label) << name << ", from the right";
    }
}

// At the first zoom the expected box is 21 pixels wider than its text and 16 pixels high for each
// line, plus 8. With the zoom the height grows as a whole, but in the width only the 21 does: the
// text width is taken as given.
TEST(Label, TheBoxGrowsWithTheLinesAndTheZoom) {
    // The stubs end at 100 and 500, so the middle of the line is at 300. Each box is centred on
    // that height and has its left edge on the line at x = 100.
    const LabelEnd top = {Bottom, {100, 100}, {100, 300}, {50, 0, 150, 75}};
    const LabelEnd bottom = {Top, {100, 500}, {100, 300}, {50, 525, 150, 600}};
    const LabelText text = {.fullWidth = 100, .lines = 3};
    // Three lines give 3 * 16 + 8 = 56 pixels, 28 on either side of the middle.
    EXPECT_EQ(PlaceLabelBox(top, bottom, text, {42}).box, Rect(100, 272, 221, 328));
    // Twice the zoom gives 100 + 42 = 142 by 112. If the text width were scaled too, the right
    // edge would be at 342.
    EXPECT_EQ(PlaceLabelBox(top, bottom, text, {84}).box, Rect(100, 244, 242, 356));
    // Without lines the 8 pixels remain, so the box does not become empty.
    EXPECT_EQ(PlaceLabelBox(top, bottom, {.fullWidth = 100, .lines = 0}, {42}).box,
              Rect(100, 296, 221, 304));
}

// The tip is the upper left corner of the box, and the size follows the rule for a label of one
// line: 7 + 21 = 28 wide and 24 high.
TEST(Label, TheCountOfACollapsedEndHangsFromTheTipOfItsStub) {
    EXPECT_EQ(PlaceCountBox({10, 20}, 7, {42}), Label({10, 20, 38, 44}, kRight, kBelow, kFull));
    // At a tiny zoom fractions are dropped: 21 * 3 / 42 = 1.5 adds 1 to the width of 7, and 24 * 3
    // / 42 = 1.7 leaves a height of 1.
    EXPECT_EQ(PlaceCountBox({10, 20}, 7, {3}).box, Rect(10, 20, 18, 21));
}

}  // namespace
}  // namespace velk::test
