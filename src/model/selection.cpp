// Selecting in the document, which keeps the selected tables on top, and deleting the selection.
#include <algorithm>
#include <unordered_set>
#include <utility>

#include "model/erdmodell.h"

namespace velk {
namespace {

assoziation* FirstDeletableEnd(const tabelle& table) {
    // Collapsed ends are passed over even when selected. Null when no end qualifies, which
    // HasSelectedAssociation reads as false.
    return table.GetEnds().FindFirst(
        [](const assoziation& end) { return end.IsSelected() && !end.IsCollapsed(); });
}

// Each once; the order does not matter to a layout.
std::vector<tabelle*> Unique(std::vector<tabelle*> tables) {
    // Sorted by address only to bring duplicates together, since std::unique drops neighbours
    // alone.
    std::ranges::sort(tables);
    tables.erase(std::unique(tables.begin(), tables.end()), tables.end());
    return tables;
}

}  // namespace

std::size_t erdmodell::CountUnselectedTables() const {
    // Relies on the selected tables forming the top of the stack and on depth_ being the index.
    // With 3 and 4 selected out of 0 to 4, the topmost unselected table is 2 and the count 3,
    // which is also the index of the first selected one.
    const tabelle* topmost = tables_.FindLast([](const tabelle& t) { return !t.IsSelected(); });
    return topmost ? topmost->depth_ + 1 : 0;
}

tabelle* erdmodell::FirstSelectedTable() const {
    // Without a selection the count equals the size and would index past the end.
    return HasSelectedTable() ? &tables_[CountUnselectedTables()] : nullptr;
}

std::vector<tabelle*> erdmodell::GetSelectedTables() const {
    std::vector<tabelle*> selected;
    // Goes down from the top and stops at the first unselected table, so the topmost comes first
    // in the result.
    for (std::size_t above = tables_.size(); above > 0 && tables_[above - 1].IsSelected();
         --above) {
        selected.push_back(&tables_[above - 1]);
    }
    return selected;
}

void erdmodell::BringToFront(tabelle& table) {
    const std::size_t from = table.depth_;
    tables_.Append(tables_.ExtractAt(from)).SetSelected(true);
    // Tables below the old place keep their depth; those from there on have moved.
    RenumberTables(from);
}

void erdmodell::BringToFront(std::span<tabelle* const> tables) {
    // Depths beyond the size put these tables on top in the order given, the last one topmost. Out
    // of five tables, 1 and 3 get 5 and 6, and the sort yields 0, 2, 4, 1, 3.
    std::size_t depth = tables_.size();
    for (tabelle* table : tables) {
        table->SetSelected(true);
        table->depth_ = depth++;
    }
    tables_.Sort([](const tabelle& a, const tabelle& b) { return a.depth_ < b.depth_; });
    // Makes each depth the index again, which the lookups by depth_ depend on.
    RenumberTables(0);
}

void erdmodell::LowerBelowSelection(tabelle& table) {
    if (table.IsSelected()) {
        // The table goes directly beneath those that stay selected, which keeps the selection in
        // one piece on top.
        const std::size_t below = CountUnselectedTables();
        InsertTable(below, tables_.ExtractAt(table.depth_)).SetSelected(false);
    }
    host_.InvalidateArea(table.GetRect().Inflated(zoom_.Margin()));
}

void erdmodell::ToggleTableSelection(tabelle& table) {
    if (table.IsSelected()) {
        LowerBelowSelection(table);
    } else {
        BringToFront(table);
    }
}

void erdmodell::DeselectTables() {
    // Works on a list made beforehand, as clearing flags breaks up the run that GetSelectedTables
    // walks.
    for (tabelle* table : GetSelectedTables()) table->SetSelected(false);
}

void erdmodell::DeselectAssociations() {
    for (const tabelle& table : tables_) {
        for (assoziation& end : table.GetEnds()) end.Deselect();
    }
}

bool erdmodell::HasSelectedAssociation() const {
    return std::ranges::any_of(tables_, FirstDeletableEnd);
}

std::vector<tabelle*> erdmodell::DeleteSelectedTables(TableRemoval removal) {
    const bool fromDiagram = removal == TableRemoval::FromDiagram;
    const std::size_t unselected = CountUnselectedTables();
    std::vector<std::unique_ptr<tabelle>> selected;
    while (tables_.size() > unselected) selected.push_back(tables_.ExtractAt(tables_.size() - 1));

    std::vector<std::unique_ptr<tabelle>> leaving;
    for (std::unique_ptr<tabelle>& table : selected) {
        table->SetSelected(false);
        // A table with unreported changes cannot leave the diagram. It goes back unselected and,
        // not being among those leaving, keeps its associations.
        if (fromDiagram && table->HasUnreportedChanges()) {
            InsertTable(tables_.size(), std::move(table));
        } else {
            leaving.push_back(std::move(table));
        }
    }
    // Has to be complete before the ends are examined: a partner whose table leaves as well needs
    // neither collapsing nor a new layout.
    std::unordered_set<const tabelle*> gone;
    for (const std::unique_ptr<tabelle>& table : leaving) gone.insert(table.get());
    std::vector<tabelle*> partners;
    std::vector<assoziation*> leftBehind;
    for (const std::unique_ptr<tabelle>& table : leaving) {
        for (const assoziation& end : table->GetEnds()) {
            if (end.HasOtherEnd() && !gone.contains(&end.GetPartner()->GetTable())) {
                partners.push_back(&end.GetPartner()->GetTable());
                leftBehind.push_back(end.GetPartner());
            }
        }
    }
    // Comes before the tables are retired, because collapsing an end still reaches its partner in
    // the leaving table.
    if (fromDiagram && IsViewActive()) {
        for (assoziation* end : leftBehind) CollapseLeftBehind(*end);
    }
    for (std::unique_ptr<tabelle>& table : leaving) {
        RetireTable(std::move(table), fromDiagram ? Status::Removed : Status::Deleted);
    }
    // A table linked to several leaving ones was noted once for each association.
    return Unique(std::move(partners));
}

// The container keeps a table that leaves the view, and its associations: the next load of the
// view collapses each end that stays with the others of its table whose partners lie outside.
// It reports nothing: the container holds the end as it was.
void erdmodell::CollapseLeftBehind(assoziation& end) {
    // The partner is released first, while the end still leads to it; then the end is paired with
    // itself.
    end.GetPartner()->Unpair();
    end.PairWith(end);
    SettleCollapsedEnd(end.GetTable());
}

std::vector<tabelle*> erdmodell::DeleteSelectedAssociations() {
    std::vector<tabelle*> tables;
    for (tabelle& table : tables_) {
        // Searches afresh after each removal, since that changes the list of ends. Both tables are
        // noted before, while the end can still be asked for its partner.
        while (assoziation* end = FirstDeletableEnd(table)) {
            tables.push_back(&table);
            if (end->HasOtherEnd()) tables.push_back(&end->GetPartner()->GetTable());
            table.RemoveAssociation(*end, Notice::IfKnown);
        }
    }
    return Unique(std::move(tables));
}

void erdmodell::DeleteSelectedFields() {
    // A snapshot, because LowerBelowSelection reorders the tables during the loop.
    for (tabelle* table : tables_.Snapshot()) {
        if (!table->IsSelected() || !table->HasSelectedFields()) continue;
        // A table with a link keeps its fields but is deselected and lowered all the same.
        if (!table->HasLink()) table->DeleteSelectedFields();
        LowerBelowSelection(*table);
    }
    fieldSelection_.Clear();
}

}  // namespace velk
