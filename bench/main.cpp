// Loads, exports, paints, drags, scrolls and zooms schemas of three sizes through COM, drags groups
// of tables and stretches a lasso in a diagram of order tables of the same sizes, edits a diagram
// whose lines are all joined side after side and scrolls and searches in it, and checks that the
// work grows as it should with the size.
//
//   bench.exe [REPETITIONS]
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>

#include "bench/measure.h"

namespace velk::bench {
namespace {

// Each size is ten times the one before, so work that grows with the number of tables shows a
// ratio near 10 between neighbouring sizes, and work that does not depend on it a ratio near 1.
// The labels of the checks spell out 20, 22, 200 and 2000 as text or rely on them, so they have to
// change along with these values.
constexpr int kSmall = 20;
constexpr int kMedium = 200;
constexpr int kLarge = 2000;
constexpr double kKilobyte = 1024;
constexpr double kMegabyte = 1024 * kKilobyte;

void PrintTimes(const Measures& m) {
    std::printf("%6d %7d %9.1f %9.1f %9.1f %8.2f %8.2f %8.2f %8.2f %7d %8.0f\n", m.tables, m.fields,
                m.load, m.refused, m.exportAll, m.repaint, m.dragStep, m.scrollStep, m.zoomStep,
                m.freeGdiHandles, static_cast<double>(m.addedBytes) / kMegabyte);
}

// Counted up by Check and read once at the end of Run, so a check that fails neither stops the
// later measurements nor gets lost from the exit code.
int failures = 0;

// The limit itself still holds. A ratio with a zero divisor becomes infinite or, for 0 / 0, not a
// number; neither is at most the limit, so both count as failures instead of passing unnoticed.
void Check(const char* what, double value, double limit, const char* unit) {
    const bool holds = value <= limit;
    failures += holds ? 0 : 1;
    std::printf("%-50s %8.2f %-3s at most %6.2f  %s\n", what, value, unit, limit,
                holds ? "holds" : "FAILS");
}

void PrintRatios(const Measures& small, const Measures& medium, const Measures& large) {
    std::printf("\nAt %d tables:\n", large.tables);
    // Ten times the tables may cost 13 times the time, which leaves some room above linear growth;
    // quadratic growth would show about 100.
    Check("fresh load / the same at 200 tables", large.load / medium.load, 13, "x");
    Check("export of everything / the same at 200 tables", large.exportAll / medium.exportAll, 13,
          "x");
    // Both sides make the same number of calls on the same schema, so the cost of getting through
    // COM is in each, and the ratio shows what the loading itself adds.
    Check("fresh load / the same calls refused", large.load / large.refused, 4, "x");
    // From here the yardstick is the smallest schema: a hundred times the tables may at most
    // double the time, so the work has to follow what is in view, not the whole diagram.
    Check("repaint / the same at 20 tables", large.repaint / small.repaint, 2, "x");
    Check("drag step / the same at 20 tables", large.dragStep / small.dragStep, 2, "x");
    Check("scroll step with repaint / the same at 20 tables", large.scrollStep / small.scrollStep,
          2, "x");
    Check("zoom step with repaint / the same at 20 tables", large.zoomStep / small.zoomStep, 8,
          "x");
    // At 2000 tables of 25 fields the limit of 2.5 KB for each of the 50,000 fields comes to about
    // 122 MB.
    Check("memory a field, everything included",
          static_cast<double>(large.addedBytes) / large.fields / kKilobyte, 2.5, "KB");
    // Fewer free handles mean more in use: 9900 free at 20 tables and 9890 at 2000 would give 10
    // and fail. A negative difference holds.
    Check("GDI handles in use beyond those at 20 tables",
          small.freeGdiHandles - large.freeGdiHandles, 0, "");
    std::printf("Peak memory of the process: %.0f MB\n",
                static_cast<double>(large.peakBytes) / kMegabyte);
}

void PrintDrags(const GroupDrags& d) {
    // Both branches return what printf returns, so that the lambda has one return type. Plain
    // DragTimes convert to the optional, and a missing one prints dashes of the same width to keep
    // the columns aligned.
    const auto times = [](const std::optional<DragTimes>& drag) {
        if (drag) return std::printf(" %8.2f %8.2f", drag->move, drag->release);
        return std::printf(" %8s %8s", "-", "-");
    };
    std::printf("%6d", d.tables);
    times(d.one);
    times(d.hundred);
    times(d.all);
    std::printf("\n");
}

void PrintDragRatios(const GroupDrags& small, const GroupDrags& medium, const GroupDrags& large) {
    std::printf("\nAt %d tables, among order tables:\n", large.tables);
    Check("move of one table / of all at 20 tables", large.one.move / small.all.move, 2, "x");
    Check("release of one table / of all at 20 tables", large.one.release / small.all.release, 2,
          "x");
    // The group of 100 exists only where the diagram has more than three columns and at least
    // three rows of groups. At 2000 it does; without it value() would throw and main would end the
    // run with a failure.
    Check("move of 100 tables / of all at 20 tables", large.hundred.value().move / small.all.move,
          2, "x");
    Check("release of 100 tables / of all at 20 tables",
          large.hundred.value().release / small.all.release, 2, "x");
    // Here all tables move, so the time may grow with their number, which is about tenfold between
    // these two sizes.
    Check("move of all tables / of all at 200 tables", large.all.move / medium.all.move, 10, "x");
    Check("release of all tables / of all at 200 tables", large.all.release / medium.all.release,
          10, "x");
}

void PrintLassoRatio(const LassoMoves& small, const LassoMoves& large) {
    std::printf("%6d %8.2f\n%6d %8.2f\n", small.tables, small.move, large.tables, large.move);
    std::printf("\nAt %d tables, over the fitted order tables:\n", large.tables);
    Check("lasso move / the same at 22 tables", large.move / small.move, 2, "x");
}

// The order of the arguments has to follow the headings that Run prints. The first two columns
// share one heading, 17 characters wide: twice 8 and the space between.
void PrintEdits(const ChainedEdits& e) {
    std::printf("%6d %8.2f %8.2f %8.2f %8.2f %8.2f %8.2f %8.2f %8.2f %8.2f %8.2f %8.2f\n", e.tables,
                e.one.move, e.one.release, e.allMoved, e.renamed, e.deleted, e.grown, e.laidOut,
                e.zoomedIn, e.scrolled, e.nextFound, e.searched);
}

void PrintEditRatios(const ChainedEdits& small, const ChainedEdits& medium,
                     const ChainedEdits& large) {
    std::printf("\nAt %d tables, chained:\n", large.tables);
    Check("move of one table / the same at 20 tables", large.one.move / small.one.move, 2, "x");
    Check("release of one table / the same at 20 tables", large.one.release / small.one.release, 2,
          "x");
    Check("field renamed / the same at 20 tables", large.renamed / small.renamed, 2, "x");
    Check("association deleted / the same at 20 tables", large.deleted / small.deleted, 2, "x");
    Check("+ key / the same at 20 tables", large.grown / small.grown, 2, "x");
    Check("scroll-bar step / the same at 20 tables", large.scrolled / small.scrolled, 2, "x");
    Check("F3 / the same at 20 tables", large.nextFound / small.nextFound, 2, "x");
    Check("search of one table / the same at 20 tables", large.searched / small.searched, 2, "x");
    // The last three may grow in step with the diagram, so they are held against 200 tables and a
    // factor of 10, not against 20 tables and a factor of 2.
    Check("move of all tables / the same at 200 tables", large.allMoved / medium.allMoved, 10, "x");
    Check("layout of all / the same at 200 tables", large.laidOut / medium.laidOut, 10, "x");
    Check("zoom tool step / the same at 200 tables", large.zoomedIn / medium.zoomedIn, 10, "x");
}

int Run(int repetitions) {
    std::printf("%6s %7s %9s %9s %9s %8s %8s %8s %8s %7s %8s\n", "tables", "fields", "load ms",
                "refused", "export", "repaint", "drag", "scroll", "zoom", "GDI", "MB");
    // The first control of a process makes what Wine and OLE then keep, GDI objects among them.
    Measure(kSmall, 1);
    // The sizes go upwards because the peak working set of a process never falls: a small schema
    // measured after a large one would be charged with the peak of the large one.
    const Measures small = Measure(kSmall, repetitions);
    PrintTimes(small);
    const Measures medium = Measure(kMedium, repetitions);
    PrintTimes(medium);
    const Measures large = Measure(kLarge, repetitions);
    PrintTimes(large);
    PrintRatios(small, medium, large);

    std::printf(
        "\nDragging order tables with their neighbours, ms a pointer move and its release:\n");
    std::printf("%6s %17s %17s %17s\n", "tables", "one table", "100 tables", "all tables");
    const GroupDrags smallDrags = MeasureGroupDrags(kSmall);
    PrintDrags(smallDrags);
    const GroupDrags mediumDrags = MeasureGroupDrags(kMedium);
    PrintDrags(mediumDrags);
    const GroupDrags largeDrags = MeasureGroupDrags(kLarge);
    PrintDrags(largeDrags);
    PrintDragRatios(smallDrags, mediumDrags, largeDrags);

    std::printf("\nThe Ctrl lasso over the fitted order tables, ms a pointer move:\n");
    std::printf("%6s %8s\n", "tables", "move");
    const LassoMoves smallLasso = MeasureLasso(kSmall);
    PrintLassoRatio(smallLasso, MeasureLasso(kLarge));

    std::printf("\nEditing chained tables, ms from the input to the repaint:\n");
    std::printf("%6s %17s %8s %8s %8s %8s %8s %8s %8s %8s %8s\n", "tables", "one table", "all",
                "renamed", "deleted", "+ key", "layout", "zoom", "scroll", "F3", "search");
    const ChainedEdits smallEdits = MeasureChainedEdits(kSmall);
    PrintEdits(smallEdits);
    const ChainedEdits mediumEdits = MeasureChainedEdits(kMedium);
    PrintEdits(mediumEdits);
    const ChainedEdits largeEdits = MeasureChainedEdits(kLarge);
    PrintEdits(largeEdits);
    PrintEditRatios(smallEdits, mediumEdits, largeEdits);
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace velk::bench

// The handler around the whole body also takes what std::stoi throws for an argument that is no
// number, and the errors thrown when a measurement selected other tables than it meant to.
int main(int count, char** arguments) try {
    // Without a buffer each row appears as soon as it is measured, also when the output goes to a
    // file, and stays there if the process dies later.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    return velk::bench::Run(count > 1 ? std::stoi(arguments[1]) : 3);
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return EXIT_FAILURE;
}
