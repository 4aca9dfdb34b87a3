// One end of an association between two tables, with its side of the field pairs.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "model/connector.h"
#include "model/element.h"
#include "model/feld.h"
#include "model/label.h"
#include "model/uda.h"

namespace velk {

class tabelle;

// A field of the end's own table, or a constant.
using Operand = std::variant<feld*, Value>;

// One end's half of a pairing. The partner's half is the entry in the same place of its list.
template <>
struct GenericAttribList<IFieldValue> {
    Operand operand;
    int order = 0;
    std::string joinOperator = "=";
    Status status = Status::New;

    const IFieldValue& GetValue() const;
    const feld* GetField() const;  // none for a constant
};

using FieldPair = GenericAttribList<IFieldValue>;

// In ascending order number. A removed pair is never reported, so none is kept.
using FieldPairs = std::vector<FieldPair>;

// A load can leave the two ends with unequal numbers of pairs; a missing half is blank.
std::string ShownText(const FieldPairs& pairs, std::size_t row);

struct JoinOperator {
    std::string_view name;
    std::string_view counterpart;  // the same relation with its sides exchanged
};

inline constexpr JoinOperator kJoinOperators[] = {
    {"=", "="},
    {"<>", "<>"},
    {"<", ">"},
    {">", "<"},
    {"<=", ">="},
    {">=", "<="},
    {"Begins", "BeginningOf"},
    {"BeginningOf", "Begins"},
    {"Contains", "ContainedBy"},
    {"ContainedBy", "Contains"},
    {"Matches", "MatchedBy"},
    {"MatchedBy", "Matches"},
};

// Empty for an operator that is not in the table.
std::string_view GetCounterOperator(std::string_view joinOperator);

// Created by tabelle::AddAssociation. A loaded end has no partner until the load ends. In a view,
// an end that is its own partner is "collapsed": it stands for associations that leave the view.
class assoziation final : public SelectableElement {
public:
    static constexpr int kOne = 1;
    static constexpr int kMany = -1;
    static constexpr int kUnplaced = -1;

    assoziation(ElementId id, ElementId linkId, tabelle& table);

    ElementId GetId() const { return id_; }
    ElementId GetLinkId() const { return linkId_; }
    tabelle& GetTable() const { return table_; }

    assoziation* GetPartner() const { return partner_; }
    bool IsCollapsed() const { return partner_ == this; }
    bool HasOtherEnd() const { return partner_ && !IsCollapsed(); }
    // The end through which the association is taken once: the one of the lower id, which stays
    // from one load to the next, as the order of the tables, changed by a click, does not.
    bool IsFirstOfPair() const;

    // One list for both ends, once they are paired.
    UdaList& Attributes() const { return *attributes_; }

    // Goes before the pairs of equal order number.
    void InsertPair(FieldPair pair);
    bool HasFieldPairs() const { return !pairs.empty(); }
    bool UsesField(const feld& field) const;

    // Both act on the partner too. The end that Select is called for is the clicked one.
    void Select();
    void Deselect();
    bool IsClickedEnd() const { return clicked_; }

    // The geometry, as of the last tabelle::UpdateGeometry.
    const Connector& GetConnector() const { return connector_; }
    const Label& GetLabel() const { return label_; }
    bool HitTest(Point point) const;
    bool IntersectsRect(const Rect& rect) const;
    std::array<Rect, 4> GetRects() const;
    std::array<Rect, 4> GetInvalidRects(Zoom zoom) const;
    // The line from this end's table to the other's, as axis-parallel segments. The end must have
    // another.
    std::array<Rect, 5> GetSegments() const;

    // The same lines from either end; none while the end has no other.
    std::vector<std::string> GetLabelLines(AssociationView view, int shortNameLength) const;

    Status status = Status::New;
    std::string name = kUnknown;
    std::string foreignKey = kUnknown;
    std::string description;
    bool mandatory = false;
    int cardinality = kOne;
    bool parent = false;
    bool changeParent = true;
    bool active = true;
    int deleteStatus = 0;  // the container's referential rules
    int writeStatus = 0;
    FieldPairs pairs;

    Side side = Side::Left;
    int slot = kUnplaced;  // in size units from the side's left or top corner
    int collapsedCount = 0;

private:
    friend class erdmodell;
    friend class tabelle;

    void PairWith(assoziation& partner);
    void Unpair();

    // Bends and labels the whole association. Both ends' anchors must be in place.
    void Route(const LabelStyle& style);
    void RouteCollapsed(const LabelStyle& style);
    void LayoutLabel(const LabelStyle& style);

    Connector connector_;
    Label label_;
    Label home_;  // the label among the lines between its sides, before it slid off others
    ElementId id_;
    ElementId linkId_;
    tabelle& table_;
    assoziation* partner_ = nullptr;
    std::shared_ptr<UdaList> attributes_ = std::make_shared<UdaList>();
    bool clicked_ = false;
    bool drawsLabel_ = false;  // the label names this end first
};

}  // namespace velk
