#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "model/document_fixture.h"
#include "model/geometry_print.h"
#include "model/viewport.h"

namespace velk::test {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

using enum Side;

// A number from the environment, for a longer run.
int EnvironmentNumber(const char* name, int otherwise) {
    const char* text = std::getenv(name);
    return text ? std::atoi(text) : otherwise;
}

// Seven pixels a character, like a narrow font.
struct FixedPitch : TextMeasurer {
    int Width(std::string_view text) const override { return 7 * static_cast<int>(text.size()); }
};

// Two tables side by side at 100 %, with one association between them, and a third table below
// with an end whose partner lies outside the view.
class Diagram : public DocumentTest {
protected:
    Diagram() {
        document.viewName = "sales";
        owner.position = {1, 1};
        item.position = {20, 1};
        lonely.position = {1, 10};
        End(owner, 11, 12).name = "owner";
        End(item, 12, 11).name = "item";
        End(lonely, 31, 99).side = Top;
        owner.GetEnds()[0].side = Right;
        item.GetEnds()[0].side = Left;
        for (assoziation* end : {&owner.GetEnds()[0], &item.GetEnds()[0]}) end->slot = 1;
        lonely.GetEnds()[0].slot = 1;
        document.associationView = AssociationView::Names;
        document.LinkAssociations(false);
        Update();
    }

    void Update(int shortNameLength = 8) { document.UpdateGeometry({measurer, shortNameLength}); }

    const assoziation& Own() const { return owner.GetEnds()[0]; }
    const assoziation& Far() const { return item.GetEnds()[0]; }

    FixedPitch measurer;
    tabelle& owner = Table(1);
    tabelle& item = Table(2);
    tabelle& lonely = Table(3);
};

TEST_F(Diagram, BothEndsShareTheLineAndTheLabel) {
    const Connector& own = Own().GetConnector();
    const Connector& far = Far().GetConnector();
    EXPECT_EQ(std::tuple(own.attach, own.stubEnd, own.bend),
              std::tuple(Point{194, 62}, Point{224, 62}, Point{515, 62}));
    EXPECT_EQ(std::tuple(far.attach, far.stubEnd, far.bend),
              std::tuple(Point{838, 62}, Point{806, 62}, Point{515, 62}));
    EXPECT_EQ(Own().GetLabel(), Far().GetLabel());
    EXPECT_EQ(Own().GetLabel().box, Rect(462, 38, 567, 62));
    EXPECT_EQ(own.middleRect, Rect(512, 59, 518, 65));
}

TEST_F(Diagram, TheLabelStartsWithTheEndOnTheLeftWhicheverEndIsAsked) {
    for (const assoziation* end : {&Own(), &Far()}) {
        EXPECT_THAT(end->GetLabelLines(AssociationView::Names, 8), ElementsAre("owner - item"));
        EXPECT_THAT(end->GetLabelLines(AssociationView::FieldPairs, 8), ElementsAre("[1] = [1]"));
        EXPECT_THAT(end->GetLabelLines(AssociationView{1}, 8), IsEmpty());
    }
    owner.position.x = 40;
    document.InvalidateLayouts();
    Update();
    EXPECT_THAT(Own().GetLabelLines(AssociationView::Names, 8), ElementsAre("item - owner"));
}

TEST_F(Diagram, NamesAreShortenedOnlyWhereTheyDoNotFit) {
    assoziation& own = *owner.FindAssociation(11);
    own.name = "order_header_reference";
    item.position.x = 10;
    document.InvalidateLayouts();
    Update();
    EXPECT_TRUE(own.GetLabel().shortNames);
    EXPECT_THAT(own.GetLabelLines(AssociationView::Names, 8), ElementsAre("order_he. - item"));
    Update(0);
    EXPECT_FALSE(own.GetLabel().shortNames);
    EXPECT_THAT(own.GetLabelLines(AssociationView::Names, 0),
                ElementsAre("order_header_reference - item"));
}

TEST_F(Diagram, ACollapsedEndShowsItsCountAtTheTipOfADottedStub) {
    const assoziation& end = lonely.GetEnds()[0];
    ASSERT_TRUE(end.IsCollapsed());
    const Connector& line = end.GetConnector();
    EXPECT_EQ(std::tuple(line.attach, line.stubEnd, line.bend),
              std::tuple(Point{62, 418}, Point{62, 378}, Point{62, 336}));
    EXPECT_EQ(line.middleRect, line.stubRect);
    EXPECT_EQ(end.GetLabel().box, Rect(62, 336, 90, 360));
    EXPECT_THAT(end.GetLabelLines(AssociationView::Names, 8), IsEmpty());
}

TEST_F(Diagram, AnEndIsHitOnItsLeftAndTopEdgesOnly) {
    const Rect& stub = Own().GetConnector().stubRect;
    EXPECT_TRUE(Own().HitTest(stub.TopLeft()));
    EXPECT_FALSE(Own().HitTest({stub.right, 60}));
    EXPECT_FALSE(Own().HitTest({300, stub.bottom}));
    EXPECT_FALSE(Own().HitTest(Own().GetLabel().box.TopLeft() + Point{5, 5}));
    EXPECT_EQ(document.HitTest({230, 62}), &owner);
}

TEST_F(Diagram, RepaintsCoverEveryPartWithAMargin) {
    const auto rects = Own().GetInvalidRects({42});
    EXPECT_EQ(rects[3], Rect(454, 30, 575, 70));
    EXPECT_EQ(Own().GetInvalidRects({4})[3], Own().GetLabel().box);
    EXPECT_TRUE(Own().IntersectsRect({466, 61, 470, 70}));
    EXPECT_FALSE(Own().IntersectsRect({300, 66, 400, 80}));
    EXPECT_FALSE(Own().IntersectsRect({567, 0, 600, 38}));
}

TEST_F(Diagram, TheExtentReachesTheFarthestPartAndAMargin) {
    EXPECT_TRUE(document.ComputeExtent());
    EXPECT_FLOAT_EQ(document.GetExtent().width, (992 + 30) / 42.F);
    EXPECT_FLOAT_EQ(document.GetExtent().height, (467 + 30) / 42.F);
    EXPECT_FALSE(document.ComputeExtent());

    FakeHost emptyHost;
    erdmodell empty(emptyHost);
    empty.origin = {1, 2};
    empty.ComputeExtent();
    EXPECT_FLOAT_EQ(empty.GetExtent().width, 30 / 42.F - 1);
    EXPECT_FLOAT_EQ(empty.GetExtent().height, 30 / 42.F - 2);
}

// Boxes with their frames, lines, end marks and labels, wherever the view is scrolled to.
TEST_F(Diagram, TheNearestPositionIsTheUpperLeftCornerOfAllThatIsDrawn) {
    EXPECT_EQ(document.GetNearestPosition(), PointF());

    const float frame = 2 / 42.F;
    lonely.position = {0, 10};
    document.InvalidateLayouts();
    Update();
    EXPECT_EQ(document.GetNearestPosition(), PointF(-frame, 0));

    // Both ends on the left sides: the line runs left of both boxes, and so does the label.
    owner.position = {-10, 1};
    item.position = {-10, 14};
    owner.GetEnds()[0].side = Left;
    document.associationView = AssociationView::FieldPairs;
    for (const PointF origin : {PointF{}, PointF{-35, -35}, PointF{2.5F, 3}}) {
        document.origin = origin;
        document.InvalidateLayouts();
        Update();
        int left = owner.GetRect().left;
        for (const Rect& rect : Own().GetRects()) left = std::min(left, rect.left);
        ASSERT_LT(left, owner.GetRect().left);
        const PointF nearest = document.GetNearestPosition();
        EXPECT_FLOAT_EQ(nearest.x, static_cast<float>(left - Trunc(origin.x * 42)) / 42);
        EXPECT_FLOAT_EQ(nearest.y, 0) << "Nothing reaches above position 0";
    }
}

// The caller brings the boxes along, which then lie around the middle.
TEST_F(Diagram, CentringMovesTheOrigin) {
    ASSERT_TRUE(document.Search("t1", {.tables = true}));
    document.CenterOnFoundTable({600, 400});
    // By whole steps of 21 pixels at this zoom, the nearest to 183 and 135: a unit and a half of
    // the diagram, which a float holds exactly.
    EXPECT_EQ(document.origin, PointF(4.5F, 3.F));
    document.FollowOrigin({measurer, 8});
    EXPECT_EQ(owner.GetRect(), Rect(229, 166, 383, 215));

    document.origin = {};
    document.CenterOnPoint({100, 50}, {600, 400});
    EXPECT_EQ(document.origin, PointF(200.F / 42, 150.F / 42));

    document.DeleteSelectedTables(TableRemoval::FromSchema);
    document.CenterOnFoundTable({600, 400});
    EXPECT_EQ(document.GetFoundTable(), kNoId);
    EXPECT_EQ(document.origin, PointF(200.F / 42, 150.F / 42));
}

// A new association's end takes the next free slot of the side that faces the partner, and the box
// grows to hold it as a layout of the whole diagram makes it grow.
TEST_F(DocumentTest, ABoxGrowsForTheSlotOfANewAssociation) {
    FixedPitch measurer;
    tabelle& left = Table(1);
    tabelle& right = Table(2);
    left.position = {1, 1};
    right.position = {14, 1};
    Field(left, 11);
    Field(right, 21);
    document.UpdateGeometry({measurer, 8});
    for (int count = 1; count <= 8; ++count) {
        document.CreateAssociation(left, right, {});
        // As the control does after the dialog: the two tables alone.
        tabelle* const both[] = {&left, &right};
        document.UpdateGeometry(both, {measurer, 8});
        const Rect live = left.GetRect();
        document.InvalidateLayouts();
        document.UpdateGeometry({measurer, 8});
        EXPECT_EQ(left.GetRect(), live) << count << " associations";
    }
}

using Corner = DocumentTest;

// Nothing left of the diagram's start can be seen. A loop of a table there whose sides the control
// chooses, because the load brought none or the user drew it, lies beside the box, no higher.
TEST_F(Corner, ALoopThatTheControlAttachesLiesInsideTheDiagram) {
    FixedPitch measurer;
    for (const bool loaded : {true, false}) {
        document.Clear();
        document.associationView = AssociationView::Names;
        tabelle& table = Table(1);
        if (loaded) {
            End(table, 21, 22).side = static_cast<Side>(-1);
            End(table, 22, 21).side = static_cast<Side>(-1);
            document.LinkAssociations(false);
        } else {
            table.CalcLayout();
            document.CreateAssociation(table, table, {});
        }
        for (assoziation& end : table.GetEnds()) end.name = "businessentityid";
        document.UpdateGeometry({measurer, 0});
        for (const assoziation& end : table.GetEnds()) {
            EXPECT_EQ(end.side, Right) << loaded;
            for (const Rect& rect : end.GetRects()) {
                EXPECT_THAT(rect.TopLeft(),
                            testing::FieldsAre(testing::Ge(0), testing::Ge(table.GetRect().top)))
                    << loaded << " " << testing::PrintToString(rect);
            }
        }
    }
}

// Closed segments that cross, touch or overlap.
bool Meet(const Rect& one, const Rect& other) {
    return one.left <= other.right && other.left <= one.right && one.top <= other.bottom &&
           other.top <= one.bottom;
}

struct FacingCase {
    const char* name;
    float lowerX;  // the upper table stands at x = 1
    bool stored;   // else the control spreads the slots
    std::vector<int> upperSlots;
    std::vector<int> lowerSlots;
};

// Three associations from the bottom of one table to the top of the table below.
TEST_F(DocumentTest, AssociationsBetweenFacingSidesRunSideBySide) {
    const FacingCase cases[] = {
        {"Aligned", 1, false, {1, 3, 5}, {1, 3, 5}},
        {"ShiftedRight", 1.5F, false, {1, 3, 5}, {1, 3, 5}},
        {"ShiftedLeft", 0.5F, false, {1, 3, 5}, {1, 3, 5}},
        {"StoredSlotsAreKept", 1, true, {5, 3, 1}, {1, 3, 5}},
    };
    FixedPitch measurer;
    for (const FacingCase& c : cases) {
        document.Clear();
        tabelle& upper = Table(1);
        tabelle& lower = Table(2);
        upper.position = {1, 1};
        lower.position = {c.lowerX, 10};
        for (int i = 0; i < 3; ++i) {
            End(upper, 11 + i, 21 + i).side = Bottom;
            End(lower, 21 + i, 11 + i).side = Top;
        }
        if (c.stored) {
            for (int i = 0; i < 3; ++i) {
                upper.GetEnds()[i].slot = c.upperSlots[i];
                lower.GetEnds()[i].slot = c.lowerSlots[i];
            }
        }
        document.LinkAssociations(!c.stored);
        document.UpdateGeometry({measurer, 8});
        EXPECT_THAT(Each(upper.GetEnds(), &assoziation::slot), ElementsAreArray(c.upperSlots))
            << c.name;
        EXPECT_THAT(Each(lower.GetEnds(), &assoziation::slot), ElementsAreArray(c.lowerSlots))
            << c.name;
        if (c.stored) continue;
        int meetings = 0;
        for (std::size_t one = 0; one < 3; ++one) {
            for (std::size_t other = one + 1; other < 3; ++other) {
                for (const Rect& a : upper.GetEnds()[one].GetSegments()) {
                    for (const Rect& b : upper.GetEnds()[other].GetSegments())
                        meetings += Meet(a, b);
                }
            }
        }
        EXPECT_EQ(meetings, 0) << c.name;
    }
}

// Tables as the user lays them out, and the associations between them, whose slots the control
// spreads and whose sides it chose.
struct Layout {
    struct Place {
        int id;
        PointF position;
        SizeF size = tabelle::kDefaultSize;
    };
    struct Link {
        int from;
        int to;
    };
    const char* name;
    std::vector<Place> tables;
    std::vector<Link> links;
    int pairs = 1;                         // of each association
    std::vector<std::string> fields = {};  // of each association, at both ends; else numbered
};

const std::vector<Layout::Place> kOrderTable = {
    {1, {12, 8}, {12, 12}}, {2, {0.5F, 7}},  {3, {0.5F, 11.5F}}, {4, {24, 7}},
    {5, {24, 11.5F}},       {6, {0.5F, 15}}, {7, {24, 15}},      {8, {10, 1}},
    {9, {17, 1}},           {10, {10, 20}},  {11, {17, 20}}};
const std::vector<Layout::Link> kOrderLinks = {{1, 2}, {1, 3}, {1, 4}, {1, 5},  {1, 6},
                                               {1, 7}, {1, 8}, {1, 9}, {1, 10}, {1, 11}};

const Layout kSharedLines[] = {
    {"ThreeStraightDown", {{1, {6, 1}}, {2, {6, 11}}}, {{1, 2}, {1, 2}, {1, 2}}},
    {"ThreeStraightAcross", {{1, {1, 4}}, {2, {13, 4}}}, {{1, 2}, {1, 2}, {1, 2}}, 2},
    {"ThreeDownToTheRight", {{1, {6, 1}}, {2, {9, 11}}}, {{1, 2}, {1, 2}, {1, 2}}},
    {"ThreeDownAligned", {{1, {6, 1}}, {2, {7, 11}}}, {{1, 2}, {1, 2}, {1, 2}}},
    {"ThreeDownToTheLeft", {{1, {6, 1}}, {2, {3, 11}}}, {{1, 2}, {1, 2}, {1, 2}}},
    {"TwoDownFarRight", {{1, {6, 1}}, {2, {12, 11}}}, {{1, 2}, {1, 2}}},
    {"ThreeAcrossDown", {{1, {1, 4}, {10, 10}}, {2, {13, 7}}}, {{1, 2}, {1, 2}, {1, 2}}},
    {"ThreeAcrossUp", {{1, {1, 4}, {10, 10}}, {2, {13, 2}}}, {{1, 2}, {1, 2}, {1, 2}}},
    {"OrderTable", kOrderTable, kOrderLinks},
    // Labels of lines that leave one side, as wide as their names make them.
    {"OrderTableWithItsNames",
     kOrderTable,
     kOrderLinks,
     1,
     {"billtoaddressid", "shiptoaddressid", "creditcardid", "shipmethodid", "territoryid",
      "customerid", "salespersonid", "currencyrateid", "storeid", "contactid"}},
};

// Rows of ten tables, each joined to the next two of its row and by three lines to the row
// below: every side carries two lines or more, so the lines that share sides reach across all.
Layout Chained(int rows) {
    Layout layout = {"Chained"};
    for (int id = 1; id <= rows * 10; ++id) {
        const int column = (id - 1) % 10;
        const int row = (id - 1) / 10;
        // Not quite aligned, as users place them.
        layout.tables.push_back(
            {id,
             {16.F * static_cast<float>(column) + 0.5F * static_cast<float>(row % 3),
              8.F * static_cast<float>(row) + 0.25F * static_cast<float>(column % 2)}});
        if (column < 9) layout.links.push_back({id, id + 1});
        if (column < 8) layout.links.push_back({id, id + 2});
        if (row + 1 < rows && column % 3 == 1) layout.links.push_back({id, id + 10});
    }
    return layout;
}

class SharedLines : public DocumentTest {
protected:
    // Each association with one field pair, named after its tables.
    void Build(const Layout& layout, int zoom, AssociationView view) {
        Build(document, layout, zoom, view);
    }

    void Build(erdmodell& into, const Layout& layout, int zoom, AssociationView view) {
        into.Clear();
        into.SetZoom(zoom);
        into.associationView = view;
        for (const Layout::Place& place : layout.tables) {
            tabelle& table = Loaded(into.AddTable("t" + std::to_string(place.id),
                                                  "d" + std::to_string(place.id), place.id));
            table.position = place.position;
            table.size = place.size;
            table.CalcLayout();
        }
        int id = 100;
        for (const auto [from, to] : layout.links) {
            tabelle& own = *into.FindTable(from);
            tabelle& other = *into.FindTable(to);
            feld& field = Field(own, id);
            feld& partnerField = Field(other, id + 1);
            if (const auto link = static_cast<std::size_t>(id - 100) / 2;
                link < layout.fields.size()) {
                field.name = partnerField.name = layout.fields[link];
            }
            assoziation& end = End(own, id, id + 1, &field);
            assoziation& partner = End(other, id + 1, id, &partnerField);
            for (int pair = 1; pair < layout.pairs; ++pair) {
                end.InsertPair({&Field(own, 1000 + id + pair), pair});
                partner.InsertPair({&Field(other, 2000 + id + pair), pair});
            }
            end.name = "from_" + std::to_string(from) + "_" + std::to_string(id);
            partner.name = "to_" + std::to_string(to);
            if (field.name != "f" + std::to_string(id)) end.name = field.name + "_of_the_order";
            end.side = ChooseSide(own.GetRect(), other.GetRect());
            partner.side = ChooseSide(other.GetRect(), own.GetRect());
            id += 2;
        }
        into.LinkAssociations(false);
        into.UpdateGeometry({measurer, 8});
    }

    std::vector<const assoziation*> Associations() const { return Associations(document); }

    static std::vector<const assoziation*> Associations(const erdmodell& of) {
        std::vector<const assoziation*> ends;
        for (const tabelle& table : of.GetTables()) {
            for (const assoziation& end : table.GetEnds()) {
                if (end.GetId().value % 2 == 0) ends.push_back(&end);
            }
        }
        return ends;
    }

    // Each line as it is drawn, in the order of its id.
    static auto Drawn(const erdmodell& of) {
        std::vector<std::tuple<int, Point, Point, Rect>> lines;
        for (const assoziation* end : Associations(of)) {
            lines.emplace_back(end->GetId().value, end->GetConnector().bend,
                               end->GetPartner()->GetConnector().bend, end->GetLabel().box);
        }
        std::ranges::sort(lines, {}, [](const auto& line) { return std::get<0>(line); });
        return lines;
    }

    FixedPitch measurer;
};

// Each line keeps to itself: no segment of one association meets a segment of another.
TEST_F(SharedLines, EveryLineRunsApartFromTheOthers) {
    for (const Layout& layout : kSharedLines) {
        for (const int zoom : {21, 42, 200}) {
            Build(layout, zoom, AssociationView{1});
            const auto ends = Associations();
            for (std::size_t one = 0; one < ends.size(); ++one) {
                for (std::size_t other = one + 1; other < ends.size(); ++other) {
                    int meetings = 0;
                    for (const Rect& a : ends[one]->GetSegments()) {
                        for (const Rect& b : ends[other]->GetSegments()) meetings += Meet(a, b);
                    }
                    EXPECT_EQ(meetings, 0) << layout.name << " at zoom " << zoom << ": "
                                           << ends[one]->name << " and " << ends[other]->name;
                }
            }
        }
    }
}

// The middle segments of a group take their own lines between the stubs, and a lone Z-shaped
// line still turns halfway.
TEST_F(SharedLines, MiddleSegmentsOfAGroupAreSpacedAndALoneOneTurnsHalfway) {
    const auto middles = [&] {
        std::vector<int> lines;
        for (const assoziation* end : Associations()) lines.push_back(end->GetConnector().bend.y);
        return lines;
    };
    Build({"One", {{1, {6, 1}}, {2, {9, 11}}}, {{1, 2}}}, 42, AssociationView{1});
    const assoziation& lone = *Associations().front();
    const int halfway =
        (lone.GetConnector().stubEnd.y + lone.GetPartner()->GetConnector().stubEnd.y) / 2;
    EXPECT_THAT(middles(), ElementsAre(halfway));

    // Down and to the right, the leftmost line turns lowest and meets Beta's leftmost end.
    Build(kSharedLines[2], 42, AssociationView{1});
    EXPECT_THAT(Each(document.FindTable(1)->GetEnds(), &assoziation::slot), ElementsAre(1, 3, 5));
    EXPECT_THAT(Each(document.FindTable(2)->GetEnds(), &assoziation::slot), ElementsAre(1, 3, 5));
    EXPECT_THAT(middles(), ElementsAre(347, 273, 200));
}

// Labels of lines that meet by chance may cover each other; those of one side's lines may not.
bool ShareASide(const assoziation& one, const assoziation& other) {
    const auto sides = [](const assoziation& end) {
        const assoziation& partner = *end.GetPartner();
        return std::array{std::pair(&end.GetTable(), end.side),
                          std::pair(&partner.GetTable(), partner.side)};
    };
    const auto others = sides(other);
    return std::ranges::any_of(sides(one), [&](const auto& side) {
        return std::ranges::find(others, side) != others.end();
    });
}

TEST_F(SharedLines, NoLabelCoversAnotherAndEachStaysByItsLine) {
    for (const Layout& layout : kSharedLines) {
        for (const int zoom : {21, 42, 200}) {
            for (const AssociationView view :
                 {AssociationView::FieldPairs, AssociationView::Names}) {
                Build(layout, zoom, view);
                const auto ends = Associations();
                for (std::size_t one = 0; one < ends.size(); ++one) {
                    const Rect& box = ends[one]->GetLabel().box;
                    // Beside its own line: within reach of one of its segments.
                    const Rect reach = box.Inflated(zoom / 5 + 1);
                    EXPECT_TRUE(std::ranges::any_of(
                        ends[one]->GetSegments(),
                        [&](const Rect& segment) { return Meet(reach, segment); }))
                        << layout.name << " at zoom " << zoom << ": " << ends[one]->name;
                    for (std::size_t other = one + 1; other < ends.size(); ++other) {
                        if (!ShareASide(*ends[one], *ends[other])) continue;
                        EXPECT_FALSE(box.Overlaps(ends[other]->GetLabel().box))
                            << layout.name << " at zoom " << zoom << ", view "
                            << static_cast<int>(view) << ": " << ends[one]->name << " and "
                            << ends[other]->name;
                    }
                }
            }
        }
    }
}

// After each edit the control lays out the tables that it changed: every line and label is then
// where a layout of the whole diagram puts it. Tables are moved into a group, along it and out of
// it again, alone and together, labels change their width, and lines and tables go.
TEST_F(SharedLines, EachEditDrawsWhatALayoutOfAllDraws) {
    using Tables = std::vector<tabelle*>;
    const auto move = [&](Tables tables, PointF by) {
        for (tabelle* table : tables) {
            table->position = {table->position.x + by.x, table->position.y + by.y};
            table->SetLayoutDirty();
        }
        return tables;
    };
    const auto rename = [&](int table, std::string name) {
        tabelle& own = *document.FindTable(table);
        own.GetFields()[0].name = std::move(name);
        return Tables{&own};
    };
    const auto select = [&](int table) {
        document.BringToFront(*document.FindTable(table));
        return document.DeleteSelectedTables(TableRemoval::FromSchema);
    };
    const struct {
        const char* name;
        std::function<Tables()> edit;
    } edits[] = {
        {"partner moved right",
         [&] {
             return move({document.FindTable(2)}, {3, 0});
         }},
        {"partner moved up",
         [&] {
             return move({document.FindTable(2)}, {0, -4});
         }},
        {"partner moved left",
         [&] {
             return move({document.FindTable(2)}, {-6, 1});
         }},
        {"partner moved away",
         [&] {
             return move({document.FindTable(2)}, {30, 30});
         }},
        {"partner moved back",
         [&] {
             return move({document.FindTable(2)}, {-27, -27});
         }},
        {"both moved",
         [&] {
             return move(document.GetSelectedTables(), {2, 3});
         }},
        {"field renamed longer", [&] { return rename(1, "billtoaddressid_of_the_order"); }},
        {"field renamed shorter", [&] { return rename(1, "b"); }},
        {"partner's field renamed", [&] { return rename(2, "addressid_of_the_address"); }},
        {"association deleted",
         [&] {
             document.FindTable(1)->GetEnds()[1].Select();
             return document.DeleteSelectedAssociations();
         }},
        {"partner deleted", [&] { return select(2); }},
    };
    std::vector<Layout> layouts(std::begin(kSharedLines), std::end(kSharedLines));
    layouts.push_back(Chained(3));
    for (const Layout& layout : layouts) {
        for (const int zoom : {21, 42}) {
            Build(layout, zoom, AssociationView::FieldPairs);
            document.BringToFront(*document.FindTable(2));
            document.BringToFront(*document.FindTable(1));
            for (const auto& [name, edit] : edits) {
                const Tables changed = edit();
                document.UpdateGeometry(changed, {measurer, 8});
                const auto afterTheEdit = Drawn(document);
                document.InvalidateLayouts();
                document.UpdateGeometry({measurer, 8});
                EXPECT_EQ(afterTheEdit, Drawn(document))
                    << layout.name << " at zoom " << zoom << ": " << name;
            }
        }
    }
}

// Two copies of a diagram take the same random edits. One lays out only what each edit changed,
// the other all of it: they must draw the same after every edit, however long the run.
TEST_F(SharedLines, SeededEditsDrawWhatALayoutOfAllDraws) {
    FakeHost otherHost;
    erdmodell whole{otherHost};
    whole.viewName = kUnknown;
    const int seeds = EnvironmentNumber("VELK_LAYOUT_SEEDS", 24);
    for (int seed = 1; seed <= seeds; ++seed) {
        std::mt19937 random(static_cast<std::mt19937::result_type>(seed));
        const auto pick = [&](int below) {
            return std::uniform_int_distribution<int>(0, below - 1)(random);
        };
        const Layout layout = seed % 2 ? Chained(3)
                                       : Layout{"OrderTableWithItsNames", kOrderTable, kOrderLinks,
                                                1, kSharedLines[9].fields};
        const int zoom = seed % 3 ? 42 : 21;
        Build(document, layout, zoom, AssociationView::FieldPairs);
        Build(whole, layout, zoom, AssociationView::FieldPairs);
        // Each edit is made to both, and gives the tables that it changed in the first.
        const auto anyTable = [&] {
            const auto& tables = document.GetTables();
            return tables[static_cast<std::size_t>(pick(static_cast<int>(tables.size())))].GetId();
        };
        for (int step = 0; step < 60; ++step) {
            std::vector<tabelle*> changed;
            std::string edit;
            const int kind = pick(10);
            if (kind < 6) {
                const PointF by = {static_cast<float>(pick(25) - 12) / 2,
                                   static_cast<float>(pick(17) - 8) / 2};
                const int count = kind < 4 ? 1 : 1 + pick(6);
                std::vector<ElementId> ids;
                while (static_cast<int>(ids.size()) < count) {
                    if (const ElementId id = anyTable(); !std::ranges::count(ids, id))
                        ids.push_back(id);
                }
                for (const ElementId id : ids) {
                    for (erdmodell* of : {&document, &whole}) {
                        tabelle& table = *of->FindTable(id);
                        table.position = {table.position.x + by.x, table.position.y + by.y};
                        table.SetLayoutDirty();
                        if (of == &document) changed.push_back(&table);
                    }
                }
                edit = "moved " + std::to_string(changed.size());
            } else if (kind < 8) {
                const ElementId id = anyTable();
                const std::string name(static_cast<std::size_t>(1 + pick(30)), 'n');
                for (erdmodell* of : {&document, &whole}) {
                    tabelle& table = *of->FindTable(id);
                    if (table.GetFields().empty()) break;
                    table.GetFields()[0].name = name;
                    if (of == &document) changed.push_back(&table);
                }
                edit = "renamed in " + std::to_string(id.value);
            } else {
                const ElementId id = anyTable();
                const auto ends = document.FindTable(id)->GetEnds().size();
                if (ends == 0) continue;
                const auto at = static_cast<std::size_t>(pick(static_cast<int>(ends)));
                for (erdmodell* of : {&document, &whole}) {
                    of->DeselectAssociations();
                    of->FindTable(id)->GetEnds()[at].Select();
                    const std::vector<tabelle*> kept = of->DeleteSelectedAssociations();
                    if (of == &document) changed = kept;
                }
                edit = "association deleted in " + std::to_string(id.value);
            }
            document.UpdateGeometry(changed, {measurer, 8});
            whole.InvalidateLayouts();
            whole.UpdateGeometry({measurer, 8});
            ASSERT_EQ(Drawn(document), Drawn(whole))
                << "seed " << seed << ", step " << step << ": " << edit;
        }
    }
}

// Every box, anchor, line and label, table by table and end by end.
auto Everything(const erdmodell& of) {
    std::vector<std::tuple<int, Rect, Point, Point, Point, Point, Rect, Rect, Rect, Label>> parts;
    for (const tabelle& table : of.GetTables()) {
        parts.emplace_back(table.GetId().value, table.GetRect(), Point{}, Point{}, Point{}, Point{},
                           Rect{}, Rect{}, Rect{}, Label{});
        for (const assoziation& end : table.GetEnds()) {
            const Connector& c = end.GetConnector();
            parts.emplace_back(end.GetId().value, Rect{}, c.attach, c.symbol, c.stubEnd, c.bend,
                               c.symbolRect, c.stubRect, c.middleRect, end.GetLabel());
        }
    }
    return parts;
}

// A move of the view moves most boxes by the same whole pixels, but not all: a box lies at
// trunc((p + o) z), the bend rule and the end symbols truncate toward zero, and a grid-snapped
// anchor follows the origin. Whatever the move, what is drawn is what a layout of all draws, with
// tables on both sides of the view's edges and one of them on the grid.
TEST_F(SharedLines, AMoveOfTheViewDrawsWhatALayoutOfAllDraws) {
    FakeHost otherHost;
    erdmodell whole{otherHost};
    whole.viewName = kUnknown;
    const Layout layouts[] = {
        Chained(3),
        kSharedLines[9],
        // A lone line that turns halfway, and two lines of one side that cross, one up and one
        // down.
        {"OneAcross", {{1, {1, 4}}, {2, {13, 7}}}, {{1, 2}}},
        {"UpAndDown", {{1, {1, 4}, {10, 10}}, {2, {13, 3.5F}}, {3, {13, 6.5F}}}, {{1, 3}, {1, 2}}},
    };
    for (const Layout& layout : layouts) {
        for (const int zoom : {21, 42, 45}) {
            const auto z = static_cast<float>(zoom);
            // In pixels: scroll steps and pages, a centring, the far side and back to the start,
            // and small steps that take the lines across the view's left and top edges.
            std::vector<PointF> moves = {{0, -30},       {0, 30},        {-30, 0},
                                         {-670, -685},   {670, 685},     {-211.5F, 97.5F},
                                         {-3000, -300},  {0.37F, -1.3F}, {-60, 0},
                                         {3600.5F, 200}, {-250, 0}};
            moves.insert(moves.end(), 120, {-4, -5});
            for (erdmodell* of : {&document, &whole}) {
                Build(*of, layout, zoom, AssociationView::FieldPairs);
                // The user swapped the first table's first two ends, and set one table on the grid.
                auto& ends = of->FindTable(1)->GetEnds();
                if (ends.size() > 1) std::swap(ends[0].slot, ends[1].slot);
                of->FindTable(2)->onGrid = true;
                of->origin = {0.3F, -2.7F};
                of->InvalidateLayouts();
                of->UpdateGeometry({measurer, 8});
            }
            for (const PointF by : moves) {
                for (erdmodell* of : {&document, &whole}) {
                    of->origin = {of->origin.x + by.x / z, of->origin.y + by.y / z};
                }
                document.FollowOrigin({measurer, 8});
                whole.InvalidateLayouts();
                whole.UpdateGeometry({measurer, 8});
                ASSERT_EQ(Everything(document), Everything(whole))
                    << layout.name << " at zoom " << zoom << ", origin " << document.origin.x
                    << ", " << document.origin.y;
            }
        }
    }
}

// The position that a scroll bar shows is computed from the origin, as a load computes it, and
// the origin moved by a float's sum may give a pixel less.
TEST(Viewport, AScrolledOriginGivesThePositionScrolledTo) {
    const struct {
        float origin;
        int pixels;
        int zoom;
        int position;
    } cases[] = {{-400.F / 42, 385, 42, 15}, {0, -30, 42, 30},         {-30.F / 42, 30, 42, 0},
                 {-12.F / 45, -30, 45, 42},  {-1.3F, -6000, 21, 6027}, {-7.7F, 77, 21, 84}};
    for (const auto [origin, pixels, zoom, position] : cases) {
        const float moved = ScrolledOrigin(origin, pixels, {zoom}, position);
        const ViewAxis axis = {moved, 1000, 400, {zoom}};
        EXPECT_EQ(ComputeScrollRange(axis).position, position) << origin << " by " << pixels;
        EXPECT_NEAR(moved, origin + static_cast<float>(pixels) / static_cast<float>(zoom), 1e-5)
            << origin << " by " << pixels;
    }
}

TEST_F(DocumentTest, ConversionsUseTheZoomAndTheOrigin) {
    document.origin = {10, 20};
    document.SetZoom(84);
    EXPECT_EQ(document.ToDevice({3, 4}), Point(242, 316));
    EXPECT_EQ(document.ToLogicalScaled({242, 316}, 84), Point(3, 4));
    EXPECT_EQ(document.ToLogicalScaled({-30, 0}, 7), Point(-2, 2));
}

TEST_F(DocumentTest, TheRowMetricIsTheHeightOfABoxWithThatManyRows) {
    EXPECT_FLOAT_EQ(document.ComputeRowMetric(5), (40.F / 15 + 80.F / 15 + 1) * 15 / 42);
    EXPECT_FLOAT_EQ(document.ComputeRowMetric(0), (40.F / 15 + 1) * 15 / 42);
    document.tableView.SetCode(1);
    EXPECT_FLOAT_EQ(document.ComputeRowMetric(5), (40.F / 15 + 1) * 15 / 42);
    document.tableView.SetCode(2);
    document.SetZoom(84);
    EXPECT_FLOAT_EQ(document.ComputeRowMetric(5), (4.F + 320.F / 30 + 1) * 30 / 84);
    EXPECT_TRUE(std::isfinite(document.ComputeRowMetric(INT_MAX)));
    EXPECT_TRUE(std::isfinite(document.ComputeRowMetric(INT_MIN)));
}

// Whatever the container sends, every box and line stays within reach of GDI.
TEST_F(DocumentTest, AbsurdPlacesSizesSidesAndSlotsStayWithinReach) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    const float values[] = {kNaN, kInfinity, -kInfinity, 1e30F, -1e30F, 0};
    const Side sides[] = {Side{0}, Top, Side{5}, Left, Side{-32768}, Right, Side{32767}, Bottom};
    const int slots[] = {-32768, 32767, -1, 0};
    document.viewName = "";
    int id = 1;
    for (const float value : values) {
        tabelle& table = Table(id++);
        table.position = {value, -value};
        table.size = {value, value};
        for (const Side side : sides) {
            assoziation& end = End(table, 1000 + id, 1001 + id);
            end.side = side;
            end.slot = slots[id % 4];
            End(Table(id + 100), 1001 + id, 1000 + id).side = sides[id % 8];
            id += 2;
        }
    }
    document.LinkAssociations(false);
    FixedPitch measurer;
    for (const PointF origin : {PointF{kNaN, kInfinity}, PointF{1e30F, -1e30F}, PointF{}}) {
        document.origin = origin;
        document.InvalidateLayouts();
        document.UpdateGeometry({measurer, 8});
        document.ComputeExtent();
        const auto withinReach = [](const Rect& rect) {
            return std::abs(rect.left) < 4 * kFarthest && std::abs(rect.top) < 4 * kFarthest &&
                   std::abs(rect.right) < 4 * kFarthest && std::abs(rect.bottom) < 4 * kFarthest;
        };
        for (const tabelle& table : document.GetTables()) {
            EXPECT_TRUE(withinReach(table.GetRect()));
            table.GetMouseTarget(table.GetRect().TopLeft());
            for (const assoziation& end : table.GetEnds()) {
                for (const Rect& rect : end.GetInvalidRects(document.GetZoom())) {
                    EXPECT_TRUE(withinReach(rect)) << end.GetId().value;
                }
            }
        }
        document.HitTest({0, 0});
    }
}

}  // namespace
}  // namespace velk::test
