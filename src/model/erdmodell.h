// The schema document: everything that one control shows.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/area.h"
#include "model/directory.h"
#include "model/geometry.h"
#include "model/label.h"
#include "model/selection_list.h"
#include "model/sequenz.h"
#include "model/tabelle.h"
#include "model/table_view_type.h"
#include "model/tracked_list.h"
#include "model/uda.h"
#include "model/zoom.h"

namespace velk {

class sprachen;

// What the document needs from its control. While a question or a notice is open the container may
// add to the document or reorder it; the host sees to it that nothing is freed.
class DocumentHost {
public:
    // None when the container refuses.
    virtual std::optional<ElementId> RequestNewID() = 0;
    virtual void InvalidateArea(const Rect& rect) = 0;
    virtual const sprachen& GetLanguage() const = 0;
    virtual void ShowNotice(const std::string& caption, const std::string& text) = 0;

protected:
    ~DocumentHost() = default;
};

// An association as the user defines it, with both of its ends.
struct AssociationDraft {
    struct End {
        std::string name = kUnknown;
        bool mandatory = true;
        int cardinality = assoziation::kOne;
        FieldPairs pairs;
    };

    std::array<End, 2> ends;
    std::size_t parent = 0;  // which of the two
    int deleteStatus = 0;
    int writeStatus = 0;
    bool changeParent = true;
    bool active = true;
    std::string description;
    UdaList attributes;
};

// In both, the end given is the draft's first, and must have another.
AssociationDraft DraftOf(const assoziation& end);
void ChangeAssociation(assoziation& end, AssociationDraft draft);

enum class TableRemoval { FromSchema, FromDiagram };

struct SearchScope {
    bool tables = true;
    bool fields = false;
};

// Looks for the words "Tab" and "Field" in the container's text; "None" overrules both.
SearchScope ParseSearchScope(std::string_view type);

struct SearchQuery {
    std::string pattern = "*";
    SearchScope scope;
};

// "*" stands for any run of characters; capitals are ignored.
bool MatchesPattern(std::string_view text, std::string_view pattern);

// It changes the model and the statuses only. Whether a change counts as a modification, and
// what is repainted, is up to the caller.
class erdmodell {
public:
    explicit erdmodell(DocumentHost& host) : host_(host) {}
    erdmodell(const erdmodell&) = delete;
    erdmodell& operator=(const erdmodell&) = delete;

    // Frees the schema. The settings, the extent and the id counter stay.
    void Clear();

    // The container's answer, else the next value of the counter.
    ElementId NewId();

    // Tables

    // In drawing order: the last lies on top, and no unselected table lies above a selected one.
    const TrackedList<tabelle>& GetTables() const { return tables_; }
    void ForgetDeletedTables() { tables_.ForgetDeleted(); }

    // As high in the drawing order as its selection allows. kNoId asks for a new id.
    tabelle& AddTable(std::string tableName, std::string dumpName, ElementId id,
                      bool selected = false);

    tabelle* FindTable(ElementId id) const { return directory_.tables.Find(id); }
    feld* FindField(ElementId id) const { return directory_.fields.Find(id); }
    assoziation* FindAssociation(ElementId id) const { return directory_.ends.Find(id); }

    // Both ignore capitals.
    bool HasTableName(std::string_view text) const { return directory_.names.Contains(text); }
    bool HasDumpName(std::string_view text) const { return directory_.dumpNames.Contains(text); }

    // Returns the first table's end.
    assoziation& CreateAssociation(tabelle& first, tabelle& second, AssociationDraft draft);

    // Selection

    bool HasSelectedTable() const { return !tables_.empty() && tables_.back().IsSelected(); }
    tabelle* FirstSelectedTable() const;
    std::vector<tabelle*> GetSelectedTables() const;  // the topmost first

    // Selects; of several, the last ends up on top.
    void BringToFront(tabelle& table);
    void BringToFront(std::span<tabelle* const> tables);

    // Deselects.
    void LowerBelowSelection(tabelle& table);
    void ToggleTableSelection(tabelle& table);
    void DeselectTables();
    void DeselectAssociations();

    // Collapsed ends do not count: they cannot be deleted.
    bool HasSelectedAssociation() const;

    SelectionList& GetFieldSelection() { return fieldSelection_; }
    const SelectionList& GetFieldSelection() const { return fieldSelection_; }

    // A table with unreported changes cannot leave the diagram; it is deselected and stays.
    // Both give the tables that stay and lost lines, each once, to be laid out again.
    std::vector<tabelle*> DeleteSelectedTables(TableRemoval removal);
    std::vector<tabelle*> DeleteSelectedAssociations();

    // Deselects the tables whose fields were selected, so that they survive. A linked table
    // keeps its fields.
    void DeleteSelectedFields();

    // Sequences, storage areas and attribute definitions

    // Both have the most recent first.
    const TrackedList<sequenz>& GetSequences() const { return sequences_; }
    const TrackedList<area>& GetAreas() const { return areas_; }
    void ForgetDeletedSequences() { sequences_.ForgetDeleted(); }
    void ForgetDeletedAreas() { areas_.ForgetDeleted(); }

    // kNoId asks for a new id.
    sequenz& AddSequence(sequenz sequence);
    area& AddArea(area storage);
    void DeleteSequence(const sequenz& sequence) { sequences_.Remove(sequence); }
    void DeleteArea(area& storage);

    area* FindAreaByName(std::string_view areaName) const;  // compares exactly
    area* FindAreaByNumber(int number) const;

    // The data area, where new tables go.
    int GetDefaultAreaNumber() const;

    // Only elements created afterwards take a new definition. An unknown level is ignored.
    void AddUdaDefinition(UDA definition);
    const UdaList& GetUdaDefinitions(UdaScope scope) const;

    // The values with which an association starts.
    UdaList NewAssociationAttributes() const;

    // The passes at the end of a load; those with a result tell whether they changed anything.

    void LinkAssociations(bool allSlots);
    // Whether the table may take a loaded end of that id: it has none, or has one only as an
    // association that leaves the view, which the container sends again with its partner. That
    // one then gives way.
    bool MakeRoomForLoadedEnd(tabelle& table, ElementId id);
    bool DropInvalidElements();
    void ComputeMaxId();
    bool EnsureDefaultAreas();
    bool AddDefaultExtents();
    bool MoveToDataArea();
    void NormalizePositions();
    // Moves the tables so that nothing that is laid out lies left of or above position 0, 0.
    void MoveIntoSight();

    // Search

    // Selects the tables that match, and tells whether there are any.
    bool Search(std::string_view pattern, SearchScope scope);
    void FindNext();
    ElementId GetFoundTable() const { return foundTable_; }

    // Geometry

    Zoom GetZoom() const { return zoom_; }
    void SetZoom(int level) { zoom_ = {level}; }

    void InvalidateLayouts();

    // tabelle::UpdateGeometry for every table, routing each association once.
    void UpdateGeometry(const LabelStyle& style);
    // The same for some of the tables: each of their lines, and the lines that it may be in the way
    // of or that were in its way, are laid out as a layout of all would lay them out.
    void UpdateGeometry(std::span<tabelle* const> tables, const LabelStyle& style);

    // The topmost table under the point, else the lowest one with an end under it.
    tabelle* HitTest(Point point) const;

    // Both move the origin alone; the caller brings the geometry up to date.
    void CenterOnFoundTable(Size client);
    void CenterOnPoint(Point point, Size client);
    // After a move of the origin, and of the tables that the user holds in place: every box,
    // line and label where a layout of all puts them, though most lines are only moved.
    void FollowOrigin(const LabelStyle& style);

    Point ToDevice(Point point) const;
    Point ToLogicalScaled(Point point, int scale) const;

    // The lower right corner of all that is drawn, in device pixels.
    Point GetFarthestPixel() const;

    // The upper left corner of all that is drawn (the boxes with their frames, the associations'
    // lines, end marks and labels, as they are laid out now), in position units, as far as it lies
    // left of or above position (0, 0): where nothing does, it is exactly (0, 0).
    PointF GetNearestPosition() const;

    // In position units; the result tells whether it changed.
    bool ComputeExtent();
    SizeF GetExtent() const { return extent_; }

    // The height, in position units, of a box with that many field rows.
    float ComputeRowMetric(int rows) const;

    // Settings

    // An empty name counts as a view too.
    bool IsViewActive() const { return !IsUnknown(viewName); }

    std::string name;
    std::string version;
    std::string viewName;
    std::string printOrientation;
    bool logical = true;
    PointF origin;  // a table at position p lies at the pixel (p + origin) * zoom
    int printScale = kNormalZoom;
    int gridSize = 0;
    TableViewType tableView;
    AssociationView associationView = AssociationView::FieldPairs;
    int secondAssociationView = 0;
    FieldOrder fieldOrder = FieldOrder::ByOrderNumber;  // of the tables created from now on
    int erdView = 0;                                    // other than 0, field rows show labels

    // The tab last chosen in each dialog.
    int tableDialogTab = 0;
    int fieldDialogTab = 0;
    int associationDialogTab = 0;

private:
    friend class tabelle;

    std::size_t CountUnselectedTables() const;
    tabelle& InsertTable(std::size_t depth, std::unique_ptr<tabelle> table);
    void RenumberTables(std::size_t from);
    void RetireTable(std::unique_ptr<tabelle> table, Status status);
    void PairEnds(tabelle& table);
    // What the table's collapsed end stands for, from the ends of the table whose associations
    // leave the view alone: the one of the highest id shows and counts them all, at its own side
    // and slot, as a load of the view would choose it; the others wait beside the list.
    void SettleCollapsedEnd(tabelle& table);
    void CollapseLeftBehind(assoziation& end);
    // An end that a collapsed end stands for: the collapsed end itself or one that waits beside it.
    assoziation* FindLeftOutEnd(ElementId id) const;
    // The same, in the table given or in any, made live again and without partner.
    assoziation* TakeBackLeftOutEnd(ElementId id, const tabelle* in);
    void FaceEndsWithoutSide();
    // After the lines of the tables are routed one by one: those that would share a line, or
    // whose labels would cover each other, are drawn apart, together with the lines of their
    // sides and any line whose place depends on theirs.
    class SharedLineLayout;
    void SeparateSharedLines(std::span<tabelle* const> tables, const LabelStyle& style);
    void TakeId(ElementId id);  // raises the counter to it, but never lowers it
    void CenterOn(PointF pixel, Size client);

    DocumentHost& host_;
    TrackedList<tabelle> tables_;
    TrackedList<sequenz> sequences_;
    TrackedList<area> areas_;
    std::array<UdaList, 3> udaDefinitions_;
    Directory directory_;
    SelectionList fieldSelection_;
    ElementId idCounter_ = 1;
    ElementId foundTable_ = kNoId;
    Zoom zoom_;
    SizeF extent_;
};

}  // namespace velk
