#include "bench/measure.h"

#include <windows.h>
#include <windowsx.h>

#include <psapi.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/workload.h"
#include "resources/dialogs/field.h"
#include "support/container.h"
#include "support/input.h"
#include "support/message_loop.h"
#include "support/modal.h"
#include "support/picture.h"

namespace velk::bench {
namespace {

using test::Container;

constexpr SIZE kWindowSize = {1000, 700};
constexpr int kSteps = 20;
constexpr int kStepPixels = 6;
constexpr POINT kOnFirstTable = {60, 30};  // on the header of the top left table
constexpr short kNotch = WHEEL_DELTA;

double Milliseconds(const std::function<void()>& work) {
    LARGE_INTEGER frequency, start, end;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&start);
    work();
    QueryPerformanceCounter(&end);
    return 1000.0 * static_cast<double>(end.QuadPart - start.QuadPart) /
           static_cast<double>(frequency.QuadPart);
}

double Best(int repetitions, const std::function<void()>& work) {
    double best = Milliseconds(work);
    for (int i = 1; i < repetitions; ++i) best = std::min(best, Milliseconds(work));
    return best;
}

// The typical step of many: the median.
double Step(const std::function<void(int)>& step) {
    std::vector<double> times;
    for (int i = 0; i < kSteps; ++i) times.push_back(Milliseconds([&] { step(i); }));
    std::ranges::nth_element(times, times.begin() + kSteps / 2);
    return times[kSteps / 2];
}

void Play(Container& container, const Workload& workload) {
    const auto call = [&](const Call& c) {
        container.TryInvoke(c.method, DISPATCH_METHOD, c.arguments);
    };
    std::ranges::for_each(workload.settings, call);
    std::ranges::for_each(workload.creations, call);
    test::Pump();
    std::ranges::for_each(workload.details, call);
    call(workload.finish);
    test::Pump();
}

void Repaint(HWND window) {
    InvalidateRect(window, nullptr, FALSE);
    UpdateWindow(window);
}

LPARAM At(POINT point) {
    return MAKELPARAM(point.x, point.y);
}

// Back and forth, so that the same part of the diagram stays in view.
int Direction(int step) {
    return step % 2 == 0 ? 1 : -1;
}

double DragStep(HWND window) {
    constexpr WPARAM kHeld = MK_LBUTTON;
    POINT point = kOnFirstTable;
    SendMessageA(window, WM_LBUTTONDOWN, kHeld, At(point));
    point.x += 2 * kStepPixels;  // beyond the click tolerance
    SendMessageA(window, WM_MOUSEMOVE, kHeld, At(point));
    UpdateWindow(window);
    const double time = Step([&](int step) {
        point.y += Direction(step) * kStepPixels;
        SendMessageA(window, WM_MOUSEMOVE, kHeld, At(point));
        UpdateWindow(window);
    });
    SendMessageA(window, WM_LBUTTONUP, 0, At(point));
    test::Pump();
    return time;
}

double ScrollStep(HWND window) {
    return Step([&](int step) {
        SendMessageA(window, WM_VSCROLL, step % 2 == 0 ? SB_LINEDOWN : SB_LINEUP, 0);
        UpdateWindow(window);
    });
}

double ZoomStep(HWND window) {
    POINT centre = {kWindowSize.cx / 2, kWindowSize.cy / 2};
    ClientToScreen(window, &centre);
    return Step([&](int step) {
        const auto delta = static_cast<short>(Direction(step) * kNotch);
        SendMessageA(window, WM_MOUSEWHEEL, MAKEWPARAM(0, delta), At(centre));
        UpdateWindow(window);
    });
}

PROCESS_MEMORY_COUNTERS Memory() {
    PROCESS_MEMORY_COUNTERS counters = {.cb = sizeof(counters)};
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof(counters));
    return counters;
}

std::unique_ptr<Container> MakeContainer() {
    auto container = std::make_unique<Container>(test::ContainerOptions{.size = kWindowSize});
    container->RecordEvents(false);
    return container;
}

// With VELK_SCREENSHOTS set, each step leaves a picture of what it measured.
void MeasureView(Measures& measures, HWND window) {
    const auto look = [&](const char* what) {
        test::SaveScreenshot("bench_" + std::to_string(measures.tables) + "_" + what, window);
    };
    Repaint(window);
    look("loaded");
    measures.repaint = Step([&](int) { Repaint(window); });
    measures.dragStep = DragStep(window);
    look("dragged");
    measures.scrollStep = ScrollStep(window);
    look("scrolled");
    measures.zoomStep = ZoomStep(window);
    look("zoomed");
    measures.freeGdiHandles = test::CountFreeGdiHandles();
}

// Everything that an additive load brings is new, and so all of it is reported.
double ExportAll(const Workload& additive, int repetitions) {
    const auto container = MakeContainer();
    double best = 0;
    for (int i = 0; i < repetitions; ++i) {
        container->Call("SetERD", 0);
        Play(*container, additive);
        const double time = Milliseconds([&] {
            container->Call("GetERD");
            test::Pump();
        });
        best = i == 0 ? time : std::min(best, time);
    }
    return best;
}

// Drags in the diagram of order tables: where the tables are chosen, and how long a drag is.
constexpr int kChoosingZoom = 10;  // at which nine groups and one table more fit into the window
constexpr int kHundred = 100;
constexpr POINT kOnBackground = {5, 5};  // before the first group, at either zoom
constexpr int kDrags = 5;
constexpr int kMovesEachDrag = 6;  // up and down again

double Median(std::vector<double> times) {
    const auto middle = times.begin() + static_cast<std::ptrdiff_t>(times.size() / 2);
    std::ranges::nth_element(times, middle);
    return *middle;
}

POINT ToPixels(Place place, int zoom) {
    return {static_cast<LONG>(place.x * static_cast<float>(zoom)),
            static_cast<LONG>(place.y * static_cast<float>(zoom))};
}

// Where a press takes the table at the given place, shown at the given zoom with the origin at 0,
// 0: on the left of its header, away from its buttons and from the field rows.
POINT OnHeader(Place place, int zoom) {
    const POINT corner = ToPixels(place, zoom);
    return {corner.x + zoom / 2, corner.y + zoom / 8 + 1};
}

void Lasso(HWND window, POINT from, POINT to) {
    const test::HeldKey ctrl(VK_CONTROL);
    test::Drag(window, from, to);
}

int CountSelected(Container& container) {
    const std::string ids = container.Call("GetSelFiles", short{0}).Text();
    return ids.empty() ? 0 : static_cast<int>(std::ranges::count(ids, ',')) + 1;
}

// A drag of other tables than meant would measure something else.
void RequireSelected(Container& container, int tables) {
    const int selected = CountSelected(container);
    if (selected == tables) return;
    throw std::runtime_error("Chose " + std::to_string(selected) + " tables in place of " +
                             std::to_string(tables));
}

// Drags that each press on the table, go beyond the click tolerance, move up and down and let go,
// every other one back to where the one before began. `look` sees the last one before its release.
DragTimes DragSelection(HWND window, POINT on, const std::function<void()>& look) {
    constexpr WPARAM kHeld = MK_LBUTTON;
    std::vector<double> moves;
    std::vector<double> releases;
    for (int drag = 0; drag < kDrags; ++drag) {
        POINT point = on;
        SendMessageA(window, WM_LBUTTONDOWN, kHeld, At(point));
        point.x += Direction(drag) * 2 * kStepPixels;
        SendMessageA(window, WM_MOUSEMOVE, kHeld, At(point));
        UpdateWindow(window);
        for (int step = 0; step < kMovesEachDrag; ++step) {
            moves.push_back(Milliseconds([&] {
                point.y += Direction(step) * kStepPixels;
                SendMessageA(window, WM_MOUSEMOVE, kHeld, At(point));
                UpdateWindow(window);
            }));
        }
        if (drag == kDrags - 1) look();
        releases.push_back(Milliseconds([&] {
            SendMessageA(window, WM_LBUTTONUP, 0, At(point));
            UpdateWindow(window);
        }));
        test::Pump();
        on = point;
    }
    return {Median(moves), Median(releases)};
}

// A Ctrl lasso from the top right corner of the window to beyond its bottom left one, held there
// until the diagram has scrolled to its end: it takes every table, however tall the diagram, as
// long as it is narrower than the window.
void LassoEverything(HWND window) {
    constexpr WPARAM kHeld = MK_LBUTTON | MK_CONTROL;
    constexpr int kScrollingMoves = 100;  // a line of 30 pixels each
    RECT client;
    GetClientRect(window, &client);
    const test::HeldKey ctrl(VK_CONTROL);
    SendMessageA(window, WM_LBUTTONDOWN, kHeld, At({client.right - 20, 0}));
    const POINT beyond = {-10, client.bottom + 10};
    for (int move = 0; move < kScrollingMoves; ++move) {
        SendMessageA(window, WM_MOUSEMOVE, kHeld, At(beyond));
    }
    SendMessageA(window, WM_LBUTTONUP, MK_CONTROL, At(beyond));
    test::Pump();
}

// The median of `edit`, each followed by `undo`, which is not measured.
double EditStep(const std::function<void(int)>& edit, const std::function<void(int)>& undo) {
    std::vector<double> times;
    for (int step = 0; step < kSteps; ++step) {
        times.push_back(Milliseconds([&] { edit(step); }));
        undo(step);
    }
    return Median(times);
}

// The associations of the chained diagram are looked for at a zoom at which five gaps between the
// tables of each of eight rows are in view.
constexpr int kDeletingZoom = 10;
constexpr int kGapsInView = 5;
constexpr int kRowsInView = 8;
constexpr int kFewestDeletions = 5;
constexpr COLORREF kLineColour = 0x000000;

// On the first field row of a table at the given place, shown at the given zoom with the origin at
// 0, 0: below the header of 30 pixels at 100 %, in the middle of the row of 16.
POINT OnFirstField(Place place, int zoom) {
    const POINT corner = ToPixels(place, zoom);
    return {corner.x + zoom / 2, corner.y + (30 + 8) * zoom / OrderTables::kPrintScale};
}

// A line that runs through the middle of the gap between a table of the row and the next one, if
// there is one in view.
std::optional<POINT> FindLine(HWND window, int row, int gap) {
    const test::Picture picture = test::Picture::Of(window);
    const Place left = ChainedTables::Table(row * ChainedTables::kColumns + gap);
    const Place right = ChainedTables::Table(row * ChainedTables::kColumns + gap + 1);
    const int x = (ToPixels(left, kDeletingZoom).x + ToPixels(right, kDeletingZoom).x) / 2;
    const int top = ToPixels(left, kDeletingZoom).y - kDeletingZoom;
    const int bottom = std::min(top + 8 * kDeletingZoom, picture.Height());
    for (int y = std::max(top, 0); y < bottom; ++y) {
        if (picture.At(x, y) == kLineColour) return POINT{x, y};
    }
    return std::nullopt;
}

// Clicks the lines found in view between the tables of a row, one after the other, and deletes
// each with the Delete key and a Yes to the question.
double DeleteLines(Container& container, HWND window) {
    std::vector<double> times;
    for (int row = 0; row < kRowsInView; ++row) {
        for (int gap = 0; gap < kGapsInView && std::ssize(times) < kSteps; ++gap) {
            while (std::ssize(times) < kSteps) {
                const std::optional<POINT> line = FindLine(window, row, gap);
                if (!line) break;
                test::Click(window, *line);
                if (container.Call("GetSelReferences", short{0}).Text().empty()) break;
                test::ExpectDialog([](test::ModalWindow& question) { question.Click(IDYES); });
                times.push_back(Milliseconds([&] {
                    test::TapKey(VK_DELETE);
                    UpdateWindow(window);
                }));
                test::VerifyModals();
            }
        }
    }
    if (std::ssize(times) < kFewestDeletions) {
        throw std::runtime_error("Found " + std::to_string(times.size()) + " lines to delete");
    }
    return Median(times);
}

}  // namespace

Measures Measure(int tables, int repetitions) {
    const Workload workload = MakeWorkload(tables);
    const Workload refused = Refused(workload);
    const Workload additive = MakeWorkload(tables, /*additive*/ true);
    const std::size_t before = Memory().WorkingSetSize;
    Measures measures{.tables = workload.tables, .fields = workload.fields};
    {
        const auto container = MakeContainer();
        Play(*container, workload);
        measures.refused = Best(repetitions, [&] { Play(*container, refused); });
        measures.load = Best(repetitions, [&] { Play(*container, workload); });
        MeasureView(measures, container->Window());
    }
    measures.exportAll = ExportAll(additive, repetitions);
    measures.peakBytes = Memory().PeakWorkingSetSize;
    measures.addedBytes = measures.peakBytes - before;
    return measures;
}

// The diagram is loaded at the zoom at which nine groups are chosen with a lasso, and the tables
// are dragged at 100 %, which is its print scale, with the origin at 0, 0: the first order table
// is in view.
GroupDrags MeasureGroupDrags(int tables) {
    const int groups = (tables + OrderTables::kTablesEach / 2) / OrderTables::kTablesEach;
    const OrderTables diagram = MakeOrderTables(groups, kChoosingZoom);
    GroupDrags drags = {.tables = diagram.workload.tables};
    const auto container = MakeContainer();
    Play(*container, diagram.workload);
    const HWND window = container->Window();
    const auto look = [&](const char* what) {
        test::SaveScreenshot("bench_orders_" + std::to_string(drags.tables) + "_" + what, window);
    };
    const auto toPrintScale = [&] {
        container->Call("zoomERDsize");
        Repaint(window);
    };
    const POINT onOrderTable = OnHeader(diagram.OrderTable(0), OrderTables::kPrintScale);
    Repaint(window);
    look("loaded");

    const int rows = (groups + diagram.columns - 1) / diagram.columns;
    if (diagram.columns > 3 && rows >= 3) {
        // Three times three groups, and one table of the fourth in the first row.
        const Place end = diagram.End(3, 3);
        Lasso(window, kOnBackground, ToPixels(end, kChoosingZoom));
        {
            const test::HeldKey ctrl(VK_CONTROL);
            test::Click(window, OnHeader(diagram.Neighbour(3, 0), kChoosingZoom));
        }
        RequireSelected(*container, kHundred);
        look("hundred_chosen");
        toPrintScale();
        drags.hundred = DragSelection(window, onOrderTable, [&] { look("hundred_dragged"); });
        look("hundred_dropped");
    } else {
        toPrintScale();
    }

    // A click on empty space deselects them all, and the press then takes its table alone.
    test::Click(window, kOnBackground);
    drags.one = DragSelection(window, onOrderTable, [&] { look("one_dragged"); });
    look("one_dropped");
    RequireSelected(*container, 1);

    container->Call("zoomview");
    Repaint(window);
    RECT client;
    GetClientRect(window, &client);
    Lasso(window, {1, 1}, {client.right - 2, client.bottom - 2});
    RequireSelected(*container, drags.tables);
    look("all_chosen");
    toPrintScale();
    drags.all = DragSelection(window, onOrderTable, [&] { look("all_dragged"); });
    look("all_dropped");
    return drags;
}

// The edits of one table are made at 100 %, which is the print scale, with the origin at 0, 0, on
// the first table; the move of all after a lasso around the diagram fitted into the window.
ChainedEdits MeasureChainedEdits(int tables) {
    constexpr int kZoom = OrderTables::kPrintScale;
    const ChainedTables diagram = MakeChainedTables(tables, kZoom);
    ChainedEdits edits = {.tables = tables};
    const test::ModalWatch modals;  // for the field dialog and the question before a deletion
    const auto container = MakeContainer();
    container->Put("edit", true);
    Play(*container, diagram.workload);
    const HWND window = container->Window();
    const auto look = [&](const char* what) {
        test::SaveScreenshot("bench_chained_" + std::to_string(tables) + "_" + what, window);
    };
    Repaint(window);
    look("loaded");

    // Moves of the view, each from the one before: back and forth along the first rows. The
    // click gives the window the keys.
    test::Click(window, kOnBackground);
    edits.scrolled = Step([&](int step) {
        SendMessageA(window, WM_HSCROLL, step % 2 == 0 ? SB_LINEDOWN : SB_LINEUP, 0);
        UpdateWindow(window);
    });
    look("scrolled");
    // The tables whose fields hold the key of table 1: itself, its two right neighbours and the
    // one below it.
    container->Call("SetSearch", std::string("table1id"), std::string("Field"));
    RequireSelected(*container, 4);
    edits.nextFound = Step([&](int) {
        test::TapKey(VK_F3);
        UpdateWindow(window);
    });
    look("next_found");
    // Two tables of the first row, so that the view moves along the same axis at every size: 20
    // tables fit the window's height and have no vertical bar, and under Wine's theme the redraw
    // of a bar costs as much as the rest of the step.
    edits.searched = Step([&](int step) {
        container->Call("SetSearch", std::string(step % 2 == 0 ? "table7" : "table3"),
                        std::string("Tab"));
        UpdateWindow(window);
    });
    RequireSelected(*container, 1);
    look("searched");
    container->Call("zoomview");  // back to the top
    container->Call("zoomERDsize");

    const POINT onTable = OnHeader(ChainedTables::Table(0), kZoom);
    test::Click(window, kOnBackground);
    edits.one = DragSelection(window, onTable, [&] { look("one_dragged"); });
    RequireSelected(*container, 1);
    look("one_dropped");

    edits.grown = EditStep(
        [&](int) {
            test::TapKey(VK_ADD);
            UpdateWindow(window);
        },
        [&](int) {
            test::TapKey(VK_SUBTRACT);
            UpdateWindow(window);
        });

    const std::string key = "table0id";
    edits.renamed = EditStep(
        [&](int step) {
            test::ExpectDialog([&](test::ModalWindow& dialog) {
                dialog.Type(IDC_FIELD_NAME, step % 2 == 0 ? key + "_renamed" : key);
                dialog.Click(IDOK);
            });
            test::DoubleClick(window, OnFirstField(ChainedTables::Table(0), kZoom));
            UpdateWindow(window);
        },
        [&](int) { test::VerifyModals(); });
    look("renamed");

    edits.laidOut = EditStep(
        [&](int) {
            container->Put("tableview", short{1});
            UpdateWindow(window);
        },
        [&](int) {
            container->Put("tableview", short{2});
            UpdateWindow(window);
        });

    const POINT centre = {kWindowSize.cx / 2, kWindowSize.cy / 2};
    container->Put("zoom", true);
    edits.zoomedIn = EditStep(
        [&](int) {
            test::Click(window, centre);
            UpdateWindow(window);
        },
        [&](int) {
            container->Call("zoomERDsize");
            UpdateWindow(window);
        });
    container->Put("zoom", false);

    container->Call("zoomview");
    Repaint(window);
    LassoEverything(window);
    RequireSelected(*container, tables);
    look("all_chosen");
    container->Call("zoomview");  // back to the top
    container->Call("zoomERDsize");
    Repaint(window);
    edits.allMoved = DragSelection(window, onTable, [&] { look("all_dragged"); }).move;

    Play(*container, MakeChainedTables(tables, kDeletingZoom).workload);
    Repaint(window);
    edits.deleted = DeleteLines(*container, window);
    look("deleted");
    return edits;
}

// The lasso goes from the top left corner of the window, before the first group, to the bottom
// right one, and then up and down again there.
LassoMoves MeasureLasso(int tables) {
    constexpr WPARAM kHeld = MK_LBUTTON | MK_CONTROL;
    const int groups = (tables + OrderTables::kTablesEach / 2) / OrderTables::kTablesEach;
    const OrderTables diagram = MakeOrderTables(groups, kChoosingZoom);
    LassoMoves lasso = {.tables = diagram.workload.tables};
    const auto container = MakeContainer();
    Play(*container, diagram.workload);
    const HWND window = container->Window();
    const auto look = [&](const char* what) {
        test::SaveScreenshot("bench_lasso_" + std::to_string(lasso.tables) + "_" + what, window);
    };
    container->Call("zoomview");
    container->Put("zoom", true);
    test::Click(window, {kWindowSize.cx / 2, kWindowSize.cy / 2}, test::Button::Right);
    container->Put("zoom", false);
    Repaint(window);
    look("fitted");

    RECT client;
    GetClientRect(window, &client);
    POINT point = {client.right - 2, client.bottom - 2};
    test::MoveMouse(window, point);  // where any move that the system repeats goes
    const test::HeldKey ctrl(VK_CONTROL);
    SendMessageA(window, WM_LBUTTONDOWN, kHeld, At({0, 0}));
    SendMessageA(window, WM_MOUSEMOVE, kHeld, At(point));
    UpdateWindow(window);
    lasso.move = Step([&](int step) {
        point.y -= Direction(step) * kStepPixels;
        SendMessageA(window, WM_MOUSEMOVE, kHeld, At(point));
        UpdateWindow(window);
    });
    look("dragged");
    SendMessageA(window, WM_LBUTTONUP, MK_CONTROL, At(point));
    test::Pump();
    RequireSelected(*container, lasso.tables);
    look("released");
    return lasso;
}

}  // namespace velk::bench
