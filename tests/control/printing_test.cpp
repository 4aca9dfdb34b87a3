// Printing through the print dialogs and the spooler, to a printer whose jobs are read back.
#include <windows.h>

#include <dlgs.h>

#include <algorithm>
#include <limits>
#include <ranges>

#include "control/diagrams.h"
#include "control/spooler.h"

namespace velk::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::SizeIs;

constexpr COLORREF kPageLine = 0xA0A0A0;

// What the control learns of the default printer.
struct Sheet {
    SIZE pixels;
    float ratio;  // printer pixels to one screen pixel
};

// In portrait, whichever way the printer's own settings turn it.
Sheet MeasureDefaultPrinter() {
    char name[256];
    DWORD length = sizeof name;
    GetDefaultPrinterA(name, &length);
    const HDC dc = CreateDCA("WINSPOOL", name, nullptr, nullptr);
    const auto [shorter, longer] =
        std::minmax(GetDeviceCaps(dc, HORZRES), GetDeviceCaps(dc, VERTRES));
    const int millimetres = std::max(GetDeviceCaps(dc, HORZSIZE), GetDeviceCaps(dc, VERTSIZE));
    const HDC screen = GetDC(nullptr);
    const int onScreen = MulDiv(millimetres * 100, GetDeviceCaps(screen, LOGPIXELSY), 2540);
    ReleaseDC(nullptr, screen);
    DeleteDC(dc);
    return {{shorter, longer}, static_cast<float>(longer) / static_cast<float>(onScreen)};
}

// Two pages side by side at the printer's zoom of about 130.
Schema TwoPagesWide(General general = {}) {
    Schema schema = TwoTables(general);
    schema.tables[1].x = 20;
    return schema;
}

// Alpha above Beta, both left of position 0, 0, and one association between their left sides.
Schema LeftSides() {
    return {.tables = {{.id = 1, .name = "Alpha", .x = -10, .y = 1, .fields = {{11, "LEFTKEY"}}},
                       {.id = 2, .name = "Beta", .x = -10, .y = 14, .fields = {{21, "RIGHTKEY"}}}},
            .associations = {{.id = 31, .parent = {1, {{11}}, 4}, .child = {2, {{21}}, 4}}}};
}

class Printing : public ControlTest {
protected:
    static void SetUpTestSuite() { InstallFilePrinter(); }
    Printing() { ForgetJobs(); }

    // Answers the print dialog: all pages without a range, else the pages from and to.
    static void ExpectPrintDialog(std::optional<std::pair<int, int>> range = {},
                                  int button = IDOK) {
        ExpectDialog([=](ModalWindow& dialog) {
            EXPECT_TRUE(dialog.IsChecked(rad1)) << "The dialog does not open on all pages";
            if (range) {
                dialog.Check(rad3);
                dialog.Type(edt1, std::to_string(range->first));
                dialog.Type(edt2, std::to_string(range->second));
            }
            SaveScreenshot("print_dialog", dialog.Window());
            dialog.Click(button);
        });
    }

    static std::string Header(const std::string& page) { return page.substr(0, page.find('\n')); }
};

TEST_F(Printing, EveryPageHasItsPlaceInTheHeader) {
    Load(TwoPagesWide());
    ExpectPrintDialog();
    EXPECT_TRUE(Call("printERD"));
    const PrintedJob job = ReadLastJob("two_tables");
    ASSERT_THAT(job.pages, SizeIs(2));
    EXPECT_THAT(Header(job.pages[0]), HasSubstr("test, V 1"));
    EXPECT_THAT(Header(job.pages[0]), HasSubstr("(y1, x1)"));
    EXPECT_THAT(Header(job.pages[1]), HasSubstr("(y1, x2)"));
    EXPECT_THAT(job.pages[0], HasSubstr("Customer"));
    EXPECT_THAT(job.pages[0], Not(HasSubstr("Order")));
    EXPECT_THAT(job.pages[1], HasSubstr("Order"));
    EXPECT_EQ(job.sheet, "595 x 842");
}

TEST_F(Printing, TheWholeDiagramIsOnThePage) {
    Load(EveryKindOfEnd({.viewName = "Orders"}));
    ExpectPrintDialog();
    EXPECT_TRUE(Call("printERD"));
    const PrintedJob job = ReadLastJob("every_end");
    ASSERT_THAT(job.pages, SizeIs(1));
    EXPECT_THAT(Header(job.pages[0]), HasSubstr("test, V 1, Orders"));
    for (const char* name : {"Hub", "One", "Optional", "Many", "Some", "Tree", "Key = Parent"}) {
        EXPECT_THAT(job.pages[0], HasSubstr(name));
    }
}

// The pages begin at the top left of what is drawn, where it lies beyond the origin, and so
// wherever the screen has been scrolled to. Customer's rows are Number and Name, Order's Date.
TEST_F(Printing, TablesBeyondTheOriginAreOnThePagesToo) {
    struct Case {
        const char* name;
        float x;  // of Customer
        float y;
        General general;
        std::size_t pages;
    };
    for (const auto& [name, x, y, general, pages] :
         {Case{"left", -30, 0, {}, 3}, Case{"above", 0, -30, {}, 2},
          Case{"both_scrolled", -30, -30, {.nullX = -35, .nullY = -35}, 6}}) {
        Schema schema = TwoTables(general);
        schema.tables[0].x = x;
        schema.tables[0].y = y;
        Load(schema);
        ExpectDialog([&](ModalWindow& dialog) {
            // A range may end on any page of the job.
            EXPECT_GE(std::stoul(dialog.Text(edt2)), pages) << "The last page offered";
            dialog.Click(IDOK);
        });
        EXPECT_TRUE(Call("printERD"));
        const PrintedJob job = ReadLastJob(std::string("beyond_origin_") + name);
        ASSERT_THAT(job.pages, SizeIs(pages)) << name;
        // Customer lies furthest up and left: on the first page, with the header's place.
        EXPECT_THAT(job.pages.front(), HasSubstr("Number")) << name;
        EXPECT_THAT(job.pages.front(), HasSubstr("Name")) << name;
        EXPECT_THAT(Header(job.pages.front()), HasSubstr("(y1, x1)")) << name;
        EXPECT_TRUE(std::ranges::any_of(job.pages, [](const std::string& page) {
            return page.find("Date") != page.npos;
        })) << name;
    }
}

// The association's line, its end marks and its label lie further left than both boxes.
TEST_F(Printing, WhatIsDrawnLeftOfTheTablesIsOnThePageToo) {
    Load(LeftSides());
    ExpectPrintDialog();
    EXPECT_TRUE(Call("printERD"));
    const PrintedJob job = ReadLastJob("left_sides");
    ASSERT_THAT(job.pages, SizeIs(1));
    EXPECT_THAT(job.pages[0], HasSubstr("LEFTKEY = RIGHTKEY"));

    const Picture page = ReadPrintedPage(1);
    const RECT frame = page.BoundsOf(RGB(0, 0, 0));
    const float ratio = MeasureDefaultPrinter().ratio;
    const int top = frame.top + static_cast<int>(30 * ratio) + 2;  // below the header band
    const int bottom = frame.bottom - 1;
    // Nothing is cut off at the page's left edge: beside it there is only paper.
    const RECT beside = {frame.left + 1, top, frame.left + 4, bottom};
    EXPECT_EQ(page.Part(beside).Count(RGB(255, 255, 255)), 3 * (bottom - top));
    // The line from one left side to the other runs down the page, more than ten units long.
    const int tenUnits = 10 * static_cast<int>(42 * ratio);
    const auto lineAt = [&](int x) {
        return page.Part({x, top, x + 1, bottom}).Count(RGB(0, 0, 0)) > tenUnits;
    };
    EXPECT_TRUE(std::ranges::any_of(std::views::iota(frame.left + 1, frame.right - 1), lineAt));
}

// The length of the straight line of black pixels through a point of the page, along x or y,
// whichever is longer.
int LongestLineThrough(const Picture& page, int x, int y) {
    const auto run = [&](int dx, int dy) {
        int length = 1;
        for (const int way : {-1, 1}) {
            for (int step = 1;; ++step) {
                const int px = x + way * step * dx;
                const int py = y + way * step * dy;
                if (px < 0 || py < 0 || px >= page.Width() || py >= page.Height()) break;
                if (page.At(px, py) != RGB(0, 0, 0)) break;
                ++length;
            }
        }
        return length;
    };
    return std::max(run(1, 0), run(0, 1));
}

// On paper as on the screen, a label hides the lines under it but no bar, circle or crow's foot:
// each pixel that the labels hide lies on a line longer than half a unit, and every part of an end
// symbol is shorter.
TEST_F(Printing, NoLabelHidesAnEndSymbolOnPaper) {
    constexpr int kPrintScale = 25;  // all on one page
    const auto print = [this](int view) {
        Load(LabelOverEnds({.printScale = kPrintScale, .associationView = view}));
        ExpectPrintDialog();
        EXPECT_TRUE(Call("printERD"));
        EXPECT_THAT(ReadLastJob("labels_over_ends_" + std::to_string(view)).pages, SizeIs(1));
        return ReadPrintedPage(1);
    };
    const Picture bare = print(1);
    const Picture labelled = print(3);
    ASSERT_EQ(bare.Width(), labelled.Width());
    ASSERT_EQ(bare.Height(), labelled.Height());
    const int halfUnit = static_cast<int>(kPrintScale * MeasureDefaultPrinter().ratio) / 2;
    int hidden = 0;
    int symbols = 0;
    for (int y = 0; y < bare.Height(); ++y) {
        for (int x = 0; x < bare.Width(); ++x) {
            if (bare.At(x, y) != RGB(0, 0, 0) || labelled.At(x, y) == RGB(0, 0, 0)) continue;
            ++hidden;
            if (LongestLineThrough(bare, x, y) < halfUnit) ++symbols;
        }
    }
    EXPECT_GT(hidden, 0) << "No label lies over a line";
    EXPECT_EQ(symbols, 0) << "of " << hidden << " pixels that the labels hide";
}

// However the view is scrolled, the dialog offers the pages that "All" prints, and its last page
// is the job's last.
TEST_F(Printing, TheDialogOffersThePagesOfTheJob) {
    Schema beyond = TwoTables({.nullX = -35, .nullY = -35});
    beyond.tables[0].x = -30;
    beyond.tables[0].y = -30;
    beyond.tables[1].x = 2;
    beyond.tables[1].y = 1;
    struct Case {
        const char* name;
        Schema schema;
    };
    for (const auto& [name, schema] :
         {Case{"beyond_scrolled", beyond}, Case{"left_sides", LeftSides()},
          Case{"wide", WiderThanTheControl()},
          Case{"wide_scrolled", WiderThanTheControl({.nullX = -20, .nullY = -10})},
          Case{"wide_scrolled_back", WiderThanTheControl({.nullX = 20, .nullY = 10})}}) {
        Load(schema);
        int offered = 0;
        ExpectDialog([&](ModalWindow& dialog) {
            offered = std::stoi(dialog.Text(edt2));
            dialog.Click(IDOK);
        });
        EXPECT_TRUE(Call("printERD"));
        const PrintedJob all = ReadLastJob(std::string("offered_") + name);
        ASSERT_THAT(all.pages, SizeIs(offered)) << name;
        if (offered == 1) continue;  // the dialog takes no range then

        ExpectPrintDialog({{offered, offered}});
        EXPECT_TRUE(Call("printERD"));
        const PrintedJob last = ReadLastJob(std::string("offered_last_") + name);
        ASSERT_THAT(last.pages, SizeIs(1)) << name;
        EXPECT_EQ(Header(last.pages[0]), Header(all.pages.back())) << name;
    }
}

// Pages are numbered along each row, the rows from the top.
TEST_F(Printing, ARangePrintsOnlyItsPages) {
    struct Case {
        Schema schema;
        int from;
        int to;
        std::vector<std::string> labels;
        bool lastShowsOrder;
    };
    for (const auto& [schema, from, to, labels, lastShowsOrder] :
         {Case{TwoPagesWide(), 2, 2, {"(y1, x2)"}, true},
          Case{WiderThanTheControl(), 5, 5, {"(y2, x1)"}, false},
          Case{WiderThanTheControl(), 3, 4, {"(y1, x3)", "(y1, x4)"}, false},
          Case{WiderThanTheControl(), 8, 8, {"(y2, x4)"}, true}}) {
        Load(schema);
        ExpectPrintDialog({{from, to}});
        EXPECT_TRUE(Call("printERD"));
        const PrintedJob job = ReadLastJob("range_" + std::to_string(from));
        ASSERT_THAT(job.pages, SizeIs(labels.size())) << from << " to " << to;
        for (std::size_t page = 0; page < labels.size(); ++page) {
            EXPECT_THAT(Header(job.pages[page]), HasSubstr(labels[page]));
        }
        EXPECT_EQ(job.pages.back().find("Order") != std::string::npos, lastShowsOrder)
            << from << " to " << to;
    }
}

// The printer's zoom is the print scale times the printer pixels to a screen pixel.
TEST_F(Printing, ALargerPrintScaleTakesMorePages) {
    struct Case {
        Schema schema;
        std::size_t pages;
    };
    for (const auto& [schema, pages] :
         {Case{TwoTables({.printScale = 21}), 1}, Case{TwoTables({.printScale = 42}), 1},
          Case{TwoTables({.printScale = 100}), 2}, Case{WiderThanTheControl(), 8}}) {
        Load(schema);
        ExpectPrintDialog();
        EXPECT_TRUE(Call("printERD"));
        const PrintedJob job = ReadLastJob("print_scale");
        EXPECT_THAT(job.pages, SizeIs(pages)) << schema.general.printScale;
    }
}

TEST_F(Printing, TheHeaderNamesTheVersionAndTheViewWhenThereAreAny) {
    struct Case {
        General general;
        const char* title;
    };
    for (const auto& [general, title] :
         {Case{{.name = "Sales", .version = ""}, "Sales"},
          Case{{.name = "Sales", .version = "3"}, "Sales, V 3"},
          Case{{.name = "Sales", .version = "3", .viewName = "Orders"}, "Sales, V 3, Orders"}}) {
        Load(TwoPagesWide(general));
        ExpectPrintDialog({{1, 1}});
        EXPECT_TRUE(Call("printERD"));
        const PrintedJob job = ReadLastJob("title");
        ASSERT_THAT(job.pages, SizeIs(1));
        EXPECT_THAT(Header(job.pages[0]), HasSubstr(std::string(title) + " "));
        EXPECT_THAT(Header(job.pages[0]), Not(HasSubstr(std::string(title) + ",")));
    }
}

TEST_F(Printing, TheViewAndTheScreenAreAsBefore) {
    Load(TwoTables({.nullX = -1.5F, .nullY = -0.5F, .zoom = 30}));
    const ViewState view = ReadView(*this);
    const Picture screen = Picture::Repainted(Window());
    ExpectPrintDialog();
    EXPECT_TRUE(Call("printERD"));
    EXPECT_EQ(ReadView(*this), view);
    EXPECT_TRUE(SamePictures(Picture::Repainted(Window()), screen));
    EXPECT_FALSE(Call("GetModified")) << "Printing alone modified the schema";
    EXPECT_EQ(Received().Count("Modified"), 0);
}

TEST_F(Printing, CancelPrintsNothing) {
    Load(TwoTables({.zoom = 30}));
    const ViewState view = ReadView(*this);
    ExpectPrintDialog({}, IDCANCEL);
    EXPECT_FALSE(Call("printERD"));
    EXPECT_EQ(ReadView(*this), view);
    EXPECT_THAT(ReadLastJob("cancelled").pages, SizeIs(0));
}

// The dialog offers the pages that the control's printer would take; all are those of the chosen.
TEST_F(Printing, AllPagesAreThoseOfThePrinterThatWasChosen) {
    Load(TwoTables());
    ExpectDialog([](ModalWindow& dialog) {
        dialog.Select(cmb4, kSmallPrinterName);
        EXPECT_TRUE(dialog.IsChecked(rad1));
        dialog.Click(IDOK);
    });
    EXPECT_TRUE(Call("printERD"));
    const PrintedJob job = ReadLastJob("small");
    ASSERT_THAT(job.pages, SizeIs(2));
    EXPECT_THAT(Header(job.pages[1]), HasSubstr("(y1, x2)"));
    EXPECT_EQ(job.sheet, "298 x 420");
}

// The dialog offers the nine pages that the diagram takes on the control's printer; on the larger
// sheets of the printer chosen in it, it takes four.
TEST_F(Printing, ARangeCountsThePagesOfThePrinterThatWasChosen) {
    Schema schema = TwoTables({.printScale = 50});
    schema.tables[1].x = 28;
    schema.tables[1].y = 44;
    struct Case {
        int from;
        int to;
        std::vector<std::string> labels;
    };
    for (const auto& [from, to, labels] : {Case{8, 9, {}}, Case{3, 4, {"(y2, x1)", "(y2, x2)"}}}) {
        Load(schema);
        ForgetJobs();
        ExpectDialog([&](ModalWindow& dialog) {
            EXPECT_EQ(dialog.Text(edt2), "9") << "The last page offered";
            dialog.Select(cmb4, kLargePrinterName);
            dialog.Check(rad3);
            dialog.Type(edt1, std::to_string(from));
            dialog.Type(edt2, std::to_string(to));
            dialog.Click(IDOK);
        });
        const std::string name = "large_" + std::to_string(from) + "_" + std::to_string(to);
        EXPECT_EQ(static_cast<bool>(Call("printERD")), !labels.empty()) << name;
        const PrintedJob job = ReadLastJob(name);
        EXPECT_EQ(job.sent, !labels.empty()) << name;
        ASSERT_THAT(job.pages, SizeIs(labels.size())) << name;
        for (std::size_t page = 0; page < labels.size(); ++page) {
            EXPECT_THAT(Header(job.pages[page]), HasSubstr(labels[page])) << name;
        }
        if (job.sent) {
            EXPECT_EQ(job.sheet, "842 x 1191");
        }
    }
}

TEST_F(Printing, AJobThatTheSpoolerRefusesIsAFailure) {
    Load(TwoTables());
    ExpectDialog([](ModalWindow& dialog) {
        dialog.Select(cmb4, kBrokenPrinterName);
        dialog.Click(IDOK);
    });
    EXPECT_FALSE(Call("printERD"));
    EXPECT_THAT(ReadLastJob("refused").pages, SizeIs(0));
}

TEST_F(Printing, LandscapeIsChosenInTheSetupDialog) {
    Load(TwoTables());
    ExpectDialog([](ModalWindow& setup) {
        EXPECT_TRUE(setup.IsChecked(rad1));
        setup.Check(rad2);
        SaveScreenshot("print_setup", setup.Window());
        setup.Click(IDOK);
    });
    EXPECT_TRUE(Call("printersetup"));
    EXPECT_EQ(Received().Count("Modified"), 1);
    EXPECT_EQ(Export().Named("SetDBgeneral").Only()["printprop"], "landscape");

    ExpectPrintDialog();
    EXPECT_TRUE(Call("printERD"));
    const PrintedJob job = ReadLastJob("landscape");
    ASSERT_THAT(job.pages, Not(SizeIs(0)));
    EXPECT_EQ(job.sheet, "842 x 595");

    ExpectDialog([](ModalWindow& setup) { setup.Click(IDCANCEL); });
    EXPECT_TRUE(Call("printersetup"));
    EXPECT_EQ(Export().Named("SetDBgeneral").Only()["printprop"], "landscape");
}

// A printed page holds the diagram less the header band, at the print scale.
TEST_F(Printing, ThePageLinesOnTheScreenFollowThePrintScale) {
    const auto [page, ratio] = MeasureDefaultPrinter();
    for (const int printScale : {126, 168}) {
        Load(WiderThanTheControl({.printScale = printScale}));
        const Picture picture = Picture::Repainted(Window());
        SaveScreenshot("page_lines_" + std::to_string(printScale), picture);
        const int x = static_cast<int>(page.cx * 42 / (printScale * ratio));
        const int y = static_cast<int>((page.cy - ratio * 30) * 42 / (printScale * ratio));
        ASSERT_LT(x, 585);
        ASSERT_LT(y, 385);
        const auto greyIn = [&](const RECT& area) { return picture.Part(area).Count(kPageLine); };
        // Beside a line there is nothing but where the other lines cross it.
        EXPECT_GT(greyIn({x, 250, x + 1, 380}), 10) << "No vertical line at " << x;
        EXPECT_LT(greyIn({x + 1, 250, x + 4, 380}), 5);
        EXPECT_GT(greyIn({250, y, 580, y + 1}), 10) << "No horizontal line at " << y;
        EXPECT_LT(greyIn({250, y + 1, 580, y + 4}), 5);
    }
}

// A table whose box begins left of the first vertical page line is printed on the first page
// of its row, and one right of it on the second, also when the pages begin left of position 0.
TEST_F(Printing, ThePageLinesOnTheScreenLieWhereThePrintedPagesEnd) {
    Schema schema = TwoTables({.printScale = 50});
    schema.tables[0].x = -10;
    schema.tables[1].x = 30;
    schema.tables.push_back({.id = 3, .name = "Gamma", .x = 7, .y = 2, .fields = {{31}}});
    Load(schema);
    const Picture screen = Picture::Repainted(Window());
    SaveScreenshot("page_lines_left_of_the_origin", screen);
    int line = 1;
    while (line < screen.Width() && screen.At(line, 300) != kPageLine) ++line;
    ASSERT_LT(line, 585) << "No page line";
    const int gamma = 7 * 42 - 2;  // its box's left edge on the screen, with the frame
    ASSERT_LT(line, gamma);

    ExpectPrintDialog();
    EXPECT_TRUE(Call("printERD"));
    const PrintedJob job = ReadLastJob("pages_left_of_the_origin");
    ASSERT_THAT(job.pages, Not(SizeIs(0)));
    EXPECT_THAT(Header(job.pages[0]), HasSubstr("(y1, x1)"));
    EXPECT_THAT(job.pages[0], HasSubstr("Number"));
    EXPECT_THAT(job.pages[0], Not(HasSubstr("Gamma")));
    ASSERT_THAT(job.pages, Not(SizeIs(1)));
    EXPECT_THAT(Header(job.pages[1]), HasSubstr("(y1, x2)"));
    EXPECT_THAT(job.pages[1], HasSubstr("Gamma"));
}

// The lines and dots are counted from the diagram's origin, however far away it lies.
TEST_F(Printing, FarOriginsAndExtremeScalesArePaintedAtOnce) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const General& general :
         {General{.nullX = -1e7F, .nullY = 1e7F, .printScale = 1},
          General{.nullX = 3e38F, .nullY = -3e38F, .zoom = 1, .printScale = 200},
          General{.nullX = nan, .nullY = nan, .zoom = 200, .printScale = 1}}) {
        Load(WiderThanTheControl(general));
        Put("raster", true);
        Picture::Repainted(Window());
        MoveMouse(Window(), {300, 200});
        EXPECT_TRUE(ScreenIsUpToDate());
    }
}

}  // namespace
}  // namespace velk::test
