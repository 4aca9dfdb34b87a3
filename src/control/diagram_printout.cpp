#include "control/diagram_printout.h"

#include <algorithm>
#include <utility>

#include "drawing/page_frame.h"

namespace velk {
namespace {

// Gives the document another zoom and origin until the end of the scope.
class [[nodiscard]] BorrowedView {
public:
    BorrowedView(erdmodell& document, Zoom zoom, PointF origin)
        : document_(document), zoom_(document.GetZoom()), origin_(document.origin) {
        Set(zoom, origin);
    }
    BorrowedView(const BorrowedView&) = delete;
    BorrowedView& operator=(const BorrowedView&) = delete;
    ~BorrowedView() { Set(zoom_, origin_); }

private:
    void Set(Zoom zoom, PointF origin) {
        document_.SetZoom(zoom.level);
        document_.origin = origin;
        document_.InvalidateLayouts();
    }

    erdmodell& document_;
    Zoom zoom_;
    PointF origin_;
};

}  // namespace

void DiagramPrintout::WithPageInView(Point place, const auto& work) {
    const auto [column, row] = AsFloat(place);
    const PointF origin = {
        -start_.x - column * page_.Body().width / zoom_.Factor(),
        (page_.HeaderBand() - row * page_.Body().height) / zoom_.Factor() - start_.y};
    {
        const BorrowedView view(document_, zoom_, origin);
        document_.UpdateGeometry({tools_, style_.shortNameLength});
        work();
    }
    document_.UpdateGeometry({screenTools_, style_.shortNameLength});
}

DiagramPrintout::DiagramPrintout(erdmodell& document, const zeichenmittel& screenTools,
                                 debugger& trace, const SceneStyle& style, const PageSize& page)
    : document_(document),
      screenTools_(screenTools),
      style_(style),
      page_(page),
      zoom_{std::max(Trunc(page.FromScreen(document.printScale)), kSmallestZoom)},
      tools_(trace) {
    tools_.CreateTools(document.printScale, zoom_, document.logical);
    WithPageInView({}, [&] { start_ = document_.GetNearestPosition(); });
    // The positions are rounded to whole pixels again where the pages begin, which may cost one.
    const float pixel = 1 / zoom_.Factor();
    if (start_.x < 0) start_.x -= pixel;
    if (start_.y < 0) start_.y -= pixel;
    WithPageInView({}, [&] { farthest_ = document_.GetFarthestPixel(); });
    const auto [right, bottom] = AsFloat(farthest_);
    count_ = CountPages(page_, {right, bottom - page_.HeaderBand()});
}

bool DiagramPrintout::Print(const PrintOrder& order) {
    const std::optional<PageRange> range = order.range ? order.range : AllPages();
    if (!range) return false;
    // The dialog counted the pages of the printer that was chosen before it opened, and the range
    // that the user asked for may lie beyond those of this one.
    const auto end = static_cast<int>(std::min(range->to, count_.Total()));
    const int first = std::max(static_cast<int>(range->from) - 1, 0);
    if (order.range && first >= end) return false;
    PrintJob job(order.dc.get(), document_.name);
    if (!job.IsOpen()) return false;

    for (int page = first; page < end; ++page) {
        if (!PrintPage(order.dc.get(), {page % count_.columns, page / count_.columns}))
            return false;
    }
    return job.Finish();
}

// A table at an absurd position would have the printer run through blank pages for hours.
std::optional<PageRange> DiagramPrintout::AllPages() const {
    const bool endless = std::max(farthest_.x, farthest_.y) >= kFarthest;
    if (endless || count_.Total() > Printer::kMostPages) return std::nullopt;
    return PageRange{1, count_.Total()};
}

bool DiagramPrintout::PrintPage(HDC dc, Point place) {
    if (StartPage(dc) <= 0) return false;
    WithPageInView(place, [&] {
        DrawDiagram({dc, Rect::At({}, page_.pixels), document_, tools_, style_});
    });
    DrawPageFrame(dc, page_, PageTitle(document_), place);
    return EndPage(dc) > 0;
}

}  // namespace velk
