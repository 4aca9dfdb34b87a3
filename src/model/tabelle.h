// A table of the schema, and its box in the diagram.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/assoziation.h"
#include "model/element.h"
#include "model/feld.h"
#include "model/geometry.h"
#include "model/index.h"
#include "model/mouse_target.h"
#include "model/table_type.h"
#include "model/tracked_list.h"
#include "model/trigger.h"
#include "model/uda.h"

namespace velk {

class erdmodell;

// A tie of labels goes by the names, one of names by the order numbers, and one of order numbers by
// the ids, so that the rows of the same fields stand in the same order however they came. Any other
// number leaves the fields in the order in which they came.
enum class FieldOrder : std::int16_t { ByOrderNumber = 0, ByName = 1, ByLabel = 2 };

struct TableStringAttributes {
    std::string label = kUnknown;
    std::string validationMessage = kUnknown;

    bool operator==(const TableStringAttributes&) const = default;
};

// A table's box in device pixels. The triangles are empty while the diagram shows names only.
struct TableBox {
    Rect rect;  // with the frame
    Size body;  // without it
    float headerHeight = 0;
    Triangle allFieldsButton;
    Triangle noFieldsButton;
    Triangle resizeChooser;
};

// Created by erdmodell::AddTable, and selected through the document, which keeps the selected
// tables on top.
class tabelle final : public SelectableElement {
public:
    using Fields = TrackedList<feld, ReportOrder::OldestFirst>;
    using Indexes = TrackedList<index>;
    using Ends = TrackedList<assoziation, ReportOrder::OldestFirst>;

    static constexpr SizeF kDefaultSize = {10, 3};

    // Heights that the next layout replaces by the height they ask for.
    static constexpr float kHeaderOnly = -1;
    static constexpr float kAllFields = -2;

    tabelle(ElementId id, erdmodell& document, std::string name, std::string dumpName);

    ElementId GetId() const { return id_; }
    erdmodell& GetDocument() const { return document_; }

    // The place in the drawing order, 0 at the bottom.
    std::size_t GetDepth() const { return depth_; }

    const std::string& GetName() const { return name_; }
    const std::string& GetDumpName() const { return dumpName_; }
    void SetName(std::string name);
    void SetDumpName(std::string dumpName);

    bool HasLink() const { return linkId > 0; }

    // Whether the next export would report anything that goes with this table.
    bool HasUnreportedChanges() const;

    // Frees the deleted fields, indexes and ends, once they have been reported.
    void ForgetDeleted();

    // Fields

    const Fields& GetFields() const { return fields_; }
    feld* FindField(ElementId id) const;
    feld* FindFieldByName(std::string_view name) const;  // capitals ignored

    feld& CreateField(ElementId id, std::string name, std::string dataType, int order,
                      std::string fieldLabel);

    // Takes the field out of the indexes and the selection too. A field that a pair uses stays,
    // and the result is false.
    bool RemoveField(feld& field);

    void SetFieldOrder(FieldOrder order);
    void SortFields();

    KeyLevel GetKeyLevel(const feld& field) const;
    bool IsFieldIndexed(const feld& field) const { return GetKeyLevel(field) != KeyLevel::None; }
    bool IsFieldReferenced(const feld& field) const;

    // The field's line in a dialog's list.
    std::string GetFieldListText(const feld& field) const;

    bool HasSelectedFields() const;
    void DeselectFields();

    // Fields that are indexed or referenced stay, and a message names them.
    void DeleteSelectedFields();

    // Indexes

    const Indexes& GetIndexes() const { return indexes_; }
    index* FindIndex(ElementId id) const;
    index& CreateIndex(ElementId id, std::string name);
    void RemoveIndex(index& removed, Notice notice = Notice::IfKnown);
    void SortIndexes();

    // Association ends

    const Ends& GetEnds() const { return ends_; }
    assoziation* FindAssociation(ElementId id) const;

    // An end without partner or slot, at the front of the list.
    assoziation& AddAssociation(ElementId id, ElementId partnerId);

    // Removes the end's partner from its table too.
    void RemoveAssociation(assoziation& end, Notice notice);

    // Spreads the ends over their sides: all of them, or only those without a slot.
    void DistributeAnchors(bool all);

    // The side on which an end leaves this box for its partner's, once both boxes are laid out.
    Side SideFacing(const tabelle& partner) const;

    // Geometry

    void SetLayoutDirty() { layoutDirty_ = true; }
    bool IsLayoutDirty() const { return layoutDirty_; }

    // Computes the box, raising the size to its minimum and to what the slots need.
    void CalcLayout();

    // Brings the box, when it is dirty, and the table's associations up to date.
    void UpdateGeometry(const LabelStyle& style);

    // Moves the lower right corner to a device point.
    void ResizeTo(Point corner);

    const TableBox& GetBox() const { return box_; }
    const Rect& GetRect() const { return box_.rect; }

    // How many fields, from the first on, have a row in the box.
    std::size_t CountShownRows() const;
    Rect GetRowRect(std::size_t row) const;
    bool OffersAllFields() const;
    bool OffersNoFields() const { return CountShownRows() > 0; }

    bool HitTest(Point point) const;
    MouseTarget GetMouseTarget(Point point) const;
    feld* FieldAt(Point point) const;
    assoziation* AssociationAt(Point point) const;

    Status status = Status::New;
    const TableType* type;
    std::string label = kUnknown;
    std::string description;
    std::string replication = kUnknown;
    bool hidden = false;
    bool frozen = false;
    int areaNumber = 0;
    TableTriggers triggers;  // in the order of kTableTriggerEvents
    Validation validation;
    TableStringAttributes stringAttributes;
    ElementId linkId = kNoId;
    std::string linkTableName;
    UdaList attributes;

    PointF position;
    PointF dragPosition;  // where a drag would have it without the grid
    SizeF size = kDefaultSize;
    bool onGrid = false;

private:
    friend class erdmodell;

    void RemoveEnd(assoziation& end, Notice notice);
    void Dismantle();
    // Moves an end from the live list to those that wait beside it, and back.
    void LeaveOut(assoziation& end);
    assoziation& TakeBack(const assoziation& end, std::size_t at);

    void AttachFacingPartner(assoziation& end) const;
    void PlaceAnchors();
    bool ShowsRows() const;

    TableBox box_;
    Ends ends_;
    // The ends whose associations leave the view, but for the collapsed one, which stands for all
    // of them (erdmodell::SettleCollapsedEnd). Nothing draws, finds or reports them; they wait for
    // their partners to come back.
    OwnedList<assoziation> leftOut_;
    Fields fields_;
    Indexes indexes_;
    ElementId id_;
    erdmodell& document_;
    std::string name_;
    std::string dumpName_;
    std::size_t depth_ = 0;
    FieldOrder fieldOrder_;
    bool layoutDirty_ = true;
};

}  // namespace velk
