// Dragging a printer's page line, on a control that was made after a printer was installed.
#include <vector>

#include "control/spooler.h"
#include "control/two_tables.h"
#include "resources/art/art.h"
#include "support/fixture.h"

namespace velk::test {
namespace {

class PageLines : public ControlTest {
protected:
    static void SetUpTestSuite() { InstallFilePrinter(); }

    // At twice the print scale a page is narrower than the control.
    PageLines() {
        Schema schema = TwoTables();
        schema.general.printScale = 84;
        Load(schema);
        Put("sizable", true);
    }

    // The first vertical page line, where the grey dots of the page lines cross the given row.
    int FirstPageLine(int y) {
        const Picture screen = Screen();
        for (int x = 1; x < screen.Width(); ++x) {
            if (screen.At(x, y) == RGB(0xA0, 0xA0, 0xA0)) return x;
        }
        return -1;
    }
    int PrintScale() { return Export().Named("SetDBgeneral").Only()["size"].Int(); }
    int ModifiedCount() { return TakeEvents().Count("Modified"); }
};

TEST_F(PageLines, DraggingAPageLineScalesThePrintoutSoThatTheLineFollows) {
    SaveScreenshot("pointer_page_lines", Window());
    const int line = FirstPageLine(200);
    ASSERT_GT(line, 0);
    const auto over = [&](int x) {
        MoveMouse(Window(), {x + 1, 200});
        MoveMouse(Window(), {x, 200});
        return GetCursor();
    };
    EXPECT_EQ(over(line + 2), LoadCursorA(nullptr, IDC_SIZEALL));
    EXPECT_EQ(over(line + 4),
              LoadCursorA(Server::Get().Module(), MAKEINTRESOURCEA(IDC_CURSOR_PAGE)));

    // The scale is worked out from the grabbed line's number and the pointer.
    const int to = line - 40;
    Drag(Window(), {line, 200}, {to, 200});
    const int scale = PrintScale();
    EXPECT_NEAR(scale, 84 * line / to, 1);
    EXPECT_NEAR(FirstPageLine(200), to, 1);
    EXPECT_GE(ModifiedCount(), 1);
    EXPECT_TRUE(ScreenIsUpToDate());

    // A scale above 200 is no scale.
    MoveMouse(Window(), {to, 200});
    PressButton();
    MoveMouse(Window(), {2, 200});
    ReleaseButton();
    EXPECT_EQ(PrintScale(), scale);
    EXPECT_TRUE(ScreenIsUpToDate());
}

// A drag that brings the print scale to the zoom or takes it away from there gives the background
// that the next load of it paints. The pages begin at the left edge, and the first line's distance
// from there is inversely as the print scale: twice as far gives 42. At the zoom's own scale a page
// is as wide as on paper, wider than the control was.
TEST_F(PageLines, AfterADragTheBackgroundIsThatOfTheNextLoad) {
    Resize({1000, 600});
    Call("resize");
    const struct {
        int printScale;
        int stretch;  // of the line's distance, in eighths
    } cases[] = {{84, 16}, {42, 6}};
    std::vector<int> scales;
    for (const auto [printScale, stretch] : cases) {
        Schema schema = TwoTables();
        schema.general.printScale = printScale;
        Load(schema);
        const int line = FirstPageLine(200);
        Drag(Window(), {line, 200}, {line * stretch / 8, 200});
        const Picture live = Picture::Repainted(Window());
        SaveScreenshot("page_line_dragged_from_" + std::to_string(printScale), live);
        schema.general.printScale = PrintScale();
        scales.push_back(schema.general.printScale);
        Load(schema);
        EXPECT_TRUE(SamePictures(Picture::Repainted(Window()), live))
            << printScale << " to " << schema.general.printScale;
    }
    EXPECT_THAT(scales, testing::ElementsAre(42, 56));
}

// The pages begin at Customer's frame, at x -422 on the screen, and so does the line's count.
TEST_F(PageLines, ALineOfPagesThatBeginLeftOfTheOriginFollowsThePointerToo) {
    Schema schema = TwoTables();
    schema.tables[0].x = -10;
    schema.tables[1].x = 30;
    schema.general.printScale = 50;
    Load(schema);
    const int start = -10 * 42 - 2;
    const int line = FirstPageLine(200);
    ASSERT_GT(line, 100);
    MoveMouse(Window(), {line + 3, 200});
    MoveMouse(Window(), {line + 2, 200});
    EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_SIZEALL));

    const int to = line + 100;
    Drag(Window(), {line, 200}, {to, 200});
    EXPECT_NEAR(PrintScale(), 50.0 * (line - start) / (to - start), 1);
    EXPECT_NEAR(FirstPageLine(200), to, 1);
    EXPECT_TRUE(ScreenIsUpToDate());
}

}  // namespace
}  // namespace velk::test
