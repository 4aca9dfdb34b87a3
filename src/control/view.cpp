// Which part of the diagram is seen, how large, and in what detail.
#include <cstddef>
#include <utility>
#include <vector>

#include "control/velk_ctrl.h"

namespace velk {
namespace {

constexpr double kZoomStep = 1.2;
constexpr int kSettlingSteps = 16;

}  // namespace

void CVelkCtrl::RecalcTableSizes(tabelle* table) {
    const LabelStyle style = {tools_, properties_.shortassonames};
    if (table) {
        table->UpdateGeometry(style);
    } else {
        document_.UpdateGeometry(style);
    }
}

void CVelkCtrl::RecalcTableSizes(std::span<tabelle* const> tables) {
    document_.UpdateGeometry(tables, {tools_, properties_.shortassonames});
}

void CVelkCtrl::LayOutAllTables() {
    document_.InvalidateLayouts();
    RecalcTableSizes();
}

void CVelkCtrl::UpdateExtent() {
    if (document_.ComputeExtent()) SettleOrigin();
}

// Lays nothing out that a move of all by the same pixels leaves as it was.
void CVelkCtrl::FollowOrigin() {
    document_.FollowOrigin({tools_, properties_.shortassonames});
}

// The extent in units stays as it is when the view moves, so the correction that it asks for is
// taken before the boxes follow, which they then do once.
void CVelkCtrl::SettleView() {
    MoveOrigin(document_.GetTables().empty() ? PointF{} : GetOriginCorrection());
    document_.ComputeExtent();
    SettleOrigin();
}

Size CVelkCtrl::GetClientSize() const {
    if (clientSize_) return *clientSize_;
    const SIZE size = GetControlSize();
    return {size.cx, size.cy};
}

bool CVelkCtrl::resize() {
    clientSize_.reset();
    InvalidateOCX();
    return true;
}

void CVelkCtrl::CreateTools() {
    tools_.CreateTools(document_.printScale, document_.GetZoom(), document_.logical);
}

void CVelkCtrl::SetZoom(int level) {
    document_.SetZoom(ClampZoom(level));
    CreateTools();
    MarkModified();
}

void CVelkCtrl::ApplyZoom(int level) {
    SetZoom(level);
    LayOutAllTables();
    document_.ComputeExtent();
    SettleOrigin();
    InvalidateOCX();
}

// The origin is kept within the scroll ranges of the extent, which is up to date, as a load keeps
// it. A move of the origin puts the boxes on other pixels, and with them the extent may move by
// part of a pixel and ask for another, smaller move. The origin is settled where the next load of
// it finds nothing to correct; the margin of the extent is a whole number of sevenths of a pixel,
// so that after the first move seven at most cross a pixel, and one more finds nothing to do.
void CVelkCtrl::SettleOrigin() {
    for (int step = 0; step < kSettlingSteps; ++step) {
        const PointF before = document_.origin;
        UpdateScrollBars();
        if (document_.origin == before) return;
        document_.ComputeExtent();
    }
}

void CVelkCtrl::ZoomAt(double factor, Point point, Centring centring) {
    const int level = StepZoom(document_.GetZoom().level, factor);
    if (centring == Centring::OnPoint) {
        document_.CenterOnPoint(point, GetClientSize());
    } else {
        const Point moved = document_.ToLogicalScaled(document_.ToDevice(point), level);
        const PointF drift = AsFloat(moved - point);
        document_.origin.x += drift.x / static_cast<float>(level);
        document_.origin.y += drift.y / static_cast<float>(level);
    }
    ApplyZoom(level);
}

void CVelkCtrl::ZoomInAt(Point point) {
    ZoomAt(kZoomStep, point, Centring::OnPoint);
}

void CVelkCtrl::ZoomOutAt(Point point) {
    ZoomAt(1 / kZoomStep, point, Centring::OnPoint);
}

bool CVelkCtrl::zoomview() {
    if (document_.GetTables().empty()) return true;
    document_.origin = {};
    ApplyZoom(ZoomToFit(GetClientSize(), document_.GetExtent()));
    return true;
}

bool CVelkCtrl::zoomERDsize() {
    ApplyZoom(document_.printScale);
    return true;
}

void CVelkCtrl::SetPrintScale(int scale) {
    document_.printScale = scale;
    // The background says whether the zoom is the print scale.
    CreateTools();
    LayOutAllTables();
    MarkModified();
    InvalidateOCX();
}

void CVelkCtrl::MovePageLine(PageHit line, Point point) {
    if (!printer_.GetPage()) return;
    const std::optional<int> scale =
        PrintScaleFor(GetScreenView(GetClientSize()), *printer_.GetPage(), line, point);
    if (scale && *scale != document_.printScale) SetPrintScale(*scale);
}

void CVelkCtrl::OnAssociationViewChanged() {
    document_.associationView = AssociationView{properties_.associationview};
    RecalcTableSizes();
    UpdateExtent();
    InvalidateOCX();
}

// Which labels fit only with short names depends on their length, and so do their places and
// how far the diagram reaches.
void CVelkCtrl::OnShortNamesChanged() {
    SetDirty();
    RecalcTableSizes();
    UpdateExtent();
    InvalidateOCX();
}

// The container stores the heights, so it hears of each that the view has changed, as of one
// that a load computes. It set the view itself: that is no modification. A view without rows
// computes every height from the slots alone, and neither a load nor an edit there tells the
// container of it: what the container holds is then unknown, and it hears of every height.
void CVelkCtrl::OnTableViewChanged() {
    const bool computed = document_.tableView.HidesFields();
    document_.tableView.SetCode(properties_.tableview);
    const float height =
        document_.tableView.ShowsFields() ? tabelle::kAllFields : tabelle::kHeaderOnly;
    std::vector<float> before;
    for (tabelle& table : document_.GetTables()) {
        before.push_back(std::exchange(table.size.height, height));
    }
    LayOutAllTables();
    for (std::size_t at = 0; tabelle & table : document_.GetTables()) {
        if (computed || table.size.height != before[at]) MarkChanged(table.status);
        ++at;
    }
    UpdateExtent();
    InvalidateOCX();
}

// The container stores each table's grid flag, so it hears of each flag that the change clears,
// as of each height that a change of the table view sets. It set the grid itself: no modification.
void CVelkCtrl::OnRasterChanged() {
    std::vector<tabelle*> cleared;
    if (!properties_.raster) {
        for (tabelle& table : document_.GetTables()) {
            if (!std::exchange(table.onGrid, false)) continue;
            MarkChanged(table.status);
            cleared.push_back(&table);
        }
    }
    if (!cleared.empty()) {
        RecalcTableSizes(cleared);
        UpdateExtent();
    }
    InvalidateOCX();
}

void CVelkCtrl::OnFieldorderChanged() {
    ApplyFieldOrder();
}

void CVelkCtrl::OnErdviewChanged() {
    document_.erdView = properties_.erdview;
    ApplyFieldOrder();
}

// In the view that shows labels, the alphabetical order is theirs.
FieldOrder CVelkCtrl::GetFieldOrder() const {
    const FieldOrder order{properties_.fieldorder};
    return order == FieldOrder::ByName && properties_.erdview == 1 ? FieldOrder::ByLabel : order;
}

// Both properties decide the order, whichever the container sets last, and the tables created from
// now on take the order that every table has.
void CVelkCtrl::ApplyFieldOrder() {
    document_.fieldOrder = GetFieldOrder();
    for (tabelle& table : document_.GetTables()) table.SetFieldOrder(document_.fieldOrder);
    InvalidateOCX();
}

}  // namespace velk
