// Zooming and scrolling: the scroll bars, the wheel and the zoom methods.
#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "control/diagrams.h"

namespace velk::test {
namespace {

constexpr int kVerticalBar = 0x1234;
constexpr int kHorizontalBar = 0x1235;
constexpr COLORREF kCorner = 0xC8C8C8;

class View : public ControlTest {
public:
    HWND Bar(int id) const { return GetDlgItem(Window(), id); }

    RECT PlaceOf(int id) const {
        RECT place = {};
        GetWindowRect(Bar(id), &place);
        MapWindowPoints(nullptr, Window(), reinterpret_cast<POINT*>(&place), 2);
        return place;
    }

    SCROLLINFO Range(int id) const {
        SCROLLINFO info = {.cbSize = sizeof info, .fMask = SIF_ALL};
        GetScrollInfo(Bar(id), SB_CTL, &info);
        return info;
    }

    void Scroll(int id, int code, int position = 0) {
        const UINT message = id == kVerticalBar ? WM_VSCROLL : WM_HSCROLL;
        SendMessageA(Window(), message, MAKEWPARAM(code, position),
                     reinterpret_cast<LPARAM>(Bar(id)));
    }
};

void ExpectPlace(const RECT& place, const RECT& expected) {
    EXPECT_EQ(place.left, expected.left);
    EXPECT_EQ(place.top, expected.top);
    EXPECT_EQ(place.right, expected.right);
    EXPECT_EQ(place.bottom, expected.bottom);
}

TEST_F(View, TheScrollBarsLieAlongTheEdgesWhileTheDiagramIsLarger) {
    Load(TwoTables());
    EXPECT_FALSE(IsWindowVisible(Bar(kVerticalBar)));
    EXPECT_FALSE(IsWindowVisible(Bar(kHorizontalBar)));
    EXPECT_NE(Picture::Repainted(Window()).At(595, 395), kCorner);

    Load(WiderThanTheControl());
    ASSERT_TRUE(IsWindowVisible(Bar(kVerticalBar)));
    ASSERT_TRUE(IsWindowVisible(Bar(kHorizontalBar)));
    ExpectPlace(PlaceOf(kVerticalBar), {585, 0, 600, 385});
    ExpectPlace(PlaceOf(kHorizontalBar), {0, 385, 585, 400});
    const Picture picture = Picture::Repainted(Window());
    SaveScreenshot("scroll_bars", picture);
    EXPECT_EQ(picture.At(590, 390), kCorner);
    // The ranges end where the diagram ends, 2 units of size beyond the second table.
    const ViewState view = ReadView(*this);
    Scroll(kHorizontalBar, SB_THUMBPOSITION, Range(kHorizontalBar).nMax);
    Scroll(kVerticalBar, SB_THUMBPOSITION, Range(kVerticalBar).nMax);
    const Picture scrolled = Picture::Repainted(Window());
    SaveScreenshot("scrolled_to_the_end", scrolled);
    EXPECT_FLOAT_EQ(ReadView(*this).x, view.x - Range(kHorizontalBar).nMax / 42.F);
    EXPECT_FLOAT_EQ(ReadView(*this).y, view.y - Range(kVerticalBar).nMax / 42.F);
    const RECT drawn = scrolled.Part({0, 0, 585, 385}).BoundsOf(0x000000);
    EXPECT_NEAR(drawn.right, 585 - 2 * 15, 3);
    EXPECT_NEAR(drawn.bottom, 385 - 2 * 15, 3);
}

TEST_F(View, ResizeMakesTheScrollBarsAnewForTheNewSize) {
    Load(WiderThanTheControl());
    Resize({500, 300});
    Pump();
    EXPECT_NE(PlaceOf(kVerticalBar).left, 485) << "The bars followed before resize was called";
    Call("resize");
    Picture::Repainted(Window());
    ExpectPlace(PlaceOf(kVerticalBar), {485, 0, 500, 285});
    ExpectPlace(PlaceOf(kHorizontalBar), {0, 285, 485, 300});
}

TEST_F(View, EachScrollStepMovesTheOriginByItsPixels) {
    struct Case {
        int code;
        int from;  // the bar's position before
        int to;
    };
    Load(WiderThanTheControl());
    const int most = Range(kVerticalBar).nMax;
    ASSERT_GT(most, 400);
    for (const auto [code, from, to] : {Case{SB_LINEDOWN, 0, 30},
                                        {SB_LINEUP, 12, 0},
                                        {SB_LINEUP, 100, 70},
                                        {SB_PAGEDOWN, 0, 385},
                                        {SB_PAGEDOWN, most - 10, most},
                                        {SB_PAGEUP, 400, 15},
                                        {SB_LINEDOWN, most, most},
                                        {SB_THUMBPOSITION, 0, 123},
                                        {SB_THUMBTRACK, 50, 50},
                                        {SB_TOP, 50, 50}}) {
        Scroll(kVerticalBar, SB_THUMBPOSITION, from);
        const float before = ReadView(*this).y;
        Scroll(kVerticalBar, code, 123);
        EXPECT_EQ(Range(kVerticalBar).nPos, to) << "code " << code << " from " << from;
        // The bar's position is the one that a load of the origin gives it: the origin may lie
        // a few steps of a float beside the sum, which is itself no nearer.
        EXPECT_NEAR(ReadView(*this).y, before - static_cast<float>(to - from) / 42, 1e-5)
            << "code " << code << " from " << from;
    }
    EXPECT_TRUE(ScreenIsUpToDate());
}

TEST_F(View, TheThumbGoesAsFarAsTheDiagram) {
    Load({.tables = {{.id = 1}, {.id = 2, .x = 3000}}});
    const SCROLLINFO range = Range(kHorizontalBar);
    ASSERT_GT(range.nMax, 0xFFFF);
    // The bar follows the thumb in a loop of its own, which must find all the input waiting.
    POINT from = {22, 7};
    POINT to = {570, 7};
    ClientToScreen(Bar(kHorizontalBar), &from);
    ClientToScreen(Bar(kHorizontalBar), &to);
    const auto move = [](POINT at) {
        return INPUT{.type = INPUT_MOUSE,
                     .mi = {.dx = MulDiv(at.x, 0x10000, GetSystemMetrics(SM_CXSCREEN)),
                            .dy = MulDiv(at.y, 0x10000, GetSystemMetrics(SM_CYSCREEN)),
                            .dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE}};
    };
    INPUT drag[] = {move(from),
                    {.type = INPUT_MOUSE, .mi = {.dwFlags = MOUSEEVENTF_LEFTDOWN}},
                    move(to),
                    {.type = INPUT_MOUSE, .mi = {.dwFlags = MOUSEEVENTF_LEFTUP}}};
    SendInput(std::size(drag), drag, sizeof drag[0]);
    Pump();
    EXPECT_GT(Range(kHorizontalBar).nPos, 0xFFFF);
    EXPECT_LT(ReadView(*this).x, -0xFFFF / 42.F);
}

// A move of the view lays out only the tables that it moved otherwise than most, yet it draws what
// a load of the origin that it reports draws: at zooms at which the origin is no whole number of
// pixels, also after a step of the zoom tool, with the grid on and one table snapped to it, and
// scrolled beyond the diagram's corner. Each move goes on from the load of the one before.
TEST_F(View, AMoveOfTheViewDrawsWhatALoadOfItsOriginDraws) {
    const auto wheel = [](std::vector<WORD> keys) {
        return [keys](View& test) {
            std::vector<std::unique_ptr<HeldKey>> held;
            for (const WORD key : keys) held.push_back(std::make_unique<HeldKey>(key));
            TurnWheel(test.Window(), {300, 200}, -1);
        };
    };
    const auto search = [](const char* pattern) {
        return [pattern](View& test) {
            EXPECT_TRUE(test.Call("SetSearch", std::string(pattern), std::string("Tab")));
        };
    };
    // A search that finds nothing deselects the tables, which a load would not select, and
    // leaves the view as it is.
    const auto deselect = [](View& test) {
        ExpectMessage(Message::NothingFound);
        EXPECT_TRUE(test.Call("SetSearch", std::string("none"), std::string("None")));
    };
    const struct {
        const char* name;
        std::function<void(View&)> move;
    } moves[] = {
        {"line-down", [](View& test) { test.Scroll(kVerticalBar, SB_LINEDOWN); }},
        {"page-right", [](View& test) { test.Scroll(kHorizontalBar, SB_PAGEDOWN); }},
        {"line-up", [](View& test) { test.Scroll(kVerticalBar, SB_LINEUP); }},
        {"thumb", [](View& test) { test.Scroll(kHorizontalBar, SB_THUMBPOSITION, 77); }},
        {"page-down", [](View& test) { test.Scroll(kVerticalBar, SB_PAGEDOWN); }},
        {"wheel-with-ctrl", wheel({VK_CONTROL})},
        {"wheel-with-ctrl-and-shift", wheel({VK_CONTROL, VK_SHIFT})},
        {"line-left", [](View& test) { test.Scroll(kHorizontalBar, SB_LINEUP); }},
        {"search-of-one-table",
         [&](View& test) {
             search("table9")(test);
             deselect(test);
         }},
        // The search brings the tables that it finds to the front, which a load does not keep:
        // these come last in the load already.
        {"next-search",
         [&](View& test) {
             search("table4*")(test);
             TapKey(VK_F3);
             deselect(test);
         }},
        // These do not, and the labels of their lines overlap others.
        {"search-that-brings-tables-forward",
         [&](View& test) {
             search("*department*")(test);
             TapKey(VK_F3);
             deselect(test);
             search("*1")(test);
             deselect(test);
         }},
    };
    for (const int zoom : {21, 42, 45}) {
        for (const bool zoomToolFirst : {false, true}) {
            Schema schema = LeftToTheControl(
                {.nullX = -1.3F, .nullY = -0.7F, .zoom = zoom, .printScale = zoom, .grid = true},
                std::nullopt, -1);
            schema.tables[8].snapped = true;
            Load(schema);
            Store(schema, Export());
            Load(schema);
            if (zoomToolFirst) {
                Put("zoom", true);
                Click(Window(), {400, 250});
                Put("zoom", false);
            }
            for (const auto& [name, move] : moves) {
                move(*this);
                const std::string what = std::string(name) + " at zoom " + std::to_string(zoom) +
                                         (zoomToolFirst ? " after a zoom step" : "");
                const Picture live = Picture::Repainted(Window());
                const Events report = Export();
                const ViewState view = ReadView(report);
                Store(schema, report);
                Load(schema);
                EXPECT_EQ(ReadView(*this), view) << what;
                EXPECT_TRUE(SamePictures(Picture::Repainted(Window()), live)) << what;
                SaveScreenshot("view-moved-" + std::to_string(zoom) + "-" + name, live);
            }
        }
    }
}

TEST_F(View, TheWheelScrollsWithCtrlAndZoomsWithoutIt) {
    struct Case {
        std::vector<WORD> keys;
        int notches;
        int zoom;
        int down;  // pixels scrolled
        int right;
    };
    for (const auto& [keys, notches, zoom, down, right] : {Case{{}, 1, 43, 0, 0},
                                                           {{}, -1, 41, 0, 0},
                                                           {{VK_CONTROL}, -1, 42, 60, 0},
                                                           {{VK_CONTROL}, 1, 42, 0, 0},
                                                           {{VK_CONTROL, VK_SHIFT}, -1, 42, 0, 60},
                                                           {{VK_SHIFT}, -1, 42, 0, 0}}) {
        Load(WiderThanTheControl());
        const ViewState before = ReadView(*this);
        {
            std::vector<std::unique_ptr<HeldKey>> held;
            for (const WORD key : keys) held.push_back(std::make_unique<HeldKey>(key));
            TurnWheel(Window(), {300, 200}, notches);
        }
        const ViewState after = ReadView(*this);
        EXPECT_EQ(after.zoom, zoom) << keys.size() << " keys, " << notches;
        if (zoom != 42) continue;
        EXPECT_FLOAT_EQ(after.y, before.y - down / 42.F) << keys.size() << " keys, " << notches;
        EXPECT_FLOAT_EQ(after.x, before.x - right / 42.F) << keys.size() << " keys, " << notches;
    }
}

TEST_F(View, TheWheelKeepsThePointUnderThePointerNearlyInPlace) {
    Load(WiderThanTheControl());
    TurnWheel(Window(), {150, 100}, 1);
    const ViewState view = ReadView(*this);
    ASSERT_EQ(view.zoom, 43);
    // 150 * 42 pixels at the old zoom are 146 at the new one; the origin makes up the difference.
    EXPECT_FLOAT_EQ(view.x, (146 - 150) / 43.F);
    EXPECT_FLOAT_EQ(view.y, (97 - 100) / 43.F);
}

// The zoom tool brings the point to the middle at the old zoom, then zooms by a step.
TEST_F(View, TheZoomToolStepsAndCentres) {
    struct Case {
        int zoom;
        Button button;
        int stepped;
    };
    for (const auto [zoom, button, stepped] : {Case{42, Button::Left, 50},
                                               {42, Button::Right, 35},
                                               {200, Button::Left, 200},
                                               {1, Button::Right, 1}}) {
        Load(WiderThanTheControl({.zoom = zoom, .printScale = zoom}));
        Put("zoom", true);
        Click(Window(), {500, 300}, button);
        const ViewState view = ReadView(*this);
        EXPECT_EQ(view.zoom, stepped) << zoom;
        if (zoom != 42) continue;
        EXPECT_FLOAT_EQ(view.x, (300 - 500) / 42.F);
        EXPECT_FLOAT_EQ(view.y, (200 - 300) / 42.F);
    }
}

TEST_F(View, ThePageSizeModeChangesThePrintScaleByATenth) {
    struct Case {
        int printScale;
        Button button;
        int changed;
    };
    for (const auto [printScale, button, changed] : {Case{42, Button::Right, 46},
                                                     {9, Button::Right, 10},
                                                     {190, Button::Right, 200},
                                                     {200, Button::Right, 200},
                                                     {42, Button::Left, 38},
                                                     {1, Button::Left, 1}}) {
        Load(TwoTables({.printScale = printScale}));
        Put("sizable", true);
        Click(Window(), {500, 300}, button);
        EXPECT_EQ(ReadView(*this).printScale, changed) << printScale;
        EXPECT_EQ(ReadView(*this).zoom, 42);
    }
}

TEST_F(View, ZoomToFitShowsTheWholeDiagram) {
    Load({});
    const ViewState empty = ReadView(*this);
    EXPECT_TRUE(Call("zoomview"));
    EXPECT_EQ(ReadView(*this), empty);

    Load({.general = {.nullX = -3, .nullY = -1},
          .tables = {{.id = 1, .fields = {{11}}}, {.id = 2, .x = 100, .fields = {{21}}}}});
    EXPECT_TRUE(Call("zoomview"));
    // 600 pixels for (100 * 42 + 12 * 15) / 42 units.
    EXPECT_EQ(ReadView(*this), (ViewState{0, 0, 5, 42}));
    Picture::Repainted(Window());
    EXPECT_FALSE(IsWindowVisible(Bar(kHorizontalBar)));
}

TEST_F(View, ZoomingToThePrintScaleIsAModification) {
    Load(TwoTables({.printScale = 60}));
    EXPECT_TRUE(Call("zoomERDsize"));
    EXPECT_EQ(ReadView(*this).zoom, 60);
    EXPECT_EQ(Received().Count("Modified"), 1);
    EXPECT_TRUE(ScreenIsUpToDate());
}

TEST_F(View, ADiagramThatFitsIsShownFromItsCorner) {
    Load(TwoTables({.nullX = -4, .nullY = -3}));
    const ViewState view = ReadView(*this);
    EXPECT_EQ(view.x, 0);
    EXPECT_EQ(view.y, 0);
}

TEST_F(View, AControlSmallerThanItsScrollBarsStillPaints) {
    Load(WiderThanTheControl());
    for (const SIZE size : {SIZE{10, 10}, SIZE{15, 15}, SIZE{1, 200}, SIZE{600, 400}}) {
        Resize(size);
        Call("resize");
        Picture::Repainted(Window());
        Scroll(kVerticalBar, SB_PAGEDOWN);
        Scroll(kHorizontalBar, SB_PAGEDOWN);
        TurnWheel(Window(), {0, 0}, -1);
        EXPECT_TRUE(Call("zoomview"));
        EXPECT_TRUE(ScreenIsUpToDate()) << size.cx << " x " << size.cy;
    }
}

}  // namespace
}  // namespace velk::test
