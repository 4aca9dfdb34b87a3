// What the control paints: on its window, for a container without one, and in a bitmap file.
#include <objidl.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "control/diagrams.h"
#include "win/handle.h"

namespace velk::test {
namespace {

constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kBlack = 0x000000;
constexpr COLORREF kOnScale = 0xEFEFEF;     // the zoom is the print scale
constexpr COLORREF kLogical = 0xFFF7F7;     // a logical view
constexpr COLORREF kCorner = 0xC8C8C8;      // between the scroll bars
constexpr COLORREF kPrimaryKey = 0x000085;  // a field of the primary index

class Painting : public ControlTest {
protected:
    // Where the picture differs from the same control with an empty diagram.
    RECT DrawnPart(const Picture& picture, const RECT& area) {
        const General general = settings_;
        Load({.general = general});
        const Picture empty = Picture::Repainted(Window());
        return picture.Part(area).Differences(empty.Part(area));
    }

    General settings_;
};

TEST_F(Painting, NothingIsPaintedWhileDrawingIsDisabled) {
    Load(TwoTables());
    const Picture shown = Screen();
    SaveScreenshot("two_tables", shown);
    Call("SetERD", 0);
    EXPECT_TRUE(SamePictures(shown, Picture::Repainted(Window())))
        << "The emptied diagram was painted";
    Put("candraw", true);
    EXPECT_FALSE(Picture::Repainted(Window()) == shown);
}

TEST_F(Painting, TheBackgroundSaysWhetherTheZoomIsThePrintScale) {
    struct Case {
        int zoom;
        int printScale;
        bool logical;
        COLORREF background;
    };
    for (const auto [zoom, printScale, logical, background] : {Case{42, 42, false, kOnScale},
                                                               {42, 50, false, kWhite},
                                                               {50, 50, false, kOnScale},
                                                               {42, 42, true, kLogical}}) {
        Load(TwoTables({.zoom = zoom, .printScale = printScale, .logical = logical}));
        EXPECT_EQ(Picture::Repainted(Window()).At(5, 5), background)
            << "zoom " << zoom << ", print scale " << printScale;
    }
}

// Clicks of the page-size mode change the print scale alone, to the zoom and away from it, and the
// zoom comes to the print scale: each time the picture is what the next load of the report shows.
TEST_F(Painting, EveryChangeOfThePrintScaleOrOfTheZoomGivesTheBackgroundOfTheNextLoad) {
    const auto click = [&](Button button) {
        Put("sizable", true);
        Click(Window(), {500, 300}, button);
        Put("sizable", false);
    };
    const struct {
        const char* name;
        std::function<void()> change;
        int zoom;
        int printScale;
        COLORREF background;
    } steps[] = {
        {"down to the zoom", [&] { click(Button::Left); }, 42, 42, kOnScale},
        {"down from it", [&] { click(Button::Left); }, 42, 38, kWhite},
        {"up towards it", [&] { click(Button::Right); }, 42, 41, kWhite},
        {"up past it", [&] { click(Button::Right); }, 42, 45, kWhite},
        {"the zoom to it", [&] { Call("zoomERDsize"); }, 45, 45, kOnScale},
        {"up from it", [&] { click(Button::Right); }, 45, 49, kWhite},
    };
    Load(TwoTables({.zoom = 42, .printScale = 47}));
    for (const auto& [name, change, zoom, printScale, background] : steps) {
        change();
        const Picture live = Picture::Repainted(Window());
        const ViewState view = ReadView(*this);
        EXPECT_EQ(view, (ViewState{0, 0, zoom, printScale})) << name;
        EXPECT_EQ(live.At(5, 5), background) << name;
        Load(TwoTables({.zoom = view.zoom, .printScale = view.printScale}));
        EXPECT_TRUE(SamePictures(Picture::Repainted(Window()), live)) << name;
    }
}

// Table 1 at (2, 2) units is 10 units of size wide: from 84 to 234 pixels, in a frame 2 wide.
TEST_F(Painting, EachTableViewShowsItsRows) {
    struct Case {
        int view;
        const char* name;
        int bottom;  // of the box
        bool coloured;
    };
    const RECT firstTable = {0, 0, 236, 300};
    Picture fields = Picture::Drawn({1, 1}, [](HDC) {});
    for (const auto [view, name, bottom, coloured] : {Case{2, "fields", 162, false},
                                                      {1, "names", 115, false},
                                                      {3, "types", 162, false},
                                                      {6, "index_colours", 162, true},
                                                      {0x102, "label_line", 183, false}}) {
        Load(TwoTables());
        Put("tableview", view);
        const Picture picture = Picture::Repainted(Window());
        SaveScreenshot(std::string("table_view_") + name, picture);
        const RECT box = DrawnPart(picture, firstTable);
        EXPECT_EQ(box.left, 82) << name;
        EXPECT_EQ(box.top, 82) << name;
        EXPECT_EQ(box.right, 235) << name;
        EXPECT_EQ(box.bottom, bottom) << name;
        EXPECT_EQ(picture.Part(firstTable).Count(kPrimaryKey) > 0, coloured) << name;
        if (view == 2) fields = picture;
        if (view != 3) continue;
        // The types stand right of the names, in the rows.
        const RECT types = picture.Part(firstTable).Differences(fields.Part(firstTable));
        EXPECT_GE(types.left, 140);
        EXPECT_GE(types.top, 115);
    }
}

// In a view, the ends whose partner is outside it stand for it, at the right of the table Tree.
TEST_F(Painting, AnEndWithoutItsPartnerIsDrawnInAView) {
    const RECT collapsed = {200, 222, 255, 240};
    Load(EveryKindOfEnd());
    EXPECT_EQ(Picture::Repainted(Window()).Part(collapsed).Count(kBlack), 0);
    Load(EveryKindOfEnd({.viewName = "Orders"}));
    const Picture picture = Picture::Repainted(Window());
    SaveScreenshot("every_end", picture);
    EXPECT_GT(picture.Part(collapsed).Count(kBlack), 0);
    Put("edit", false);
    EXPECT_TRUE(SamePictures(Picture::Repainted(Window()), picture)) << "All ends are active";
}

// The dotted stub of Hub's collapsed end crosses the line from Top down to Bottom. Whichever of
// the two is drawn first, as the order of the tables, which no load keeps, decides, the line stays
// whole and the stub keeps its dots.
TEST_F(Painting, ACollapsedEndsStubLeavesWholeTheLineThatItCrosses) {
    for (const float x : {5.F, 5.3F, 5.6F}) {
        Schema schema = {
            .general = {.viewName = "Orders"},
            .tables = {KeyedTable(1, "Hub", 1, 2), KeyedTable(2, "Top", x, 0),
                       KeyedTable(3, "Bottom", x, 5)},
            .associations = {{.id = 41, .parent = {1, {{11}}, 2, 1}, .child = {0, {{92}}, 4, 1}},
                             {.id = 43, .parent = {2, {{21}}, 3, 1}, .child = {3, {{32}}, 1, 1}}}};
        Load(schema);
        const Picture hubFirst = Picture::Repainted(Window());
        std::ranges::reverse(schema.tables);
        Load(schema);
        const Picture hubLast = Picture::Repainted(Window());
        SaveScreenshot("collapsed_stub_crossed_" + std::to_string(static_cast<int>(x * 10)),
                       hubLast);
        EXPECT_TRUE(SamePictures(hubLast, hubFirst)) << "Top and Bottom at " << x;
    }
}

// Every fifth unit from the diagram's origin, 75 pixels apart at 100 %.
TEST_F(Painting, TheGridHasADotEveryFiveUnits) {
    Load(TwoTables({.zoom = 42, .printScale = 50}));
    Put("raster", true);
    const Picture picture = Picture::Repainted(Window());
    SaveScreenshot("grid", picture);
    for (const auto [x, y] : {POINT{0, 0}, {75, 300}, {450, 375}, {525, 225}}) {
        EXPECT_EQ(picture.At(x, y), kBlack) << x << ", " << y;
        EXPECT_EQ(picture.At(x + 1, y), kWhite) << x << ", " << y;
        EXPECT_EQ(picture.At(x, y + 1), kWhite) << x << ", " << y;
    }
    EXPECT_EQ(picture.Part({0, 200, 585, 385}).Count(kBlack), 8 * 3);
    Put("raster", false);
    EXPECT_EQ(Picture::Repainted(Window()).Part({0, 200, 585, 385}).Count(kBlack), 0);
}

TEST_F(Painting, EachAssociationViewLabelsItsWay) {
    struct Case {
        int view;
        bool labelled;
    };
    const RECT label = {236, 76, 330, 96};  // above the line, right of the end symbol
    std::vector<Picture> labels;
    for (const auto [view, labelled] : {Case{2, true}, {3, true}, {0, false}}) {
        Load(TwoTables());
        Put("associationview", view);
        const Picture picture = Picture::Repainted(Window());
        SaveScreenshot("association_view_" + std::to_string(view), picture);
        EXPECT_EQ(picture.Part(label).Count(kBlack) > 0, labelled) << "view " << view;
        labels.push_back(picture.Part(label));
    }
    EXPECT_FALSE(labels[0] == labels[1]) << "The names look like the field pairs";
}

// An association is drawn once, through its first end that may be shown, and with that end's pen.
TEST_F(Painting, InactiveEndsAreGreyAndHiddenWhileTheSchemaIsReadOnly) {
    constexpr COLORREF kInactive = 0xC0C0C0;
    struct Case {
        bool parentActive;
        bool childActive;
        bool edit;
        COLORREF pen;  // white for none
    };
    const RECT line = {255, 100, 330, 108};  // between the end symbols, without a label
    for (const auto [parentActive, childActive, edit, pen] : {Case{true, false, true, kBlack},
                                                              {false, true, true, kInactive},
                                                              {false, true, false, kBlack},
                                                              {true, false, false, kBlack},
                                                              {false, false, false, kWhite}}) {
        Schema schema = TwoTables({.printScale = 50, .associationView = 0});
        schema.associations[0].parent.active = parentActive;
        schema.associations[0].child.active = childActive;
        Load(schema);
        Put("edit", edit);
        const Picture picture = Picture::Repainted(Window()).Part(line);
        const bool drawn = picture.Count(kBlack) + picture.Count(kInactive) > 0;
        EXPECT_EQ(drawn, pen != kWhite) << parentActive << childActive << edit;
        if (drawn) {
            EXPECT_GT(picture.Count(pen), 0) << parentActive << childActive << edit;
        }
        Put("edit", true);
    }
}

// Without stored positions the control spreads the slots itself: three associations from one
// table's bottom to the top of the table below then run straight down, side by side.
TEST_F(Painting, SpreadAssociationsBetweenFacingSidesRunSideBySide) {
    constexpr float kNoStoredPositions = 10000;
    for (const int zoom : {21, 42, 84, 200}) {
        const float unit = static_cast<float>(zoom);  // positions arrive in pixels
        Schema schema = {.general = {.nullX = kNoStoredPositions,
                                     .nullY = kNoStoredPositions,
                                     .zoom = zoom,
                                     .printScale = zoom,
                                     .associationView = 0},
                         .tables = {{.id = 1, .name = "Ship", .x = unit, .y = unit},
                                    {.id = 2, .name = "Deck", .x = unit, .y = 7 * unit}}};
        for (int id = 0; id < 3; ++id) {
            schema.tables[0].fields.push_back({11 + id, "key" + std::to_string(id)});
            schema.tables[1].fields.push_back({21 + id, "ship" + std::to_string(id)});
            schema.associations.push_back(
                {.id = 31 + (2 * id), .parent = {1, {{11 + id}}, 3}, .child = {2, {{21 + id}}, 1}});
        }
        Load(schema);
        const Picture picture = Picture::Repainted(Window());
        SaveScreenshot("facing_sides_" + std::to_string(zoom), picture);
        if (zoom != 42) continue;
        // Between the stubs: the upper box ends at 110 or so, the lower one starts at 250.
        const RECT between = {0, 150, picture.Width(), 200};
        EXPECT_EQ(picture.Part(between).Count(kBlack), 3 * (between.bottom - between.top));
    }
}

// Rows of the picture that hold a horizontal black line of at least that length.
int CountHorizontalLines(const Picture& picture, int length) {
    int lines = 0;
    for (int y = 0; y < picture.Height(); ++y) {
        int run = 0;
        int longest = 0;
        for (int x = 0; x < picture.Width(); ++x) {
            run = picture.At(x, y) == kBlack ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        lines += longest >= length;
    }
    return lines;
}

// Lines that would share the room between two sides, in a control large enough for them.
class SharedLines : public ControlTest {
protected:
    SharedLines() : ControlTest({.size = SIZE{1300, 1000}}) {}
};

// Three Z-shaped lines from Alpha's bottom to Beta's top each turn on a line of their own.
TEST_F(SharedLines, ZShapedLinesTurnOnLinesOfTheirOwn) {
    Load(AlphaToBeta({.associationView = 1}, {9, 11}, 3));
    const Picture picture = Picture::Repainted(Window());
    SaveScreenshot("shared_lines", picture);
    // Below Alpha's stubs and above Beta's, between Alpha's leftmost end and Beta's rightmost.
    const RECT between = {265, 185, 465, 415};
    EXPECT_EQ(CountHorizontalLines(picture.Part(between), 100), 3);
}

TEST_F(Painting, AZoomScalesPositionsAndSizes) {
    struct Case {
        int zoom;
        int left;
        int right;
    };
    for (const auto [zoom, left, right] : {Case{21, 42, 117}, {42, 84, 234}, {63, 126, 351}}) {
        Load(TwoTables({.zoom = zoom, .printScale = zoom}));
        const Picture picture = Picture::Repainted(Window());
        SaveScreenshot("zoom_" + std::to_string(zoom), picture);
        // Below the connector, which leaves the box at the height of its header.
        const RECT box = DrawnPart(picture, {0, left + 30 * zoom / 42, right + 5, 385});
        const int frame = std::max(1, zoom / 20);
        EXPECT_EQ(box.left, left - frame) << "zoom " << zoom;
        EXPECT_NEAR(box.right, right, frame) << "zoom " << zoom;
    }
}

TEST_F(Painting, AContainerWithoutOurWindowGetsTheSamePicture) {
    Load(TwoTables());
    const Picture onScreen = Picture::Repainted(Window());
    Close();
    const ComPtr<IViewObject> view = Query<IViewObject>();
    const Picture drawn = Picture::Drawn({600, 400}, [&](HDC dc) {
        const RECTL bounds = {0, 0, 600, 400};
        EXPECT_EQ(view->Draw(DVASPECT_CONTENT, -1, nullptr, nullptr, nullptr, dc, &bounds, nullptr,
                             nullptr, 0),
                  S_OK);
    });
    SaveScreenshot("without_window", drawn);
    EXPECT_TRUE(SamePictures(drawn.Part({0, 0, 585, 385}), onScreen.Part({0, 0, 585, 385})));
}

TEST_F(Painting, GdiObjectsDoNotGrowWithTheSchemaOrWithTime) {
    Load(TwoTables());
    Picture::Repainted(Window());
    const int free = CountFreeGdiHandles();
    Schema large;
    for (int id = 1; id <= 200; ++id) {
        large.tables.push_back(
            {.id = id, .x = id % 20 * 12.F, .y = id / 20 * 6.F, .fields = {{id * 100}}});
    }
    for (int id = 2; id <= 200; ++id) {
        large.associations.push_back({.id = 1000 + 2 * id,
                                      .parent = {id - 1, {{(id - 1) * 100}}},
                                      .child = {id, {{id * 100}}}});
    }
    Load(large);
    for (int step = 0; step < 10; ++step) {
        TurnWheel(Window(), {300, 200}, step < 5 ? -1 : 1);
        Call("zoomview");
        Picture::Repainted(Window());
    }
    Call("saveBitmap", (std::filesystem::temp_directory_path() / "velk-handles.bmp").string());
    Picture::Repainted(Window());
    Load(TwoTables());
    Picture::Repainted(Window());
    EXPECT_EQ(CountFreeGdiHandles(), free);
}

// The BMP file format, read by the system's own loader.
class BitmapExport : public Painting {
protected:
    static std::string File(const char* name) {
        return (std::filesystem::temp_directory_path() / name).string();
    }

    static std::string Read(const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }
};

template <typename Number>
Number At(const std::string& bytes, std::size_t offset) {
    Number number{};
    std::memcpy(&number, bytes.data() + offset, sizeof number);
    return number;
}

TEST_F(BitmapExport, TheFileHoldsWhatTheControlShows) {
    Load(TwoTables());
    const std::string path = File("velk-shown.bmp");
    std::filesystem::remove(path);
    EXPECT_TRUE(Call("saveBitmap", path));
    EXPECT_FALSE(std::filesystem::exists(path)) << "Written before the paint";
    const Picture shown = Picture::Repainted(Window());

    const std::string bytes = Read(path);
    ASSERT_GE(bytes.size(), 54U);
    EXPECT_EQ(bytes.substr(0, 2), "BM");
    const auto bits = At<WORD>(bytes, 28);
    const DWORD rowBytes = (585 * bits + 31) / 32 * 4;
    const DWORD colours = bits <= 8 ? 4U << bits : 0;
    EXPECT_EQ(At<DWORD>(bytes, 2), 54 + colours + rowBytes * 385);
    EXPECT_EQ(At<DWORD>(bytes, 2), bytes.size());
    EXPECT_EQ(At<DWORD>(bytes, 10), 54 + colours);
    EXPECT_EQ(At<LONG>(bytes, 18), 585);
    EXPECT_EQ(At<LONG>(bytes, 22), 385);

    const UniqueBitmap loaded(static_cast<HBITMAP>(LoadImageA(
        nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION)));
    ASSERT_TRUE(loaded) << "The system cannot read the file";
    const Picture read = Picture::Drawn({585, 385}, [&](HDC dc) {
        const UniqueDc source(CreateCompatibleDC(dc));
        const SelectedObject selected(source.get(), loaded.get());
        BitBlt(dc, 0, 0, 585, 385, source.get(), 0, 0, SRCCOPY);
    });
    EXPECT_TRUE(SamePictures(read, shown.Part({0, 0, 585, 385})));
}

TEST_F(BitmapExport, OnlyTheLastNameBeforeThePaintIsWritten) {
    Load(TwoTables());
    const std::string first = File("velk-first.bmp");
    const std::string second = File("velk-second.bmp");
    std::filesystem::remove(first);
    std::filesystem::remove(second);
    EXPECT_TRUE(Call("saveBitmap", first));
    EXPECT_TRUE(Call("saveBitmap", second));
    Picture::Repainted(Window());
    EXPECT_FALSE(std::filesystem::exists(first));
    EXPECT_TRUE(std::filesystem::exists(second));

    std::filesystem::remove(second);
    Picture::Repainted(Window());
    EXPECT_FALSE(std::filesystem::exists(second)) << "The name stayed pending";
    EXPECT_TRUE(Call("saveBitmap", ""));
    EXPECT_TRUE(Call("saveBitmap", File("no-such-folder\\velk.bmp")));
    Picture::Repainted(Window());
    EXPECT_TRUE(ScreenIsUpToDate());
}

// Without a printer there are no page lines, and nothing to print on.
TEST_F(Painting, WithoutAPrinterThereIsNothingToPrintOn) {
    Load(WiderThanTheControl());
    const Picture picture = Picture::Repainted(Window());
    EXPECT_LT(picture.Count(0xA0A0A0), 10) << "There are page lines";
    const ViewState view = ReadView(*this);
    // The system tells the user that there is no printer.
    int told = 0;
    ModalWatch any([&](ModalWindow& window) {
        ++told;
        SaveScreenshot("no_printer", window.Window());
        PostMessageA(window.Window(), WM_COMMAND, IDOK, 0);
    });
    EXPECT_FALSE(Call("printERD"));
    EXPECT_TRUE(Call("printersetup"));
    EXPECT_EQ(told, 2);
    EXPECT_EQ(ReadView(*this), view);
    EXPECT_TRUE(SamePictures(Picture::Repainted(Window()), picture));
}

}  // namespace
}  // namespace velk::test
