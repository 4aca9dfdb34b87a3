// The box of a table, the slots on its sides and what lies under a point. Every step is in single
// precision: the truncated results depend on it.
#include <algorithm>
#include <utility>
#include <vector>

#include "model/erdmodell.h"
#include "model/tabelle.h"

namespace velk {
namespace {

constexpr SizeF kSmallestSize = {5, 3};

// A length that is no number becomes the minimum too.
float AtLeast(float length, float minimum) {
    // NaN fails the test and so takes the minimum; std::max(length, minimum) would hand the NaN
    // back.
    return length >= minimum ? length : minimum;
}

// The least width and height, in size units, that hold the slots in use. Opposite sides share a
// dimension, so the higher slot of the two decides: slot 3 on top and slot 7 at the bottom ask for
// a width of 8. Without ends the result is 1 by 1.
SizeF RoomForSlots(const tabelle::Ends& ends) {
    int across = 0;
    int down = 0;
    for (const assoziation& end : ends) {
        if (IsTopOrBottom(end.side)) across = std::max(across, end.slot);
        if (IsLeftOrRight(end.side)) down = std::max(down, end.slot);
    }
    return {static_cast<float>(across + 1), static_cast<float>(down + 1)};
}

// A length given in pixels at 100 %, in size units.
float InUnits(float pixels, Zoom zoom) {
    // CalcLayout multiplies sizes by Scale(), so the division here cancels out and leaves the
    // pixels scaled by the zoom alone.
    return pixels * zoom.Factor() / (kNormalZoom * zoom.Scale());
}

float HeaderHeight(TableViewType view, Zoom zoom) {
    return zoom.Of(view.HasLabelLine() ? 2.F * kHeaderFontBase + 11 : kHeaderFontBase + 10.F);
}

// Returns size units. A view of names only ignores the wanted height. Otherwise the two special
// heights are resolved here, and since CalcLayout stores the result in size, they last for one
// layout only. Other negative heights end at the minimum of 3.
float BoxHeight(float wanted, std::size_t fields, TableViewType view, Zoom zoom) {
    if (view.HidesFields()) {
        return InUnits(view.HasLabelLine() ? 2 * kHeaderFontBase + 13 : kHeaderFontBase + 8, zoom);
    }
    // HeaderHeight gives device pixels, while the sums below are in size units.
    const float header = HeaderHeight(view, zoom) / zoom.Scale();
    if (wanted == tabelle::kHeaderOnly) {
        wanted = InUnits(9, zoom) + header;
    } else if (wanted == tabelle::kAllFields) {
        wanted = InUnits(static_cast<float>(fields) * kFieldFontBase, zoom) + 1 + header;
    }
    return AtLeast(wanted, kSmallestSize.height);
}

void PlaceButtons(TableBox& box, float top, float right, float bottom, Zoom zoom) {
    // The header without a label line is the measure here, so the triangles keep their size and
    // place when a label line makes the header taller.
    const float header = zoom.Factor() * ((kHeaderFontBase + 10.F) / kNormalZoom);
    const float step = header / 9;
    // Counts ninths of the header leftwards from the right edge and down from the top. With a
    // header of 27 pixels and the right edge at 100, inHeader(5, 5) lies at x 85, 15 below the
    // top.
    const auto inHeader = [&](float left, float down) {
        return Point{Trunc(right - left * step), Trunc(top + down * step)};
    };
    box.allFieldsButton = {{inHeader(5, 5), inHeader(1, 5), inHeader(3, 8)}};
    box.noFieldsButton = {{inHeader(3, 1), inHeader(5, 4), inHeader(1, 4)}};

    // The fixed 4 pixels keep the corner from shrinking to nothing at small zooms.
    const float leg = header / 2 + 4;
    const Point corner = {Trunc(right + 1), Trunc(bottom + 1)};
    box.resizeChooser = {
        {Point{corner.x, Trunc(bottom - leg)}, Point{Trunc(right - leg), corner.y}, corner}};
}

// From the top of the box to the given number of pixels, at 100 %, below the header.
int BelowHeader(const TableBox& box, std::size_t row, int pixels, Zoom zoom) {
    // The whole distance is scaled and then truncated, so rounding does not add up from row to
    // row. Row 0 with 5 pixels at 50 % gives 2.5, which becomes 2.
    const double atNormalZoom = static_cast<double>(row) * kFieldFontBase + pixels;
    const int offset = Trunc(atNormalZoom * zoom.level / kNormalZoom);
    return Trunc(static_cast<float>(offset) + box.headerHeight);
}

// Walking clockwise around the box, the ends keep their list order on every side.
void SpreadOverSide(const tabelle::Ends& ends, Side side, float length, bool all) {
    std::vector<assoziation*> waiting;
    int last = assoziation::kUnplaced;
    for (assoziation& end : ends) {
        if (end.side != side) continue;
        if (all || end.slot == assoziation::kUnplaced) {
            waiting.push_back(&end);
        } else {
            // Ends that keep their slots push the new ones beyond the highest of them; gaps
            // further down stay open.
            last = std::max(last, end.slot);
        }
    }
    if (side == Side::Bottom || side == Side::Left) std::ranges::reverse(waiting);
    // With slot 4 kept on a side of length 10 and two ends waiting, room is 6 and step 2, which
    // gives slots 6 and 8. On a full side the step is still 1, so that no two new ends share a
    // slot; the slots then run past the side, and the next CalcLayout widens the box through
    // RoomForSlots.
    const int room = Trunc(length - static_cast<float>(last));
    const int step = std::max(1, room / (static_cast<int>(waiting.size()) + 1));
    for (assoziation* end : waiting) end->slot = last += step;
}

}  // namespace

// Writes the raised size back, so a box that grew for its slots does not shrink when they become
// free. The slots are read here, and must be handed out before.
void tabelle::CalcLayout() {
    const Zoom zoom = document_.GetZoom();
    const TableViewType view = document_.tableView;
    const SizeF slots = RoomForSlots(ends_);
    size.width = AtLeast(size.width, std::max(slots.width, kSmallestSize.width));
    size.height = AtLeast(BoxHeight(size.height, fields_.size(), view, zoom), slots.height);

    const float left = (position.x + document_.origin.x) * zoom.Factor();
    const float top = (position.y + document_.origin.y) * zoom.Factor();
    const float width = size.width * zoom.Scale();
    const float height = size.height * zoom.Scale();
    // Position and body are truncated separately, so a box has the same pixel size wherever it
    // stands. The assignment also empties the triangles, which are filled again only if the view
    // shows fields.
    box_ = {.body = {Trunc(width), Trunc(height)}, .headerHeight = HeaderHeight(view, zoom)};
    box_.rect = Rect::At({Trunc(left), Trunc(top)}, box_.body).Inflated(zoom.ThickWidth());
    if (view.ShowsFields()) PlaceButtons(box_, top, left + width, top + height, zoom);
}

void tabelle::UpdateGeometry(const LabelStyle& style) {
    // The document takes a span of table pointers; this local gives it one to point at for the
    // length of the call.
    tabelle* const self = this;
    document_.UpdateGeometry({&self, 1}, style);
}

// The box is computed only when dirty, but the anchors every time, since a side or slot can change
// without the box doing so.
void tabelle::PlaceAnchors() {
    if (std::exchange(layoutDirty_, false)) CalcLayout();
    const AnchorFrame frame = {box_.rect, document_.GetZoom(), document_.origin, onGrid};
    for (assoziation& end : ends_) {
        PlaceAnchor(end.connector_, frame, end.side, end.slot, end.GetId());
    }
}

void tabelle::DistributeAnchors(bool all) {
    // Lengths come from size, not from the pixels of the box: one slot to a unit. A height still
    // waiting to be resolved, such as kAllFields, leaves no room, and the slots then simply follow
    // each other.
    for (const Side side : {Side::Top, Side::Right, Side::Bottom, Side::Left}) {
        SpreadOverSide(ends_, side, IsTopOrBottom(side) ? size.width : size.height, all);
    }
}

// A loop of a table to itself goes right, into the diagram: on the left of a table at the left
// edge, nobody could scroll to it.
Side tabelle::SideFacing(const tabelle& partner) const {
    return &partner == this ? Side::Right : ChooseSide(GetRect(), partner.GetRect());
}

// The end must have a partner already. It gets the lowest free slot on its side: with 0, 1 and 3
// taken, it gets 2.
void tabelle::AttachFacingPartner(assoziation& end) const {
    end.side = SideFacing(end.GetPartner()->GetTable());
    // Reads end.slot by reference, so the loop below tests each new number; the end itself must be
    // left out, or the loop would not stop.
    const auto taken = [&](const assoziation& other) {
        return &other != &end && other.side == end.side && other.slot == end.slot;
    };
    end.slot = 0;
    while (std::ranges::any_of(ends_, taken)) ++end.slot;
}

// Stores the size unchecked. A width that is negative or too small is raised by the next
// CalcLayout.
void tabelle::ResizeTo(Point corner) {
    const Point pixels = corner - box_.rect.TopLeft();
    const float scale = document_.GetZoom().Scale();
    // A corner dragged above the box must not happen to ask for kHeaderOnly or kAllFields.
    size = {static_cast<float>(pixels.x) / scale,
            static_cast<float>(std::max(pixels.y, 0)) / scale};
}

bool tabelle::ShowsRows() const {
    return document_.tableView.ShowsFields() && document_.GetZoom().ShowsText();
}

// Reads the box of the last layout. A row counts if its lower edge, with 2 pixels to spare at 100
// %, lies inside the body: rows begin 5 pixels below the header, and the test uses 7.
std::size_t tabelle::CountShownRows() const {
    if (!ShowsRows()) return 0;
    const Zoom zoom = document_.GetZoom();
    std::size_t rows = 0;
    while (rows < fields_.size() && BelowHeader(box_, rows + 1, 7, zoom) < box_.body.height) ++rows;
    return rows;
}

// As wide as the box with its frame: the highlight of a selected field covers the frame too.
Rect tabelle::GetRowRect(std::size_t row) const {
    const Zoom zoom = document_.GetZoom();
    const int top = box_.rect.top + BelowHeader(box_, row, 5, zoom);
    return {box_.rect.left, top, box_.rect.right, top + zoom.FieldFontHeight()};
}

bool tabelle::OffersAllFields() const {
    // CountShownRows is 0 for hidden rows too, so ShowsRows must be asked as well.
    return ShowsRows() && CountShownRows() < fields_.size();
}

bool tabelle::HitTest(Point point) const {
    // The second test extends the target by a pixel to the right and below.
    return box_.rect.Contains(point) || box_.rect.Contains(point - Point{1, 1});
}

MouseTarget tabelle::GetMouseTarget(Point point) const {
    using enum MouseTarget;
    // The box hides the lines beneath it, so associations count only outside it.
    if (!HitTest(point)) return AssociationAt(point) ? Association : Nowhere;
    // Comes before the fields, because the corner can overlap the last rows. A button with nothing
    // to offer falls through to what lies under it.
    if (box_.resizeChooser.Contains(point)) return TableBtResizeChooser;
    if (box_.allFieldsButton.Contains(point) && OffersAllFields()) return TableBtAllFields;
    if (box_.noFieldsButton.Contains(point) && OffersNoFields()) return TableBtNoFields;
    return FieldAt(point) ? TableFields : Table;
}

feld* tabelle::FieldAt(Point point) const {
    const std::size_t rows = CountShownRows();
    for (std::size_t row = 0; row < rows; ++row) {
        // Rows follow the order of the fields, so the row number is also the index.
        if (GetRowRect(row).Contains(point)) return &fields_[row];
    }
    return nullptr;
}

assoziation* tabelle::AssociationAt(Point point) const {
    return ends_.FindFirst([&](const assoziation& end) { return end.HitTest(point); });
}

}  // namespace velk
