/*
 * Edits one index at a time, as control values plus a working copy of its field list in fields_.
 * LoadIndex fills both from the table, ReadForm gathers them again, and HasEdits compares the
 * result with the stored state, so no separate flag for changes has to be kept. Leaving an index
 * by OK or through the navigation list goes through SaveEdits, which validates before it stores.
 * The lists stand for snapshots of pointers, so a row number is good only until its list is filled
 * again.
 */
#include "dialogs/dlgindizes.h"

#include <algorithm>
#include <utility>

#include "model/erdmodell.h"

namespace velk {
namespace {

// Clears the flag in its own copy of the context, before the base class receives it.
DialogContext ReadOnlyIfLinked(DialogContext context, const tabelle& table) {
    if (table.HasLink()) context.editable = false;
    return context;
}

// An element that is not in the rows, such as the null of a new index, gives no row, and the
// caller's list is then told to select nothing.
template <typename T>
std::optional<std::size_t> RowOf(const std::vector<T*>& rows, const T* element) {
    const auto found = std::ranges::find(rows, element);
    if (found == rows.end()) return std::nullopt;
    return found - rows.begin();
}

}  // namespace

dlgindizes::dlgindizes(DialogContext context, tabelle& table, index* shown)
    : DialogFrame(ReadOnlyIfLinked(std::move(context), table),
                  {IDD_INDEX, LanguageDialog::Index, "dlgindizes"}),
      table_(table),
      shown_(shown) {
    On(navigation_.SelectionChanged(), &dlgindizes::SwitchIndex);
    On(area_.SelectionChanged(), [this] { areaNumber_ = area_.SelectedArea(); });
    On(add_.Clicked(), &dlgindizes::OnAddField);
    On(remove_.Clicked(), &dlgindizes::OnRemoveField);
    On(moveUp_.Clicked(), &dlgindizes::OnMoveUp);
    On(moveDown_.Clicked(), &dlgindizes::OnMoveDown);
    On(indexFields_.SelectionChanged(), &dlgindizes::ShowDirection);
    On(word_.Clicked(), &dlgindizes::OnWordIndex);
    for (const Button& choice : direction_) On(choice.Clicked(), &dlgindizes::OnDirection);
    for (const Button& flag : {primary_, unique_, abbreviated_}) {
        // The handler keeps its own copy of the button, because the list that the loop runs over
        // is gone once the loop ends.
        On(flag.Clicked(), [this, flag] { OnExcludingFlag(flag); });
    }
}

void dlgindizes::OnInitDialog() {
    DialogFrame::OnInitDialog();
    area_.Fill();
    name_.SetLimit(table_.type->indexNameLimit);
    LoadIndex(shown_);
    // The remove button is left out, since EnableFieldButtons also ties it to a field list that is
    // not empty; primary_ and word_ are set by LoadIndex.
    DisableUnlessEditable({add_, moveUp_, moveDown_, active_, unique_, abbreviated_});
    name_.Focus();
}

void dlgindizes::OnOK() {
    // Without edits nothing is validated or stored. A failed check leaves the dialog open.
    if (!HasEdits() || SaveEdits()) End(IDOK);
}

// A click below the last line may be reported with no line selected; that too means a new index.
void dlgindizes::SwitchIndex() {
    const auto row = navigation_.Selection();
    const bool wantsNew = !row || navigation_.SelectedText() == NewIndexEntry();
    // With two indexes, rows 0 and 1 are theirs and row 2 is the entry for a new one, so the range
    // test leads to null for that row as well.
    index* const wanted =
        wantsNew || *row >= listedIndexes_.size() ? nullptr : listedIndexes_[*row];
    // Declining the question drops the edits and loads the wanted index; agreeing loads it only if
    // the edits pass the checks.
    const bool save = IsEditable() && HasEdits() && Confirm(Message::ConfirmSaveIndex);
    if (!save || SaveEdits()) LoadIndex(wanted);
}

void dlgindizes::FillNavigationList() {
    listedIndexes_ = table_.GetIndexes().Snapshot();
    navigation_.Clear();
    for (const index* key : listedIndexes_) navigation_.Add(key->name);
    navigation_.Add(NewIndexEntry());
    navigation_.Select(RowOf(listedIndexes_, shown_));
}

// The primary index loses its rank only to another one.
void dlgindizes::LoadIndex(index* key) {
    // Set first, because FillNavigationList at the end selects the row of shown_.
    shown_ = key;
    const IndexForm form = FormOfIndex(table_, key);
    name_.SetText(form.name);
    areaNumber_ = form.areaNumber;
    area_.SelectArea(*form.areaNumber);
    description_.SetValue(form.description);
    primary_.SetChecked(form.primary);
    active_.SetChecked(form.active);
    unique_.SetChecked(form.unique);
    word_.SetChecked(form.word);
    abbreviated_.SetChecked(form.abbreviated);
    // Ticking the word flag would clear the primary one, so a primary index has both locked.
    EnableAll({primary_, word_}, IsEditable() && !form.primary);

    fields_ = form.fields;
    FillTableFields();
    tableFields_.Select(0);
    FillIndexFields(0);
    EnableFieldButtons();
    FillNavigationList();
}

IndexForm dlgindizes::ReadForm() const {
    return {.name = name_.Text(),
            .areaNumber = areaNumber_,
            .description = description_.Value(),
            .primary = primary_.IsChecked(),
            .active = active_.IsChecked(),
            .unique = unique_.IsChecked(),
            .word = word_.IsChecked(),
            .abbreviated = abbreviated_.IsChecked(),
            .fields = fields_};
}

bool dlgindizes::HasEdits() const {
    // A new index is compared with the form that FormOfIndex gives for null, the same one
    // LoadIndex showed, so untouched defaults do not count as edits.
    return IsIndexModified(ReadForm(), FormOfIndex(table_, shown_));
}

bool dlgindizes::SaveEdits() {
    IndexForm form = ReadForm();
    if (!ValidateIndex(form)) return false;
    SaveIndex(std::move(form));
    return true;
}

bool dlgindizes::ValidateIndex(const IndexForm& form) const {
    const bool valid = CheckIndexName() && Passes(CheckIndex(form, table_, shown_));
    // The word check stands before valid so that it runs even if an earlier check has failed. The
    // two above stop at the first failure.
    return Passes(CheckWordIndex(form)) && valid;
}

bool dlgindizes::CheckIndexName() const {
    if (!name_.Text().empty()) return CheckName(name_);
    Warn(Message::IndexNameMissing);
    name_.Focus();
    return false;
}

void dlgindizes::SaveIndex(IndexForm form) {
    // shown_ takes the created index, so the next save changes that one instead of creating
    // another.
    if (!shown_) shown_ = &table_.CreateIndex(table_.GetDocument().NewId(), form.name);
    if (StoreIndex(std::move(form), table_, *shown_)) Warn(Message::PrimaryIndexReplaced);
    MarkModified();
}

void dlgindizes::OnAddField() {
    const auto row = tableFields_.Selection();
    if (!row) return;
    AppendField(fields_, *addableFields_[*row]);
    // Only the step from no entry to one changes what these buttons may do; OnRemoveField does the
    // same for the step back to none.
    if (fields_.entries.size() == 1) EnableFieldButtons();
    FillTableFields();
    tableFields_.SelectNearest(*row);
    FillIndexFields(fields_.entries.size() - 1);
}

void dlgindizes::OnRemoveField() {
    const auto row = indexFields_.Selection();
    if (!row) return;
    // Refers to the field itself and not to its entry, which Remove takes away; the field is
    // needed afterwards to find its row among the addable ones.
    const feld& field = *fields_.entries[*row].field;
    fields_.Remove(field);
    if (fields_.entries.empty()) EnableFieldButtons();
    FillTableFields();
    tableFields_.Select(RowOf(addableFields_, &field));
    FillIndexFields(*row);
}

void dlgindizes::OnMoveUp() {
    const auto row = indexFields_.Selection();
    if (row && *row > 0) MoveEntry(*row, *row - 1);
}

void dlgindizes::OnMoveDown() {
    const auto row = indexFields_.Selection();
    // With three entries, row 1 swaps with row 2, while row 2 has nothing below it and stays.
    if (row && *row + 1 < fields_.entries.size()) MoveEntry(*row, *row + 1);
}

void dlgindizes::MoveEntry(std::size_t from, std::size_t to) {
    SwapEntries(fields_.entries[from], fields_.entries[to]);
    // The selection follows to the new row, so repeated clicks carry on from there.
    FillIndexFields(to);
}

// Serves both radio buttons: whether the ascending one is checked decides. The list is refilled
// because each line shows its direction as a sign.
void dlgindizes::OnDirection() {
    const auto row = indexFields_.Selection();
    if (!row) return;
    SetDirection(fields_.entries[*row], direction_[kAscending].IsChecked());
    FillIndexFields(*row);
}

// A word index knows no direction, and cannot be primary, unique or abbreviated.
void dlgindizes::OnWordIndex() {
    EnableDirection(!word_.IsChecked());
    if (!word_.IsChecked()) return;
    for (const Button& flag : {primary_, unique_, abbreviated_}) flag.SetChecked(false);
    for (IndexEntry& entry : fields_.entries) SetDirection(entry, true);
    FillIndexFields(0);
}

// The counterpart of OnWordIndex: ticking one of the three flags ends the word index and frees the
// direction again. Clearing a flag changes nothing else.
void dlgindizes::OnExcludingFlag(const Button& flag) {
    if (!flag.IsChecked()) return;
    word_.SetChecked(false);
    EnableDirection(true);
}

void dlgindizes::FillTableFields() {
    // Must run after each addition to or removal from fields_, because OnAddField uses the row as
    // a position in this vector.
    addableFields_ = AddableFields(table_, fields_);
    tableFields_.Clear();
    for (const feld* field : addableFields_) tableFields_.Add(field->name);
}

void dlgindizes::FillIndexFields(std::size_t selectedRow) {
    indexFields_.Clear();
    for (const IndexEntry& entry : fields_.entries) {
        indexFields_.Add((entry.ascending ? "+  " : "-  ") + entry.field->name);
    }
    indexFields_.SelectNearest(selectedRow);
    // Called directly, because a Windows list box sends no notice of a selection made by code.
    ShowDirection();
}

void dlgindizes::ShowDirection() {
    if (const auto row = indexFields_.Selection()) {
        direction_.Select(fields_.entries[*row].ascending ? kAscending : kDescending);
    }
}

void dlgindizes::EnableFieldButtons() const {
    remove_.Enable(IsEditable() && !fields_.entries.empty());
    EnableDirection(true);
}

void dlgindizes::EnableDirection(bool enable) const {
    for (const Button& choice : direction_) {
        // A request to enable counts only in an editable dialog with at least one index field; a
        // request to disable takes effect regardless.
        choice.Enable(enable && IsEditable() && !fields_.entries.empty());
    }
}

}  // namespace velk
