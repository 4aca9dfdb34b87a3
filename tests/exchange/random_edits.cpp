/*
 * Makes random edits, deletions and layout calls on a document, with every choice drawn from the
 * dice that the caller passes in. An edit picks a table, adding one if there is none, and runs one
 * step on it; a deletion picks its candidates first and then carries out at most one removal. The
 * selection that some edits leave behind is what later deletions work on. Laying out changes the
 * zoom and the view, updates the geometry and then calls the functions that read it.
 */
#include "exchange/random_edits.h"

#include <algorithm>

namespace velk::test {
namespace {

class Editor {
public:
    Editor(erdmodell& document, Dice& dice) : document_(document), dice_(dice) {}

    void Edit() {
        using Step = void (Editor::*)(tabelle&);
        // Select stands here twice and so has two chances in nine, against one for each of the
        // others.
        static constexpr Step kSteps[] = {
            &Editor::EditTable, &Editor::AddField,       &Editor::EditField,
            &Editor::EditIndex, &Editor::AddAssociation, &Editor::EditAssociation,
            &Editor::Select,    &Editor::Select,         &Editor::EditStorage};
        tabelle* table = Pick(document_.GetTables());
        // After this line the document has at least one table, on which AddAssociation relies. Now
        // and then a table is added even if there are others.
        if (!table || dice_.OneIn(16)) table = &document_.AddTable(Text(), Text(), kNoId);
        (this->*dice_.Among(kSteps))(*table);
    }

    // The candidates are picked before anything is removed, and only one choice is carried out,
    // since a removal could leave the other pointers dangling. A choice whose candidate is null
    // does nothing. Removing a field has two numbers, 8 and 9, and so two chances in ten.
    void Delete() {
        tabelle* table = Pick(document_.GetTables());
        feld* field = table ? Pick(table->GetFields()) : nullptr;
        index* key = table ? Pick(table->GetIndexes()) : nullptr;
        const sequenz* sequence = Pick(document_.GetSequences());
        area* storage = Pick(document_.GetAreas());
        const areaextent* extent = storage ? Pick(storage->extents) : nullptr;
        const int choice = dice_.Below(10);
        if (choice == 0) document_.DeleteSelectedTables(TableRemoval::FromSchema);
        if (choice == 1) document_.DeleteSelectedTables(TableRemoval::FromDiagram);
        if (choice == 2) document_.DeleteSelectedFields();
        if (choice == 3) document_.DeleteSelectedAssociations();
        if (choice == 4 && key) table->RemoveIndex(*key);
        if (choice == 5 && sequence) document_.DeleteSequence(*sequence);
        if (choice == 6 && storage) document_.DeleteArea(*storage);
        if (choice == 7 && extent) storage->RemoveExtent(*extent);
        if (choice >= 8 && field) table->RemoveField(*field);
    }

private:
    // Gives null for an empty list, which callers must check, and never asks the dice for a number
    // below zero entries.
    template <typename T>
    T* Pick(const OwnedList<T>& list) {
        return list.empty() ? nullptr : &list[dice_.Below(list.size())];
    }

    std::string Text() { return dice_.Any<std::string>(); }

    void EditTrigger(Trigger& trigger) {
        trigger.file = Text();
        MarkChanged(trigger.status);
    }

    // The owner is set to the object through which the value was edited. The ends of an
    // association show the same values, so the id has to say which end it was.
    void EditAttribute(UdaList& attributes, ElementId owner) {
        if (attributes.empty()) return;
        UDA& attribute = attributes[dice_.Below(attributes.size())];
        attribute.owner = owner;
        attribute.value = Text();
        attribute.status = Status::Changed;
    }

    // One time in three a trigger is edited. Half of the remaining two thirds go to an attribute,
    // which leaves another third for the table itself.
    void EditTable(tabelle& table) {
        if (dice_.OneIn(3)) return EditTrigger(table.triggers[dice_.Below(table.triggers.size())]);
        if (dice_.OneIn(2)) return EditAttribute(table.attributes, table.GetId());
        table.SetName(Text());
        table.SetDumpName(Text());
        table.position.x = static_cast<float>(dice_.Below(100));
        // Any 16-bit number is allowed, so negative sizes occur as well.
        table.ResizeTo({dice_.Any<std::int16_t>(), dice_.Any<std::int16_t>()});
        table.SetFieldOrder(dice_.Any<FieldOrder>());
        // Assigning to a member such as position does not touch the status, so the change has to
        // be marked here.
        MarkChanged(table.status);
    }

    // Order numbers run from 0 to 4 only, so that fields often share one.
    void AddField(tabelle& table) {
        table.CreateField(document_.NewId(), "added", "integer", dice_.Below(5), Text());
    }

    void EditField(tabelle& table) {
        feld* field = Pick(table.GetFields());
        if (!field) return;
        if (dice_.OneIn(3)) return EditTrigger(field->trigger);
        if (dice_.OneIn(2)) return EditAttribute(field->attributes, field->GetId());
        field->name = Text();
        field->order = dice_.Below(5);
        MarkChanged(field->status);
        // The order was assigned directly, so the list has to be sorted again.
        table.SortFields();
    }

    // Switches one field in or out of an index. A table without fields is left alone before any
    // index is made, and taking out the last field leaves an index without entries.
    void EditIndex(tabelle& table) {
        feld* field = Pick(table.GetFields());
        if (!field) return;
        index* key = Pick(table.GetIndexes());
        // A new index is empty, so the field picked above always becomes its first entry.
        if (!key || dice_.OneIn(4)) {
            key = &table.CreateIndex(document_.NewId(), "added");
            key->areaNumber = table.areaNumber;
            key->active = dice_.OneIn(2);
        }
        if (key->fields.Contains(*field)) {
            key->fields.Remove(*field);
        } else {
            key->fields.Insert({field, dice_.Below(4)});
        }
    }

    // Gives exactly one pair, with a field three times in four and otherwise with a value, and
    // with a value in any case if the table has no field. Both ends of an association thus have
    // the same number of pairs.
    FieldPairs SomePairs(const tabelle& table) {
        feld* field = Pick(table.GetFields());
        if (field && !dice_.OneIn(4)) return {{field}};
        return {{Value(Text())}};
    }

    void AddAssociation(tabelle& table) {
        // The other table can be the same one, which makes a loop.
        tabelle& other = *Pick(document_.GetTables());
        AssociationDraft draft = {.parent = dice_.OneIn(2)};
        draft.ends[0].pairs = SomePairs(table);
        draft.ends[1].pairs = SomePairs(other);
        document_.CreateAssociation(table, other, draft);
    }

    void EditAssociation(tabelle& table) {
        assoziation* end = Pick(table.GetEnds());
        // Checked before GetPartner is used below, as an end may stand without its partner.
        if (!end || !end->HasOtherEnd()) return;
        EditAttribute(end->Attributes(), end->GetId());
        // Both ends get a name, pairs and a mark of their own, so the two names usually differ.
        for (assoziation* each : {end, end->GetPartner()}) {
            each->name = Text();
            each->pairs = SomePairs(each->GetTable());
            MarkChanged(each->status);
        }
    }

    // The last two tests overlap on purpose of the numbers: 4 to 7 switch the table, and 6 and 7
    // first add a field to the selection.
    void Select(tabelle& table) {
        feld* field = Pick(table.GetFields());
        assoziation* end = Pick(table.GetEnds());
        const int choice = dice_.Below(8);
        if (choice == 0) document_.Search(Text(), {true, true});
        if (choice == 1) document_.DeselectAssociations();
        if (choice == 2 && end) end->Select();
        if (choice == 3 && field) document_.GetFieldSelection().Remove(*field);
        if (choice >= 6 && field) document_.GetFieldSelection().Add(*field);
        if (choice >= 4) document_.ToggleTableSelection(table);
    }

    // The table is not used; the parameter is there because all steps share one signature.
    void EditStorage(tabelle&) {
        sequenz* sequence = Pick(document_.GetSequences());
        area* storage = Pick(document_.GetAreas());
        const int choice = dice_.Below(4);
        if (choice == 0) document_.AddSequence({.name = Text()});
        if (choice == 1) document_.AddArea({.name = Text()}).AddExtent();
        if (choice == 2 && storage) storage->AddExtent();
        if (choice == 3 && sequence) {
            sequence->initial = dice_.Any<std::int32_t>();
            MarkChanged(sequence->status);
        }
    }

    erdmodell& document_;
    Dice& dice_;
};

struct FixedPitch final : TextMeasurer {
    int Width(std::string_view text) const override { return 7 * static_cast<int>(text.size()); }
};

}  // namespace

void EditAtRandom(erdmodell& document, Dice& dice) {
    Editor(document, dice).Edit();
}

void DeleteAtRandom(erdmodell& document, Dice& dice) {
    Editor(document, dice).Delete();
}

// The results of the calls are dropped, so what counts is that they get through whatever state the
// edits have left. The layouts are invalidated and the geometry updated before anything reads
// rectangles.
void LayOutAtRandom(erdmodell& document, Dice& dice) {
    const auto shortNames = dice.Any<std::int16_t>();
    const Point point = {dice.Any<std::int16_t>(), dice.Any<std::int16_t>()};
    // The sum can go up to kSmallestZoom + kLargestZoom - 1, so SetZoom may also be given more
    // than the largest zoom.
    document.SetZoom(kSmallestZoom + dice.Below(kLargestZoom));
    document.tableView.SetCode(dice.Any<std::int16_t>());
    document.FindNext();
    document.CenterOnFoundTable({600, 400});
    document.InvalidateLayouts();
    document.UpdateGeometry({FixedPitch(), shortNames});
    document.ComputeExtent();
    document.HitTest(point);
    for (const tabelle& table : document.GetTables()) {
        // The point is added to the table's corner and may be negative, so it can fall inside the
        // table or on any side of it.
        table.GetMouseTarget(table.GetRect().TopLeft() + point);
        for (const assoziation& end : table.GetEnds()) {
            end.GetLabelLines(document.associationView, shortNames);
            end.GetInvalidRects(document.GetZoom());
        }
    }
}

}  // namespace velk::test
