// What the benchmark measures for one size of schema.
#pragma once

#include <cstddef>
#include <optional>

namespace velk::bench {

// Times are the best of the repetitions, in milliseconds.
struct Measures {
    int tables = 0;
    int fields = 0;
    double load = 0;
    double refused = 0;  // the same calls as the load, each refused at once
    double exportAll = 0;
    double repaint = 0;
    double dragStep = 0;
    double scrollStep = 0;
    double zoomStep = 0;
    int freeGdiHandles = 0;      // while the control shows the schema
    std::size_t peakBytes = 0;   // of the whole process
    std::size_t addedBytes = 0;  // peak less what the process used before
};

Measures Measure(int tables, int repetitions);

// Medians in milliseconds: of a pointer move with its repaint, and of the release with its repaint.
struct DragTimes {
    double move = 0;
    double release = 0;
};

// Drags of tables chosen as a user chooses them, in a diagram of order tables and their neighbours.
struct GroupDrags {
    int tables = 0;
    DragTimes one;
    std::optional<DragTimes> hundred;  // where there are enough tables
    DragTimes all;
};

// In a diagram of about so many tables.
GroupDrags MeasureGroupDrags(int tables);

// Medians in milliseconds of edits of one table, and of all, in the chained diagram, each from the
// input to the finished repaint.
struct ChainedEdits {
    int tables = 0;
    DragTimes one;         // a move of one table, and its release
    double allMoved = 0;   // a move of all tables
    double renamed = 0;    // a field renamed in the field dialog
    double deleted = 0;    // an association deleted, with the Delete key
    double grown = 0;      // the + key on the selected table
    double laidOut = 0;    // `tableview` 1, a layout of all
    double zoomedIn = 0;   // a step of the zoom tool
    double scrolled = 0;   // a line step of the horizontal scroll bar
    double nextFound = 0;  // F3, to the next of four tables that a search found
    double searched = 0;   // a search that finds one table, and centres it
};

ChainedEdits MeasureChainedEdits(int tables);

// The median of a pointer move with its repaint, of the Ctrl lasso over every table of the
// diagram of order tables, fitted into the window and then a step of the zoom tool smaller.
struct LassoMoves {
    int tables = 0;
    double move = 0;
};

LassoMoves MeasureLasso(int tables);

}  // namespace velk::bench
