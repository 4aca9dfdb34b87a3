/*
 * Checks how a table's box follows from its size, view, zoom, rows and the slots of its ends, and
 * what a point in or near the box hits. All tests but the last run CalcLayout or UpdateGeometry
 * before they look, because boxes, buttons and connectors are results of those calls. Where no
 * zoom is set, the expected pixels follow the scale of zoom 42. The last test covers
 * DistributeAnchors, which chooses the slots that the box must make room for.
 */
#include <cmath>
#include <string_view>

#include "model/document_fixture.h"
#include "model/geometry_print.h"

namespace velk::test {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

using enum Side;

// size and height are in size units, while rect and headerHeight are in pixels at the case's zoom.
// CalcLayout writes the height it settled on back into size.
struct BoxCase {
    const char* name;
    // Code 1 shows no rows and 2 does; adding 0x100 brings a label line, which raises headerHeight
    // from 30 to 51.
    int view;
    SizeF size;
    int fields;
    Side side;  // of one end in slot 2, unless the slot says otherwise
    int slot;
    // One unit is zoom pixels, and the box starts 2 pixels earlier at zoom 42: 2 * 42 - 2 = 82.
    PointF position;
    int zoom;
    Rect rect;
    float height;
    float headerHeight;
};

constexpr int kNoEnd = -1;

// At zoom 42 a size unit is 15 pixels and the box adds 4, so width 10 gives 154 pixels, from -2 to
// 152. A slot needs one unit more than its number: slot 7 at the top widens 3 to 8, which is 124
// pixels. Five rows of 16 pixels add 80 to the three units without rows, hence 80 / 15 + 3. Zoom
// 10 scales the rectangle of zoom 42 and drops the fraction: 236 * 10 / 42 gives 56.
constexpr BoxCase kBoxCases[] = {
    {"NarrowWidensToTheMinimum", 2, {3, 3}, 0, Top, kNoEnd, {}, 42, {-2, -2, 77, 47}, 3, 30},
    {"TopSlotWidens", 2, {3, 3}, 0, Top, 7, {}, 42, {-2, -2, 122, 47}, 3, 30},
    {"BottomSlotWidens", 2, {3, 3}, 0, Bottom, 7, {}, 42, {-2, -2, 122, 47}, 3, 30},
    {"NamesOnly", 1, {10, 3}, 4, Top, kNoEnd, {}, 42, {-2, -2, 152, 30}, 28.F / 15, 30},
    {"NamesOnlyWithALabelLine",
     0x101,
     {10, -2},
     4,
     Top,
     kNoEnd,
     {},
     42,
     {-2, -2, 152, 55},
     53.F / 15,
     51},
    {"NamesOnlyRaisedByARightSlot", 1, {10, 3}, 0, Right, 2, {}, 42, {-2, -2, 152, 47}, 3, 30},
    {"HeaderOnly", 2, {10, -1}, 4, Top, kNoEnd, {}, 42, {-2, -2, 152, 47}, 3, 30},
    {"HeaderOnlyWithALabelLine",
     0x102,
     {10, -1},
     4,
     Top,
     kNoEnd,
     {},
     42,
     {-2, -2, 152, 62},
     9.F / 15 + 51.F / 15,
     51},
    {"AllFields", 2, {10, -2}, 5, Top, kNoEnd, {}, 42, {-2, -2, 152, 127}, 80.F / 15 + 3, 30},
    {"AllOfNoFields", 3, {10, -2}, 0, Top, kNoEnd, {}, 42, {-2, -2, 152, 47}, 3, 30},
    {"LeftSlotRaises", 2, {10, 3}, 0, Left, 6, {}, 42, {-2, -2, 152, 107}, 7, 30},
    {"Placed", 2, {10, 3}, 0, Top, kNoEnd, {2, 1}, 42, {82, 40, 236, 89}, 3, 30},
    {"PlacedAtTwiceTheSize", 2, {10, 3}, 0, Top, kNoEnd, {2, 1}, 84, {164, 80, 472, 178}, 3, 60},
    {"PlacedAtASmallZoom", 2, {10, 3}, 0, Top, kNoEnd, {2, 1}, 10, {19, 9, 56, 21}, 3, 300.F / 42},
};

TEST_F(DocumentTest, BoxesKeepTheirMinimumAndMakeRoomForTheirSlots) {
    for (const BoxCase& c : kBoxCases) {
        document.SetZoom(c.zoom);
        document.tableView.SetCode(c.view);
        tabelle& table = Table(c.zoom * 1000 + static_cast<int>(&c - kBoxCases));
        for (int id = 1; id <= c.fields; ++id) Field(table, table.GetId().value + id * 10);
        if (c.slot != kNoEnd) {
            assoziation& end = End(table, table.GetId().value + 500000, 0);
            end.side = c.side;
            end.slot = c.slot;
        }
        table.position = c.position;
        table.size = c.size;
        // Must follow the settings above, as the result depends on them; it also replaces a height
        // of -1 or -2 by a computed one.
        table.CalcLayout();
        EXPECT_EQ(table.GetRect(), c.rect) << c.name;
        EXPECT_FLOAT_EQ(table.size.height, c.height) << c.name;
        EXPECT_FLOAT_EQ(table.GetBox().headerHeight, c.headerHeight) << c.name;
    }
}

// An end that goes takes the room of its slot with it where the view computes the height, as the
// next load does; where the height is the container's, the box keeps it. Table 1's right side has
// an end in slot 6, whose partner is in table 2, and the association or table 2 goes.
TEST_F(DocumentTest, ABoxGivesBackTheRoomOfTheSlotOfAnEndThatGoes) {
    struct : TextMeasurer {
        int Width(std::string_view text) const override { return static_cast<int>(text.size()); }
    } measurer;
    const struct {
        const char* name;
        int view;
        bool partnerDeleted;
        float height;
    } cases[] = {
        {"AssociationDeletedWithoutRows", 1, false, 28.F / 15},
        {"PartnerDeletedWithoutRows", 1, true, 28.F / 15},
        {"AssociationDeletedWithRows", 2, false, 7},
    };
    for (const auto& c : cases) {
        document.Clear();
        document.tableView.SetCode(c.view);
        tabelle& table = Table(1);
        tabelle& partner = Table(2);
        partner.position = {20, 1};
        assoziation& end = End(table, 11, 12);
        end.side = Right;
        end.slot = 6;
        End(partner, 12, 11).side = Left;
        document.LinkAssociations(false);
        document.UpdateGeometry({measurer, 8});
        ASSERT_FLOAT_EQ(table.size.height, 7) << c.name;

        std::vector<tabelle*> changed;
        if (c.partnerDeleted) {
            // No Select call is made here: the deletion relies on BringToFront leaving the partner
            // selected.
            document.BringToFront(partner);
            changed = document.DeleteSelectedTables(TableRemoval::FromSchema);
        } else {
            end.Select();
            changed = document.DeleteSelectedAssociations();
        }
        document.UpdateGeometry(changed, {measurer, 8});
        EXPECT_FLOAT_EQ(table.size.height, c.height) << c.name;
        const Rect afterTheEdit = table.GetRect();
        // Discards the layouts, so that a full update has to arrive at the same rectangle as the
        // partial one.
        document.InvalidateLayouts();
        document.UpdateGeometry({measurer, 8});
        EXPECT_EQ(afterTheEdit, table.GetRect()) << c.name;
    }
}

TEST_F(DocumentTest, TheButtonsStandInTheHeaderAndTheChooserOnTheCorner) {
    tabelle& table = Table(1);
    table.CalcLayout();
    const TableBox& box = table.GetBox();
    using Corners = std::array<Point, 3>;
    EXPECT_EQ(box.allFieldsButton.corners, (Corners{{{133, 16}, {146, 16}, {140, 26}}}));
    EXPECT_EQ(box.noFieldsButton.corners, (Corners{{{140, 3}, {133, 13}, {146, 13}}}));
    EXPECT_EQ(box.resizeChooser.corners, (Corners{{{151, 26}, {131, 46}, {151, 46}}}));
}

// A table at (1, 1) with five fields, in the box (40, 40, 194, 169).
class TableTargets : public DocumentTest {
protected:
    TableTargets() {
        for (const int id : {11, 12, 13, 14, 15}) Field(table, id);
        table.position = {1, 1};
        table.size.height = tabelle::kAllFields;
        End(table, 21, 22).side = Right;
        table.CalcLayout();
    }

    void Resize(float height) {
        table.size.height = height;
        table.CalcLayout();
    }

    // Initialized after the base has made document and before the constructor's body, which
    // already uses it.
    tabelle& table = Table(1);
};

// The triangles of the test above, moved by 42 pixels with the table, contain these points; this
// one has the corners (182, 45), (175, 55) and (188, 55).
constexpr Point kNoFieldsButton = {181, 51};
constexpr Point kAllFieldsButton = {181, 61};
constexpr Point kResizeChooser = {186, 161};

TEST_F(TableTargets, RowsThatFitAreHitFromEdgeToEdge) {
    using enum MouseTarget;
    ASSERT_EQ(table.GetRect(), Rect(40, 40, 194, 169));
    EXPECT_EQ(table.CountShownRows(), 5);
    // Rows start 35 pixels below the top of the box and are 16 high: 75 + 4 * 16 = 139 for row 4.
    EXPECT_EQ(table.GetRowRect(0), Rect(40, 75, 194, 91));
    EXPECT_EQ(table.GetRowRect(4), Rect(40, 139, 194, 155));
    // A row's lower edge belongs to the next row, so y = 91 hits field 12. The box still answers
    // on its right and bottom edges, at x = 194 and y = 169, but not at the corner (40, 169).
    const std::tuple<Point, MouseTarget, int> probes[] = {
        {{45, 74}, Table, 0},
        {{45, 75}, TableFields, 11},
        {{40, 80}, TableFields, 11},
        {{193, 91}, TableFields, 12},
        {{100, 154}, TableFields, 15},
        {{100, 155}, Table, 0},
        {{194, 100}, Table, 0},
        {{41, 169}, Table, 0},
        {{195, 100}, Nowhere, 0},
        {{40, 169}, Nowhere, 0},
        {kNoFieldsButton, TableBtNoFields, 0},
        {kAllFieldsButton, Table, 0},
        {kResizeChooser, TableBtResizeChooser, 0},
    };
    for (const auto& [point, target, field] : probes) {
        EXPECT_EQ(table.GetMouseTarget(point), target) << point.x << ", " << point.y;
        const feld* hit = table.FieldAt(point);
        EXPECT_EQ(hit ? hit->GetId().value : 0, target == TableFields ? field : 0);
    }
}

TEST_F(TableTargets, TheButtonsOfferWhatIsHiddenAndWhatIsShown) {
    using enum MouseTarget;
    // Height 5 gives 5 * 15 + 4 = 79 pixels, so the box ends at 119. Two rows end at 91 and 107,
    // and a third would need 123.
    const std::tuple<float, std::size_t, MouseTarget, MouseTarget> heights[] = {
        {tabelle::kAllFields, 5, TableBtNoFields, Table},
        {5, 2, TableBtNoFields, TableBtAllFields},
        {tabelle::kHeaderOnly, 0, Table, TableBtAllFields},
    };
    for (const auto& [height, rows, noFields, allFields] : heights) {
        Resize(height);
        EXPECT_EQ(table.CountShownRows(), rows);
        EXPECT_EQ(table.GetMouseTarget(kNoFieldsButton), noFields) << rows;
        EXPECT_EQ(table.GetMouseTarget(kAllFieldsButton), allFields) << rows;
    }
}

TEST_F(TableTargets, WithoutRowsNoButtonCanBeHit) {
    using enum MouseTarget;
    document.tableView.SetCode(1);
    // This view computes the height itself and ignores the 10: 28 + 4 = 32 pixels, from 40 to 72.
    Resize(10);
    ASSERT_EQ(table.GetRect(), Rect(40, 40, 194, 72));
    // (190, 70) lies where the chooser's triangle would be in this box, so resizing is not offered
    // either.
    for (const Point point : {kNoFieldsButton, kAllFieldsButton, Point{190, 70}, Point{45, 60}}) {
        EXPECT_EQ(table.GetMouseTarget(point), Table);
    }

    document.tableView.SetCode(2);
    document.SetZoom(2);
    Resize(10);
    EXPECT_FALSE(table.OffersNoFields() || table.OffersAllFields());
    const Rect& box = table.GetRect();
    for (int y = box.top; y <= box.bottom; ++y) {
        for (int x = box.left; x <= box.right; ++x) {
            EXPECT_FALSE(table.FieldAt({x, y}));
            EXPECT_NE(table.GetMouseTarget({x, y}), TableBtAllFields);
        }
    }
}

TEST_F(TableTargets, OutsideTheBoxOnlyEndsAreHit) {
    tabelle& other = Table(2);
    other.position = {20, 1};
    End(other, 22, 21).side = Left;
    document.LinkAssociations(false);
    struct : TextMeasurer {
        int Width(std::string_view text) const override { return static_cast<int>(text.size()); }
    } measurer;
    document.UpdateGeometry({measurer, 0});
    const Point stub = table.GetEnds()[0].GetConnector().stubEnd;
    EXPECT_EQ(table.GetMouseTarget(stub), MouseTarget::Association);
    EXPECT_EQ(table.AssociationAt(stub), &table.GetEnds()[0]);
    EXPECT_EQ(table.GetMouseTarget(stub + Point{0, 20}), MouseTarget::Nowhere);
}

struct SpreadCase {
    const char* name;
    Side side;
    float length;            // of that side, in size units
    std::vector<int> slots;  // in list order; kUnplaced waits for one
    bool all;
    std::vector<int> spread;
};

// Clockwise means rising slots at the top and falling ones at the bottom and on the left. Slots
// already given stay unless all is set, and new ends continue after them: with 6 taken they get 7
// and 8. Twelve ends on a side of length 10 run on past its end, and a slot that two ends share is
// left alone.
TEST_F(DocumentTest, EndsAreSpreadClockwiseInListOrder) {
    const SpreadCase cases[] = {
        {"Top", Top, 10, {-1, -1, -1}, false, {1, 3, 5}},
        {"Bottom", Bottom, 10, {-1, -1, -1}, false, {5, 3, 1}},
        {"AllAgain", Top, 10, {4, 0, 9}, true, {1, 3, 5}},
        {"AfterThePlacedOnes", Top, 10, {-1, 6, -1}, false, {7, 6, 8}},
        {"Left", Left, 10, {-1, -1}, false, {5, 2}},
        {"Right", Right, 3, {-1, -1}, false, {0, 1}},
        {"TooManyForTheWidth",
         Top,
         10,
         std::vector<int>(12, -1),
         false,
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {"NothingToPlace", Bottom, 10, {3, 3}, false, {3, 3}},
    };
    for (int id = 100; const SpreadCase& c : cases) {
        tabelle& table = Table(id);
        table.size = {c.length, c.length};
        // Made last first, so that GetEnds lists them in the order of slots; this relies on a new
        // end going to the front.
        for (auto slot = c.slots.rbegin(); slot != c.slots.rend(); ++slot) {
            assoziation& end = End(table, ++id, 0);
            end.side = c.side;
            end.slot = *slot;
        }
        table.DistributeAnchors(c.all);
        EXPECT_THAT(Each(table.GetEnds(), &assoziation::slot), ElementsAreArray(c.spread))
            << c.name;
        id += 100;
    }
}

}  // namespace
}  // namespace velk::test
