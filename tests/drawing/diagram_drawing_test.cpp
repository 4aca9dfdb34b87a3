/*
 * Draws small diagrams into pictures and compares their pixels with the geometry that the document
 * reports; pens, fonts and label boxes are checked too. The fixtures each own a document and its
 * drawing tools, and work in one order: fill the document, link the ends, set the zoom and the
 * view, create the tools, update the geometry, then draw. The geometry is worked out with the
 * tools of the current zoom, so a change of zoom needs both steps again before rectangles,
 * connectors or pictures are used.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "control/diagrams.h"
#include "drawing/gdi.h"
#include "drawing/scene.h"
#include "model/fake_host.h"
#include "resources/art/art.h"
#include "support/picture.h"

namespace velk::test {
namespace {

using enum Side;

// A small schema with every end symbol, a linked table, a self-association and an end whose
// partner lies outside the view.
class DiagramDrawing : public testing::Test {
protected:
    DiagramDrawing() {
        document.viewName = "sales";
        // The link id makes customer the one linked table, whose header carries the link mark.
        customer.linkId = 7;
        customer.linkTableName = "client";
        Field(customer, 101, "custnum", "integer");
        Field(customer, 102, "name", "character");
        Field(order, 201, "ordernum", "integer");
        Field(order, 202, "custnum", "integer").linkId = 0;
        Field(order, 203, "orderdate", "date");
        Field(order, 204, "shipped", "logical");
        Field(item, 301, "ordernum", "integer");
        Field(item, 302, "price", "decimal");
        Field(item, 303, "quantity", "int64");
        Field(memo, 401, "parent", "integer");
        Field(lonely, 501, "code", "character");

        // Field 203 stays selected for every test of this fixture; the test of the highlighted row
        // depends on it.
        document.GetFieldSelection().Add(*order.FindField(203));
        index& primary = order.CreateIndex(211, "ordernum");
        primary.primary = primary.active = true;
        primary.fields.Insert({order.FindField(201), 1, true, Status::Unchanged});

        // The two ends of an association name each other's ids, as 11 and 12 do. Ends 15 and 16
        // both sit on memo, and 17 names 999, an id that no end here has.
        End(customer, 11, 12, "places", Right, true, assoziation::kOne, 101);
        End(order, 12, 11, "placed by", Left, false, assoziation::kMany, 202);
        End(order, 13, 14, "holds", Bottom, true, assoziation::kMany, 201);
        End(item, 14, 13, "held by", Top, false, assoziation::kOne, 301);
        End(memo, 15, 16, "answers", Right, false, assoziation::kMany, 401).active = false;
        End(memo, 16, 15, "answered by", Bottom, false, assoziation::kOne, 401).active = false;
        End(lonely, 17, 999, "elsewhere", Left, true, assoziation::kOne, 501);
        // Runs last, when both ends of each pair are in the document.
        document.LinkAssociations(false);
    }

    // The references returned are kept as members while further tables are added, so the document
    // must not move the tables it already holds.
    tabelle& Table(int id, const char* name, PointF position) {
        tabelle& table = document.AddTable(name, name, id);
        table.position = position;
        table.size.height = tabelle::kAllFields;
        return table;
    }

    static feld& Field(tabelle& table, int id, const char* name, const char* type) {
        return table.CreateField(id, name, type, id, kUnknown);
    }

    // Hands the new end back, so that the caller can change what the parameters do not cover, as
    // with the two inactive ones.
    static assoziation& End(tabelle& table, int id, int partnerId, const char* name, Side side,
                            bool mandatory, int cardinality, int fieldId) {
        assoziation& end = table.AddAssociation(id, partnerId);
        end.name = name;
        end.side = side;
        end.mandatory = mandatory;
        end.cardinality = cardinality;
        end.pairs = {FieldPair{table.FindField(fieldId)}};
        return end;
    }

    // Brings all that depends on zoom and view up to date; a test calls it before it draws or
    // reads geometry. The tools are created first because UpdateGeometry works with them. The
    // heights are set to kAllFields again, so each layout starts from the same request whatever
    // the one before has done.
    void LayOut(int zoom, int tableView, AssociationView associationView) {
        document.SetZoom(zoom);
        document.tableView.SetCode(tableView);
        document.associationView = associationView;
        tools.CreateTools(document.printScale, {zoom}, false);
        for (tabelle& table : document.GetTables()) table.size.height = tabelle::kAllFields;
        document.InvalidateLayouts();
        document.UpdateGeometry({tools, 8});
    }

    // Draws into a picture that ends 20 pixels beyond the farthest pixel of the document, so its
    // size follows the zoom. With no parts given, the whole area is drawn.
    Picture Draw(const std::function<void(const Scene&)>& draw,
                 std::span<const Rect> parts = {}) const {
        const Point farthest = document.GetFarthestPixel() + Point{20, 20};
        return Picture::Drawn({farthest.x, farthest.y}, [&](HDC dc) {
            draw({dc,
                  {0, 0, farthest.x, farthest.y},
                  document,
                  tools,
                  {.shortNameLength = 8},
                  parts});
        });
    }

    Picture DrawAll(std::span<const Rect> parts = {}) const {
        return Draw([](const Scene& scene) { DrawDiagram(scene); }, parts);
    }

    // One association alone: its line and its ends.
    Picture DrawOne(const assoziation& end) const {
        return Draw([&](const Scene& scene) {
            DrawConnector(scene, end);
            DrawEndSymbols(scene, end);
        });
    }

    // The order of these members matters: the document needs the host, the tools need the trace,
    // and the initialisers of the tables call AddTable on the document. The constructor body fills
    // the tables once they all exist.
    FakeHost host;
    erdmodell document{host};
    debugger trace;
    zeichenmittel tools{trace};
    tabelle& customer = Table(1, "customer", {1, 1});
    tabelle& order = Table(2, "order", {16, 1});
    tabelle& item = Table(3, "item", {16, 10});
    tabelle& memo = Table(4, "memo", {1, 9});
    tabelle& lonely = Table(5, "lonely", {32, 4});
};

struct View {
    const char* name;
    int tableView;
    AssociationView associationView;
    int zoom;
};

// Zoom 42 is the 100 % of the drawing, so 84 doubles it, 20 is a little under half and 2 about a
// twentieth.
constexpr View kViews[] = {
    {"names-only", 1, AssociationView::Names, 42},
    {"names-only-with-labels", 0x101, AssociationView::FieldPairs, 42},
    {"fields", 2, AssociationView::Names, 42},
    {"fields-by-index", 6, AssociationView::FieldPairs, 42},
    {"types", 3, AssociationView{1}, 42},
    {"types-with-labels", 0x107, AssociationView::Names, 42},
    {"fields-large", 2, AssociationView::FieldPairs, 84},
    {"fields-small", 2, AssociationView::Names, 20},
    {"fields-tiny", 2, AssociationView::Names, 2},
};

// Draws every view, for the eye too. Each frames every table.
TEST_F(DiagramDrawing, EveryViewDrawsEveryTable) {
    for (const View& view : kViews) {
        LayOut(view.zoom, view.tableView, view.associationView);
        const Picture picture = DrawAll();
        SaveScreenshot(std::string("diagram-") + view.name, picture);
        for (const tabelle& table : document.GetTables()) {
            const Rect& box = table.GetRect();
            const int middle = box.left + box.Width() / 2;
            // The frame starts exactly at the top of the rectangle: black there, white one pixel
            // above.
            EXPECT_EQ(picture.At(middle, box.top), 0x000000u) << view.name << table.GetName();
            EXPECT_EQ(picture.At(middle, box.top - 1), 0xFFFFFFu) << view.name << table.GetName();
        }
    }
}

// A window that paints parts of itself again, such as the outline of a lasso, gets there what the
// whole picture has, and the scene leaves out what reaches none of them.
TEST_F(DiagramDrawing, PartsOfTheAreaGetWhatTheWholePictureHasThere) {
    // Strips of 3 pixels, one every 13, sample the picture: the columns cover x 0 to 2, 13 to 15,
    // 26 to 28 and so on. The loops stop before a strip would reach over the edge.
    constexpr int kWidth = 3;
    constexpr int kApart = 13;
    for (const int zoom : {2, 20, 42}) {
        LayOut(zoom, 0x102, AssociationView::FieldPairs);
        const Picture whole = DrawAll();
        // Compares inside the part only; elsewhere a picture drawn for parts may lack what the
        // whole one has.
        const auto same = [&](const Picture& drawn, const Rect& part) {
            const RECT area = ToWin32(part);
            return drawn.Part(area) == whole.Part(area);
        };
        for (int x = 0; x + kWidth <= whole.Width(); x += kApart) {
            const Rect column = {x, 0, x + kWidth, whole.Height()};
            // An assertion rather than an expectation, so that the first strip that differs ends
            // the test instead of each one being reported.
            ASSERT_TRUE(same(DrawAll({&column, 1}), column)) << "zoom " << zoom << " at x " << x;
        }
        for (int y = 0; y + kWidth <= whole.Height(); y += kApart) {
            const Rect row = {0, y, whole.Width(), y + kWidth};
            ASSERT_TRUE(same(DrawAll({&row, 1}), row)) << "zoom " << zoom << " at y " << y;
        }
        // Two pieces of an outline left of the order table: the table on the right stays out.
        const Rect& away = lonely.GetRect();
        // With a width of 3 the upright piece starts 6 pixels left of the order table and ends 3
        // before it. The level piece stops where the upright one starts, so even a rectangle
        // around both does not reach the lonely table.
        const int left = order.GetRect().left - 2 * kWidth;
        const Rect outline[] = {{left, 0, left + kWidth, whole.Height()},
                                {0, away.top - zoom, left, away.top - zoom + kWidth}};
        const Picture drawn = DrawAll(outline);
        for (const Rect& part : outline) EXPECT_TRUE(same(drawn, part)) << "zoom " << zoom;
        const int middle = away.left + away.Width() / 2;
        // The same frame pixel is black in the whole picture and white in the partial one, which
        // shows that the table was left out and not merely missed by the check.
        EXPECT_EQ(whole.At(middle, away.top), 0x000000u) << "zoom " << zoom;
        EXPECT_EQ(drawn.At(middle, away.top), 0xFFFFFFu) << "zoom " << zoom;
    }
}

TEST_F(DiagramDrawing, ASelectedRowIsHighlightedAcrossTheFrame) {
    LayOut(42, 2, AssociationView::Names);
    const Picture picture = DrawAll();
    const feld& selected = *order.FindField(203);
    const Rect row = order.GetRowRect(2);
    // Rows count from 0, so row 2 has to be the third field, the selected one.
    ASSERT_EQ(&order.GetFields()[2], &selected);
    const int middle = (row.top + row.bottom) / 2;
    EXPECT_EQ(picture.At(row.left + 1, middle), GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_EQ(picture.At(row.right - 2, middle), GetSysColor(COLOR_HIGHLIGHT));
    // This column belongs to the frame, which is two pixels wide at zoom 42: black in the row
    // above and right under the selected row, but covered by the highlight within it.
    EXPECT_EQ(picture.At(row.left + 1, middle - row.Height()), 0x000000u);
    EXPECT_EQ(picture.At(row.left + 1, row.bottom), 0x000000u);

    const int rule = order.GetRect().top + Trunc(order.GetBox().headerHeight);
    EXPECT_EQ(picture.At(order.GetRect().left + 20, rule), 0x000000u);
}

TEST_F(DiagramDrawing, TheLinkMarkIsCopiedIntoTheHeaderOfALinkedTable) {
    LayOut(42, 2, AssociationView::Names);
    const Picture picture = DrawAll();
    // The reference is the bitmap resource copied pixel for pixel. At zoom 42 the mark keeps its
    // own size of 11 by 11 and stands 42 / 10 = 4 pixels in from the corner of the table.
    const Picture mark = Picture::Drawn({11, 11}, [](HDC dc) {
        const UniqueBitmap bitmap(static_cast<HBITMAP>(LoadImageA(
            GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDB_LINK_MARK), IMAGE_BITMAP, 0, 0, 0)));
        const UniqueDc source(CreateCompatibleDC(dc));
        // Declared last and so destroyed first of the three: a bitmap must not be deleted while it
        // is selected into a device context.
        const SelectedObject selected(source.get(), bitmap.get());
        BitBlt(dc, 0, 0, 11, 11, source.get(), 0, 0, SRCCOPY);
    });
    const Rect& linked = customer.GetRect();
    EXPECT_EQ(picture.Part({linked.left + 4, linked.top + 4, linked.left + 15, linked.top + 15}),
              mark);
    const Rect& plain = order.GetRect();
    // A table without a link shows its plain box colour where the mark would be.
    EXPECT_EQ(picture.At(plain.left + 6, plain.top + 6), order.type->boxColour);

    // This local picture hides the member of the same name, hence this->tools. With false the call
    // still returns 13 but paints nothing: all 20 * 20 = 400 pixels stay white.
    const Picture tools = Picture::Drawn({20, 20}, [&](HDC dc) {
        EXPECT_EQ(this->tools.DrawMarkBitmap(dc, false, {0, 0}), 13);
    });
    EXPECT_EQ(tools.Count(0xFFFFFF), 400);
}

// Half size, full size, double, and nearly five times.
constexpr int kZooms[] = {21, 42, 84, 200};

// The right and bottom edges of the area are not part of it, so a strip one pixel wide runs from x
// to x + 1.
int CountIn(const Picture& picture, const Rect& area, COLORREF colour) {
    return picture.Part(ToWin32(area)).Count(colour);
}

// The pixels of a text, smoothed edges included.
int InkIn(const Picture& picture, const Rect& area, COLORREF background) {
    // Whatever is not exactly the background counts as ink, so the area must hold nothing but the
    // text on a single colour.
    return area.Width() * area.Height() - CountIn(picture, area, background);
}

// The whole mark, frame and arrow, grows and shrinks with the zoom.
TEST_F(DiagramDrawing, TheLinkMarkIsScaledToTheZoom) {
    for (const int zoom : kZooms) {
        LayOut(zoom, 2, AssociationView::Names);
        const Picture picture = DrawAll();
        SaveScreenshot("link-mark-" + std::to_string(zoom), picture);
        // Whole-number division gives 5, 11, 22 and 52 pixels for the four zooms, and the distance
        // from the corner becomes 2, 4, 8 and 20.
        const int size = 11 * zoom / 42;
        const Rect mark =
            Rect::At(customer.GetRect().TopLeft() + Point{zoom / 10, zoom / 10}, {size, size});
        const Rect right = {mark.right - 1, mark.top, mark.right, mark.bottom};
        const Rect bottom = {mark.left, mark.bottom - 1, mark.right, mark.bottom};
        // A strip one pixel wide and size long holds size black pixels only if that edge of the
        // mark has no gap.
        EXPECT_EQ(CountIn(picture, right, 0x000000), size) << zoom;
        EXPECT_EQ(CountIn(picture, bottom, 0x000000), size) << zoom;
        EXPECT_EQ(picture.At(mark.left, mark.top), 0x808080u) << zoom;
        // The first pixel beyond the mark has the box colour again, so the mark is not wider than
        // size.
        EXPECT_EQ(picture.At(mark.right, mark.top), customer.type->boxColour) << zoom;
        // The arrow in the upper right quarter.
        const Rect arrow = {mark.left + size / 2, mark.top + 1, mark.right - 1,
                            mark.top + size / 2};
        // One black pixel is enough: at zoom 21 this quarter is just two pixels wide and one high.
        // The black right edge of the mark is kept out of it.
        EXPECT_GT(CountIn(picture, arrow, 0x000000), 0) << zoom;
    }
}

// Under the buttons and beside them, a long name leaves the header as a short one does.
TEST_F(DiagramDrawing, ALongNameStopsBeforeTheButtons) {
    for (const int zoom : kZooms) {
        for (const int view : {2, 0x107}) {
            LayOut(zoom, view, AssociationView::Names);
            const TableBox& box = order.GetBox();
            const Rect& frame = order.GetRect();
            // From the left corners of both buttons to the frame, and down to the lower tip.
            const Rect buttons = {box.noFieldsButton.corners[1].x, frame.top, frame.right,
                                  box.allFieldsButton.corners[2].y + 1};
            // LayOut is not called again between the two pictures, so the buttons rectangle fits
            // both and the name is all that was changed.
            order.SetName("o");
            const Picture shortName = DrawAll().Part(ToWin32(buttons));
            order.SetName("orders_of_the_ferry_line");
            const Picture picture = DrawAll();
            SaveScreenshot("long-name-" + std::to_string(zoom) + "-" + std::to_string(view),
                           picture);
            EXPECT_EQ(picture.Part(ToWin32(buttons)), shortName) << zoom << " " << view;
        }
    }
}

TEST_F(DiagramDrawing, TheHeaderRuleMeetsTheFrame) {
    for (const int zoom : kZooms) {
        LayOut(zoom, 2, AssociationView::Names);
        const Picture picture = DrawAll();
        const Rect& box = order.GetRect();
        const int y = box.top + Trunc(order.GetBox().headerHeight);
        // The strip runs from one side of the frame to the other, so a gap at either end of the
        // rule would show the box colour and be counted.
        EXPECT_EQ(CountIn(picture, {box.left, y, box.right, y + 1}, order.type->boxColour), 0)
            << zoom;
    }
}

// Each short name of a type stands whole in front of the format, and so does int64 but for its
// last column of pixels.
TEST_F(DiagramDrawing, TypeNamesShowWholeBeforeTheFormatColumn) {
    const std::pair<const char*, const char*> types[] = {
        {"character", "chr"}, {"date", "dat"},     {"integer", "int"},     {"decimal", "dec"},
        {"logical", "log"},   {"datetime", "dti"}, {"datetime-tz", "dtz"}, {"recid", "rec"},
        {"CLOB", "CLB"},      {"BLOB", "BLB"},     {"int64", "int64"},
    };
    // A sixth table for this test alone, placed below the others; the LayOut call in the loop
    // gives it its height.
    tabelle& table = Table(6, "types", {1, 20});
    // The fields get the ids 601 to 611. Their name is a single letter, which keeps it from
    // reaching into the type column.
    for (int id = 601; const auto& [type, shown] : types) Field(table, id++, "f", type);
    for (const int zoom : kZooms) {
        LayOut(zoom, 3, AssociationView{1});
        const Picture picture = DrawAll();
        SaveScreenshot("type-column-" + std::to_string(zoom), picture);
        // The width stays a float here, so halves and tenths are taken first and cut to whole
        // pixels afterwards.
        const float whole = table.size.width * Zoom{zoom}.Scale();
        // One row for each type, or the row numbers below would not match the list.
        ASSERT_EQ(table.CountShownRows(), std::size(types));
        for (std::size_t row = 0; const auto& [type, shown] : types) {
            const Rect rect = table.GetRowRect(row++);
            // The type column runs from half to seven tenths of the table width, the part in front
            // of the format.
            const Rect column = {rect.left + Trunc(whole / 2), rect.top,
                                 rect.left + Trunc(whole * 7 / 10), rect.bottom};
            // Draws the short name alone on white, in the same font and with plenty of room, to
            // learn how many pixels of ink it has when nothing is cut.
            const Picture alone = Picture::Drawn({400, 100}, [&](HDC dc) {
                const SelectedObject font(dc, tools.GetFieldFont());
                SetBkMode(dc, TRANSPARENT);
                WriteText(dc, shown, {0, 0, 400, 100});
            });
            // Ink that the name has alone but not in its column has been cut off. A negative
            // number means extra ink in the column and passes.
            const int lost = InkIn(alone, {0, 0, 400, 100}, 0xFFFFFF) -
                             InkIn(picture, column, table.type->boxColour);
            // int64 is a pixel wider than the room, which cuts the smoothed edge of the 4.
            EXPECT_LE(lost, type == std::string_view("int64") ? rect.Height() : 0)
                << zoom << " " << shown;
        }
    }
}

// The end symbols of one association, drawn through the end on the customer.
TEST_F(DiagramDrawing, EndsShowTheirCardinality) {
    LayOut(42, 2, AssociationView{1});
    const assoziation& one = *customer.FindAssociation(11);
    const assoziation& many = *order.FindAssociation(12);
    // Drawing through the end on the customer paints the symbols of both ends, so one picture
    // serves for all the checks.
    const Picture picture = DrawOne(one);
    const auto black = [&](Point point) { return picture.At(point.x, point.y) == 0x000000; };

    // A bar across each end, six pixels to either side at 100 %.
    for (const assoziation* end : {&one, &many}) {
        const Connector& line = end->GetConnector();
        ASSERT_EQ(line.symbolSize, 3);
        // With a symbolSize of 3 the bar reaches 2 * 3 = 6 pixels to each side: 5 must be black
        // and 7 must not.
        EXPECT_TRUE(black(line.symbol + Point{0, -5}) && black(line.symbol + Point{0, 5}));
        EXPECT_FALSE(black(line.symbol + Point{0, -7}) || black(line.symbol + Point{0, 7}));
    }
    // The optional end, drawn second, has the larger circle, beyond its bar and filled.
    const Connector& other = many.GetConnector();
    const Point bar = other.symbol;
    // This end leaves its table to the left, so outward means smaller x. The circle reaches 6
    // pixels out from the bar, and from 2 above to 4 below it; one pixel further each time must
    // not be black.
    EXPECT_TRUE(black(bar + Point{-6, 1}) && black(bar + Point{-3, -2}) &&
                black(bar + Point{-3, 4}));
    EXPECT_FALSE(black(bar + Point{-7, 1}) || black(bar + Point{-3, -3}) ||
                 black(bar + Point{-3, 5}));
    // The line itself would run through this pixel, so white shows that the filling of the circle
    // covers it.
    EXPECT_EQ(picture.At(bar.x - 3, bar.y), 0xFFFFFFu);
    // The crow's foot fans out from the bar to the box edge; the mandatory one end has none.
    EXPECT_TRUE(black(other.attach + Point{-1, 5}) || black(other.attach + Point{-2, 5}));
    // The customer end faces right, so the same distances from the box are taken towards larger x.
    const Connector& own = one.GetConnector();
    EXPECT_FALSE(black(own.attach + Point{1, 5}) || black(own.attach + Point{2, 5}));
}

TEST_F(DiagramDrawing, ASelectedAssociationIsRedAndAnInactiveOneGrey) {
    LayOut(42, 2, AssociationView{1});
    assoziation& end = *customer.FindAssociation(11);
    end.Select();
    // The bend is a point on the line itself, so its pixel shows the colour of the pen.
    const Point middle = end.GetConnector().bend;
    const Picture selected = DrawOne(end);
    // A COLORREF holds blue, green and red from high to low, so 0x0000FF is pure red.
    EXPECT_EQ(selected.At(middle.x, middle.y), 0x0000FFu);
    EXPECT_TRUE(end.IsSelected());

    const assoziation& inactive = *memo.FindAssociation(15);
    const Picture grey = DrawOne(inactive);
    // The pen of an inactive line is dashed, and a single pixel could fall into a gap; therefore
    // the colours are counted over the whole picture. No black may be left, from the end symbols
    // either.
    EXPECT_GT(grey.Count(0xC0C0C0), 0);
    EXPECT_EQ(grey.Count(0x000000), 0);
}

// The buttons and the resize chooser are hit exactly where GDI fills them.
TEST_F(DiagramDrawing, TrianglesHoldThePixelsOfTheirRegions) {
    for (const int zoom : {3, 20, 42, 57, 84, 200}) {
        LayOut(zoom, 2, AssociationView::Names);
        const TableBox& box = order.GetBox();
        for (const Triangle& triangle :
             {box.allFieldsButton, box.noFieldsButton, box.resizeChooser}) {
            std::array<POINT, 3> corners{};
            std::ranges::transform(triangle.corners, corners.begin(), [](Point point) {
                return POINT{point.x, point.y};
            });
            // GDI's own region for the three corners is the measure. The fill mode makes no
            // difference for a triangle, whose sides do not cross.
            const UniqueRegion region(CreatePolygonRgn(corners.data(), 3, ALTERNATE));
            const Rect& rect = order.GetRect();
            // Both loops include the bottom and right edges, one pixel beyond the rectangle, so
            // that a triangle reaching too far is noticed.
            for (int y = rect.top; y <= rect.bottom; ++y) {
                for (int x = rect.left; x <= rect.right; ++x) {
                    // PtInRegion returns a BOOL, in which any value but 0 means inside, so it is
                    // turned into a bool before comparing.
                    ASSERT_EQ(triangle.Contains({x, y}), PtInRegion(region.get(), x, y) != FALSE)
                        << "zoom " << zoom << " at " << x << ", " << y;
                }
            }
        }
    }
}

struct ToolCase {
    int zoom;
    int printScale;
    bool logicalView;
    int thinWidth;
    int thickWidth;
    int headerHeight;
    int fieldHeight;
    COLORREF background;
};

// The grey background belongs to the cases where zoom and print scale are equal, and the logical
// view replaces it with its own tint. Pens do not get thinner than 1. Font heights are cut, not
// rounded: 20 * 50 / 42 is 23.8, and 23 is expected.
constexpr ToolCase kToolCases[] = {
    {42, 42, false, 1, 2, 20, 16, 0xEFEFEF}, {200, 42, false, 6, 10, 95, 76, 0xFFFFFF},
    {1, 42, false, 1, 1, 0, 0, 0xFFFFFF},    {42, 42, true, 1, 2, 20, 16, 0xFFF7F7},
    {42, 50, false, 1, 2, 20, 16, 0xFFFFFF}, {50, 50, false, 1, 2, 23, 19, 0xEFEFEF},
};

TEST(DrawingTools, PensAndFontsFollowTheZoom) {
    debugger trace;
    zeichenmittel tools(trace);
    // Reads the pen back from its GDI handle, so what is compared is what GDI will draw with and
    // not what was asked for. The cast makes the tuple types match.
    const auto pen = [&](Pen which) {
        LOGPEN drawn{};
        GetObjectA(tools.GetPen(which), sizeof drawn, &drawn);
        return std::tuple(drawn.lopnStyle, static_cast<int>(drawn.lopnWidth.x), drawn.lopnColor);
    };
    const auto height = [](HFONT font) {
        LOGFONTA drawn{};
        GetObjectA(font, sizeof drawn, &drawn);
        return std::tuple(static_cast<int>(drawn.lfHeight), static_cast<int>(drawn.lfWeight),
                          drawn.lfItalic != 0, std::string(drawn.lfFaceName));
    };
    for (const ToolCase& c : kToolCases) {
        // One set of tools is created anew for each case, so a pen or font left over from the zoom
        // before would fail here.
        tools.CreateTools(c.printScale, {c.zoom}, c.logicalView);
        EXPECT_EQ(pen(Pen::Black), std::tuple(PS_SOLID, c.thickWidth, 0x000000u)) << c.zoom;
        EXPECT_EQ(pen(Pen::Red), std::tuple(PS_SOLID, c.thickWidth, 0x0000FFu)) << c.zoom;
        EXPECT_EQ(pen(Pen::RedThin), std::tuple(PS_SOLID, c.thinWidth, 0x0000FFu)) << c.zoom;
        EXPECT_EQ(pen(Pen::Inactive), std::tuple(PS_DASHDOTDOT, c.thinWidth, 0xC0C0C0u)) << c.zoom;
        // Width 0 gives a pen that GDI draws one pixel wide at any scale, which is why this width
        // does not follow the zoom.
        EXPECT_EQ(pen(Pen::GreyDot), std::tuple(PS_DOT, 0, 0xA0A0A0u)) << c.zoom;
        EXPECT_EQ(height(tools.GetHeaderFont()), std::tuple(c.headerHeight, 700, false, "Arial"));
        EXPECT_EQ(height(tools.GetItalicFont()), std::tuple(c.headerHeight, 400, true, "Arial"));
        EXPECT_EQ(height(tools.GetFieldFont()), std::tuple(c.fieldHeight, 400, false, "Arial"));
        EXPECT_EQ(tools.GetBackgroundColor(), c.background) << c.zoom;
        LOGBRUSH brush{};
        GetObjectA(tools.GetBackgroundBrush(), sizeof brush, &brush);
        EXPECT_EQ(brush.lbColor, c.background);
    }
}

// The tables, fields and ends of a schema, as a load builds them.
void Build(erdmodell& document, const Schema& schema) {
    for (const Table& t : schema.tables) {
        tabelle& table = document.AddTable(t.name, t.dumpName, t.id);
        table.position = {t.x, t.y};
        table.size = {t.width, t.height};
        for (const test::Field& f : t.fields) {
            table.CreateField(f.id, f.name, f.type, f.id, kUnknown);
        }
    }
    for (const Association& a : schema.associations) {
        for (const auto& [end, id, partnerId, parent] :
             {std::tuple(&a.parent, a.id, a.childId, true),
              std::tuple(&a.child, a.childId, a.id, false)}) {
            tabelle& table = *document.FindTable(end->table);
            assoziation& own = table.AddAssociation(id, partnerId);
            own.name = a.name;
            // An end without a side of its own gets the value -1.
            own.side = static_cast<Side>(end->side.value_or(-1));
            own.slot = end->slot;
            own.mandatory = end->mandatory;
            // If no cardinality is given, the parent end gets 1 and the child end -1.
            own.cardinality = end->cardinality.value_or(parent ? 1 : -1);
            own.active = end->active;
            // Only the first pair is taken over, so every end of the schema needs at least one.
            own.pairs = {FieldPair{table.FindField(end->pairs.front().field)}};
        }
    }
    document.LinkAssociations(false);
}

// The order table with ten neighbours as a load builds it, laid out with the control's fonts.
class OrderTableLabels : public testing::Test {
protected:
    void LayOut(int zoom, AssociationView view) {
        // Emptied first, because Build adds the same ids again for every zoom and view. As the
        // tables are new each time, their layouts need no separate invalidation.
        document.Clear();
        document.SetZoom(zoom);
        document.associationView = view;
        tools.CreateTools(document.printScale, {zoom}, false);
        Build(document, OrderWithTenNeighbours({.zoom = zoom, .printScale = zoom}));
        document.UpdateGeometry({tools, 8});
    }

    FakeHost host;
    erdmodell document{host};
    debugger trace;
    zeichenmittel tools{trace};
};

// Puts the lines of a label in quotes, to tell in a failure message which label is meant.
std::string LabelText(const assoziation& end, AssociationView view) {
    std::string text;
    for (const std::string& line : end.GetLabelLines(view, 8)) text += "\"" + line + "\" ";
    return text;
}

// Whether the box lies within reach of the line, from table to table.
bool IsBesideItsLine(const assoziation& end, const Rect& box, Zoom zoom) {
    // The distance allowed grows with the zoom: 5 pixels at 21, 9 at 42 and 41 at 200.
    const Rect reach = box.Inflated(zoom.level / 5 + 1);
    return std::ranges::any_of(end.GetSegments(), [&](const Rect& segment) {
        // The comparisons include equality, so a box that just touches a segment counts, and so
        // does a segment without any thickness.
        return reach.left <= segment.right && segment.left <= reach.right &&
               reach.top <= segment.bottom && segment.top <= reach.bottom;
    });
}

// Where lines leave one side of a table, each label can be read whole beside its own line: its
// texts fit its box, and no label of another line from that side covers it.
TEST_F(OrderTableLabels, EveryLabelOfASideOfTheOrderTableIsWhole) {
    for (const AssociationView view : {AssociationView::FieldPairs, AssociationView::Names}) {
        for (const int zoom : {21, 42, 200}) {
            LayOut(zoom, view);
            SaveScreenshot("order-table-labels-" + std::to_string(static_cast<int>(view)) + "-" +
                               std::to_string(zoom),
                           Picture::Drawn({1000 * zoom / 42, 740 * zoom / 42}, [&](HDC dc) {
                               DrawDiagram({dc,
                                            {0, 0, 1000 * zoom / 42, 740 * zoom / 42},
                                            document,
                                            tools,
                                            {.shortNameLength = 8}});
                           }));
            const auto& ends = document.FindTable(1)->GetEnds();
            for (std::size_t one = 0; one < ends.size(); ++one) {
                const assoziation& end = ends[one];
                const Rect& box = end.GetLabel().box;
                const std::string where = "view " + std::to_string(static_cast<int>(view)) +
                                          " at zoom " + std::to_string(zoom) + ": " +
                                          LabelText(end, view);
                // The 8 is the length that the layout and the scene were given too; with another
                // one the lines measured here would not be those in the box.
                for (const std::string& line : end.GetLabelLines(view, 8)) {
                    EXPECT_LE(tools.Width(line), box.Width()) << where;
                }
                EXPECT_TRUE(IsBesideItsLine(end, box, document.GetZoom())) << where;
                // Starts after the current end, so each pair of labels is compared once and none
                // with itself.
                for (std::size_t other = one + 1; other < ends.size(); ++other) {
                    // Only ends on the same side count; labels from different sides are not
                    // compared.
                    if (ends[other].side != end.side) continue;
                    EXPECT_FALSE(box.Overlaps(ends[other].GetLabel().box))
                        << where << "covers " << LabelText(ends[other], view);
                }
            }
        }
    }
}

// The ends on Gamma's bottom under the label of the line from Alpha to Beta, as a load builds them.
class LabelsOverEnds : public testing::Test {
protected:
    // The document is built once for the whole test, unlike the one above, so LayOut has to
    // invalidate the layouts itself.
    LabelsOverEnds() { Build(document, LabelOverEnds({})); }

    void LayOut(int zoom, AssociationView view, PointF origin) {
        document.SetZoom(zoom);
        document.associationView = view;
        // A fraction in the origin shifts how positions fall onto whole pixels, which lets the
        // test meet other roundings.
        document.origin = origin;
        tools.CreateTools(document.printScale, {zoom}, false);
        document.InvalidateLayouts();
        document.UpdateGeometry({tools, 8});
    }

    Picture Draw(const std::function<void(const Scene&)>& draw) const {
        const Point farthest = document.GetFarthestPixel() + Point{20, 20};
        return Picture::Drawn({farthest.x, farthest.y}, [&](HDC dc) {
            draw({dc, {0, 0, farthest.x, farthest.y}, document, tools, {.shortNameLength = 8}});
        });
    }

    const assoziation& EndOf(int table, int id) const {
        return *document.FindTable(table)->FindAssociation(id);
    }

    FakeHost host;
    erdmodell document{host};
    debugger trace;
    zeichenmittel tools{trace};
};

// From the box to the end of the circle, as wide as the cross bar.
Rect Reach(const assoziation& end) {
    const Connector& line = end.GetConnector();
    // Twice the symbol size is the reach of the cross bar to either side: 6 pixels for a size of
    // 3.
    const Point arm = line.across * (2 * line.symbolSize);
    // Two opposite corners: one at the box edge on one side of the line, the other beyond the bar
    // by the depth of the circle on the other side.
    return Rect::Spanning(line.attach - arm,
                          line.symbol + arm + line.outward * (2 * line.symbolSize));
}

// The ends of the two lines from Gamma down to Delta, by table and id.
constexpr std::pair<int, int> kGammaToDelta[] = {{3, 53}, {4, 54}, {4, 55}, {3, 56}};

// The pixels, among those that `mask` draws, where the two pictures differ.
int CountChangedAt(const Picture& mask, const Picture& one, const Picture& other) {
    int changed = 0;
    for (int y = 0; y < mask.Height(); ++y) {
        for (int x = 0; x < mask.Width(); ++x) {
            if (mask.At(x, y) != 0xFFFFFF && one.At(x, y) != other.At(x, y)) ++changed;
        }
    }
    return changed;
}

// Every pixel of the bar, the circle and the crow's foot shows as it does without labels, and a
// label still hides the lines that run under it. Either end may be the one that an association is
// drawn through, and either pen its pen.
TEST_F(LabelsOverEnds, NoLabelHidesAnEndSymbol) {
    struct Case {
        int zoom;
        AssociationView view;
        PointF origin;
        bool selected;
    };
    const assoziation& label = EndOf(1, 51);
    for (const auto [zoom, view, origin, selected] :
         {Case{42, AssociationView::FieldPairs, {}, false},
          Case{42, AssociationView::Names, {-0.37F, -0.61F}, false},
          Case{21, AssociationView::FieldPairs, {0.5F, 0.25F}, true},
          Case{84, AssociationView::Names, {}, true}}) {
        const std::string name = "labels-over-ends-" + std::to_string(zoom) + "-" +
                                 std::to_string(static_cast<int>(view));
        for (const auto& [table, id] : kGammaToDelta) {
            assoziation& end = *document.FindTable(table)->FindAssociation(id);
            // Set in every case and on both ends, because the selection would otherwise carry over
            // from the case before.
            selected ? end.Select() : end.Deselect();
        }
        // View 1 shows no labels, which gives the picture to compare with. The labelled layout
        // comes second and stays in force, so the label box and the connectors read below belong
        // to it.
        LayOut(zoom, AssociationView{1}, origin);
        const Picture bare = Draw([](const Scene& scene) { DrawDiagram(scene); });
        LayOut(zoom, view, origin);
        const Picture labelled = Draw([](const Scene& scene) { DrawDiagram(scene); });
        SaveScreenshot(name, labelled);
        for (const int id : {53, 56}) {
            const assoziation& onGamma = EndOf(3, id);
            // The symbols are drawn through the first end of the pair, which may be the partner on
            // Delta; either way the mask holds the symbols of both ends.
            const assoziation& through = onGamma.IsFirstOfPair() ? onGamma : *onGamma.GetPartner();
            // Without this overlap the label would be nowhere near the symbols, and the comparison
            // below would prove nothing.
            ASSERT_TRUE(label.GetLabel().box.Overlaps(Reach(onGamma))) << name;
            const Picture symbols =
                Draw([&](const Scene& scene) { DrawEndSymbols(scene, through); });
            // Guards against an empty mask, for which no change would ever be counted. At a symbol
            // size of 3 there have to be more than 24 pixels in the colour of the pen.
            ASSERT_GT(symbols.Count(selected ? 0x0000FF : 0x000000),
                      8 * through.GetConnector().symbolSize)
                << name;
            EXPECT_EQ(CountChangedAt(symbols, bare, labelled), 0) << name << ", the end " << id;
        }
        // With the bare picture as its own mask, this counts drawn pixels that a label has
        // changed. There must be some, or labels would have stopped covering the lines under them.
        EXPECT_GT(CountChangedAt(bare, bare, labelled), 0) << name << ": no label over a line";
    }
}

}  // namespace
}  // namespace velk::test
