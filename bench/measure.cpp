#include "bench/measure.h"

#include <windows.h>
#include <windowsx.h>

#include <psapi.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "bench/workload.h"
#include "support/container.h"
#include "support/message_loop.h"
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

}  // namespace velk::bench
