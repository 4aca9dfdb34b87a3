/*
 * Joins two association ends into a pair, keeps their selection and attributes in step, and
 * computes the lines and label drawn between them. Route serves both ends at once: from the stub
 * ends already in the connectors it derives the bends, then the hit rectangles, then a label box
 * that both ends receive. Hit tests, rectangles and label lines only read those results, so they
 * are out of date after a move until Route runs again. IsFirstOfPair and GetSegments use the
 * partner without a test and need a paired end.
 */
#include "model/assoziation.h"

#include <algorithm>
#include <tuple>

#include "model/erdmodell.h"
#include "model/tabelle.h"

namespace velk {
namespace {

// Cuts only where it saves room, as the period takes a place itself. With length 3, "Cust" stays
// whole and "Custo" becomes "Cus.". A length of 0 or less means no shortening.
std::string Shortened(std::string text, int length) {
    const auto kept = static_cast<std::size_t>(length);
    if (length > 0 && text.size() > kept + 1) text.replace(kept, std::string::npos, ".");
    return text;
}

std::string Joined(std::string first, std::string second, int shortNameLength = 0) {
    return Shortened(std::move(first), shortNameLength) + " - " +
           Shortened(std::move(second), shortNameLength);
}

std::string PlainText(const FieldPairs& pairs, std::size_t row) {
    return row < pairs.size() ? pairs[row].GetValue().name : std::string();
}

// The ends may hold different numbers of pairs. The longer list sets the rows, and the shorter one
// yields empty texts for the rest.
std::size_t CountPairings(const assoziation& one, const assoziation& other) {
    return std::max(one.pairs.size(), other.pairs.size());
}

LabelText MeasureLabel(const assoziation& one, const assoziation& other, AssociationView view,
                       const LabelStyle& style) {
    const auto widthOfNames = [&](int length) {
        return style.measurer.Width(Joined(ShowUnknown(one.name), ShowUnknown(other.name), length));
    };
    LabelText text;
    const std::size_t rows =
        view == AssociationView::FieldPairs ? CountPairings(one, other) : std::size_t{1};
    // Even the field pairs are shortened to the names of the ends; without pairs there is nothing
    // to shorten.
    if (style.shortNameLength > 0 && rows > 0) {
        text.shortWidth = widthOfNames(style.shortNameLength);
    }
    if (view != AssociationView::FieldPairs) {
        // Names always fit on one line, so the line count keeps its default.
        text.fullWidth = widthOfNames(0);
        return text;
    }
    text.lines = static_cast<int>(rows);
    for (std::size_t row = 0; row < rows; ++row) {
        const std::string line = Joined(PlainText(one.pairs, row), PlainText(other.pairs, row));
        // The widest row decides. Without pairs the loop does not run, and the label has 0 lines.
        text.fullWidth = std::max(text.fullWidth, style.measurer.Width(line));
    }
    return text;
}

std::vector<std::string> PairingLines(const assoziation& first, const assoziation& second,
                                      int shortNameLength) {
    std::vector<std::string> lines;
    for (std::size_t row = 0; row < CountPairings(first, second); ++row) {
        const std::string a = ShownText(first.pairs, row);
        const std::string b = ShownText(second.pairs, row);
        // The operator belongs to the first end's pair, so rows beyond its last pair get the dash;
        // indexing there would read out of range. With one pair against two, the second row reads
        // " - Region". Shortened texts get the dash as well.
        if (shortNameLength > 0 || row >= first.pairs.size()) {
            lines.push_back(Joined(a, b, shortNameLength));
        } else {
            lines.push_back(a);
            lines.back().append(" ").append(first.pairs[row].joinOperator).append(" ").append(b);
        }
    }
    return lines;
}

std::vector<std::string> NameLines(const assoziation& first, const assoziation& second,
                                   int shortNameLength) {
    const std::string a = IsUnknown(first.name) ? "" : first.name;
    const std::string b = IsUnknown(second.name) ? "" : second.name;
    // Without this a label of two unknown names would show a bare dash. One known name is enough
    // for a line, such as "orders - ".
    if (a.empty() && b.empty()) return {};
    return {Joined(a, b, shortNameLength)};
}

LabelEnd AsLabelEnd(const assoziation& end) {
    const Connector& connector = end.GetConnector();
    return {end.side, connector.stubEnd, connector.bend, end.GetTable().GetRect()};
}

}  // namespace

const IFieldValue& FieldPair::GetValue() const {
    if (const feld* field = GetField()) return *field;
    // A null field pointer counts as no field, and std::get then throws, so a pair must hold
    // either a real field or a Value. The reference returned for a Value points into this pair and
    // ends with it.
    return std::get<Value>(operand);
}

const feld* FieldPair::GetField() const {
    const auto* field = std::get_if<feld*>(&operand);
    return field ? *field : nullptr;
}

std::string ShownText(const FieldPairs& pairs, std::size_t row) {
    return row < pairs.size() ? pairs[row].GetValue().GetText() : std::string();
}

// Looks for an exact match; an operator that is not in kJoinOperators gives an empty text.
std::string_view GetCounterOperator(std::string_view joinOperator) {
    const auto* found = std::ranges::find(kJoinOperators, joinOperator, &JoinOperator::name);
    return found == std::end(kJoinOperators) ? std::string_view() : found->counterpart;
}

assoziation::assoziation(ElementId id, ElementId linkId, tabelle& table)
    : id_(id), linkId_(linkId), table_(table) {}

void assoziation::InsertPair(FieldPair pair) {
    // Relies on pairs being sorted already and keeps them so. A new pair goes before those of
    // equal order: adding 2 to 1, 2, 3 puts it at index 1.
    const auto at = std::ranges::lower_bound(pairs, pair.order, {}, &FieldPair::order);
    pairs.insert(at, std::move(pair));
}

bool assoziation::UsesField(const feld& field) const {
    // Compares addresses, not names. A pair with a literal value gives null, which matches no
    // field.
    return std::ranges::find(pairs, &field, &FieldPair::GetField) != pairs.end();
}

void assoziation::Select() {
    // Clears clicked_ at both ends first, so that afterwards only the end selected here carries
    // it, although both are selected.
    Deselect();
    SetSelected(true);
    if (partner_) partner_->SetSelected(true);
    clicked_ = true;
}

void assoziation::Deselect() {
    for (assoziation* end : {this, partner_}) {
        if (!end) continue;
        end->SetSelected(false);
        end->clicked_ = false;
    }
}

void assoziation::PairWith(assoziation& partner) {
    partner_ = &partner;
    partner.partner_ = this;
    // A collapsed end keeps its own attributes and selection; the link to the partner is set all
    // the same.
    if (IsCollapsed()) return;

    // If this end has no attributes, it takes over the partner's list, and the merge below then
    // has only an empty one to add.
    if (attributes_->empty()) attributes_.swap(partner.attributes_);
    attributes_->Merge(partner.Attributes());
    // From here on both ends refer to one list, so a change through either is seen by both.
    partner.attributes_ = attributes_;
    // An association is selected as a whole. If just one end was, neither remains so.
    if (IsSelected() != partner.IsSelected()) Deselect();
}

void assoziation::Unpair() {
    // Must come before the links are cut, because Deselect reaches the other end through partner_.
    Deselect();
    if (partner_) partner_->partner_ = nullptr;
    partner_ = nullptr;
}

// The label box is left out here, whereas IntersectsRect includes it.
bool assoziation::HitTest(Point point) const {
    return connector_.symbolRect.Contains(point) || connector_.stubRect.Contains(point) ||
           connector_.middleRect.Contains(point);
}

bool assoziation::IntersectsRect(const Rect& rect) const {
    return std::ranges::any_of(GetRects(), [&](const Rect& own) { return own.Overlaps(rect); });
}

// Lets a caller that visits both ends handle the association once. The lower id wins, 7 before 9;
// with equal ids the lower table id decides.
bool assoziation::IsFirstOfPair() const {
    if (id_ != partner_->id_) return id_ < partner_->id_;
    const tabelle& other = partner_->table_;
    if (&table_ != &other) return table_.GetId() < other.GetId();
    const auto isEither = [&](const assoziation& any) { return &any == this || &any == partner_; };
    // Both ends sit in the same table under the same id, so their order in its list is the last
    // thing that tells them apart.
    return table_.GetEnds().FindFirst(isEither) == this;
}

std::array<Rect, 4> assoziation::GetRects() const {
    return {connector_.symbolRect, connector_.stubRect, connector_.middleRect, label_.box};
}

std::array<Rect, 4> assoziation::GetInvalidRects(Zoom zoom) const {
    std::array<Rect, 4> rects = GetRects();
    // The margin grows with the zoom: level 100 inflates each rectangle by 20.
    for (Rect& rect : rects) rect = rect.Inflated(zoom.level / 5);
    return rects;
}

std::array<Rect, 5> assoziation::GetSegments() const {
    const Connector& other = partner_->connector_;
    // Runs from this end's table to the partner's, which is why the partner's points come in
    // reverse. Six points make five segments.
    const Point path[] = {connector_.attach, connector_.stubEnd, connector_.bend,
                          other.bend,        other.stubEnd,      other.attach};
    std::array<Rect, 5> segments;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        segments[i] = Rect::Spanning(path[i], path[i + 1]);
    }
    return segments;
}

std::vector<std::string> assoziation::GetLabelLines(AssociationView view,
                                                    int shortNameLength) const {
    if (!HasOtherEnd()) return {};
    // The end that draws the label comes first, so both ends return the same text whichever is
    // asked.
    const assoziation& first = drawsLabel_ ? *this : *partner_;
    const assoziation& second = drawsLabel_ ? *partner_ : *this;
    // The layout has chosen between full and short names; the caller's length counts only if it
    // chose short ones.
    const int length = label_.shortNames ? shortNameLength : 0;
    switch (view) {
        case AssociationView::FieldPairs: return PairingLines(first, second, length);
        case AssociationView::Names: return NameLines(first, second, length);
    }
    return {};
}

void assoziation::Route(const LabelStyle& style) {
    if (!partner_) return;
    if (IsCollapsed()) return RouteCollapsed(style);

    Connector& own = connector_;
    Connector& other = partner_->connector_;
    // Each bend depends on both sides and both stub ends, so one invalid side leaves both bends as
    // they were.
    if (IsValid(side) && IsValid(partner_->side)) {
        own.bend = ComputeBendPoint(side, own.stubEnd, partner_->side, other.stubEnd);
        other.bend = ComputeBendPoint(partner_->side, other.stubEnd, side, own.stubEnd);
    }
    const Zoom zoom = table_.GetDocument().GetZoom();
    // Each end needs the other's bend, so both bends must be finished before either call.
    ComputeHitRects(own, other.bend, zoom);
    ComputeHitRects(other, own.bend, zoom);
    LayoutLabel(style);
}

void assoziation::RouteCollapsed(const LabelStyle& style) {
    const Zoom zoom = table_.GetDocument().GetZoom();
    // The bend lies beyond the stub by outward times the level: from (50, 80) with outward (1, 0)
    // at level 100 it is (150, 80).
    connector_.bend = connector_.stubEnd + connector_.outward * zoom.level;
    // No line leads to the partner, so the end's own stub end stands in for the partner's bend.
    ComputeHitRects(connector_, connector_.stubEnd, zoom);
    const int width = style.measurer.Width(std::to_string(collapsedCount));
    label_ = PlaceCountBox(connector_.bend, width, zoom);
}

void assoziation::LayoutLabel(const LabelStyle& style) {
    const erdmodell& document = table_.GetDocument();
    const LabelText text = MeasureLabel(*this, *partner_, document.associationView, style);
    label_ = PlaceLabelBox(AsLabelEnd(*this), AsLabelEnd(*partner_), text, document.GetZoom());
    home_ = partner_->label_ = partner_->home_ = label_;

    const Rect& own = table_.GetRect();
    const Rect& other = partner_->table_.GetRect();
    // The table further left draws the label, and the upper one if both start at the same left
    // edge. With equal corners, as when both ends are in one table, the comparison is false and
    // the partner draws it, so exactly one end does.
    drawsLabel_ = std::tie(own.left, own.top) < std::tie(other.left, other.top);
    partner_->drawsLabel_ = !drawsLabel_;
}

}  // namespace velk
