// The diagram on the pages of a printer.
#pragma once

#include <windows.h>

#include <optional>

#include "control/printer.h"
#include "drawing/scene.h"
#include "drawing/zeichenmittel.h"
#include "model/erdmodell.h"
#include "model/page_grid.h"

namespace velk {

// The spooler may show windows and dispatch messages. So the document has the printer's zoom and
// origin only while a page is drawn, and the screen's whenever anybody else can look at it.
class DiagramPrintout {
public:
    DiagramPrintout(erdmodell& document, const zeichenmittel& screenTools, debugger& trace,
                    const SceneStyle& style, const PageSize& page);

    // All that the job would print, which the print dialog offers.
    PageCount Pages() const { return count_; }

    // Any failure aborts the job. A range that holds none of these pages sends no job, and fails.
    bool Print(const PrintOrder& order);

private:
    std::optional<PageRange> AllPages() const;
    bool PrintPage(HDC dc, Point place);
    void WithPageInView(Point place, const auto& work);

    erdmodell& document_;
    const zeichenmittel& screenTools_;
    SceneStyle style_;
    PageSize page_;
    Zoom zoom_;
    PointF start_;  // the diagram's point at the top left of the first page, at the printer's zoom
    zeichenmittel tools_;
    Point farthest_;  // with the first page in view
    PageCount count_;
};

}  // namespace velk
