/*
 * Connects the controls of a table's properties with form_ and opens the dialogs for its parts.
 * The chosen type, the logical view, the link and the right to edit decide which controls are
 * shown and enabled; UpdateControls applies this and runs again after a new type or a click on the
 * link box. The field and index lists stand for snapshots of pointers, so an edit or a deletion
 * refills the list concerned. For triggers, validation and string attributes, a copy taken
 * beforehand tells whether anything changed.
 */
#include "dialogs/dlgtabprop.h"

#include <cstddef>
#include <utility>

#include "dialogs/dlgfelder.h"
#include "dialogs/dlgindizes.h"
#include "dialogs/dlgtrigger.h"
#include "dialogs/dlgvalidate.h"
#include "dialogs/string_attribute_dialogs.h"
#include "model/erdmodell.h"

namespace velk {
namespace {

constexpr std::size_t kNameLimit = 32;
constexpr std::size_t kLabelLimit = 30;
constexpr std::size_t kReplicationLimit = 50;

AttributeTab::Layout TabLayout() {
    return {.scope = UdaScope::File,
            .rememberedTab = &erdmodell::tableDialogTab,
            .tabs = IDC_TABLE_TABS,
            .pagesBefore = {{.title = 13, .controls = {IDC_TABLE_DESCRIPTION}}},
            .title = 31,
            .nameLabel = IDC_TABLE_ATTRIBUTE_NAME,
            .hintLabel = IDC_TABLE_ATTRIBUTE_HINT};
}

}  // namespace

dlgtabprop::dlgtabprop(DialogContext context, tabelle& table, TableForm& form)
    : DialogFrame(std::move(context), {IDD_TABLE, LanguageDialog::Table, "dlgtabprop"}),
      table_(table),
      form_(form),
      tabs_(this, table.GetDocument(), TabLayout()) {
    // Both edits share the two handlers, so typing in either one counts when the dump name is
    // worked out.
    for (const Edit& edit : {name_, dumpName_}) {
        On(edit.Changed(), &dlgtabprop::OnNameEdited);
        On(edit.LostFocus(), &dlgtabprop::OnKillfocusName);
    }
    On(type_.SelectionChanged(), &dlgtabprop::OnSelchangeTableType);
    On(area_.SelectionChanged(), &dlgtabprop::OnSelchangeArea);
    On(link_.Clicked(), &dlgtabprop::OnLinkedTable);
    On(createField_.Clicked(), &dlgtabprop::OnCreateField);
    On(fieldProperties_.Clicked(), &dlgtabprop::OnFieldProperties);
    On(fields_.DoubleClicked(), &dlgtabprop::OnFieldProperties);
    On(deleteField_.Clicked(), &dlgtabprop::OnDeleteField);
    On(createIndex_.Clicked(), &dlgtabprop::OnCreateIndex);
    On(indexProperties_.Clicked(), &dlgtabprop::OnIndexProperties);
    On(indexes_.DoubleClicked(), &dlgtabprop::OnIndexProperties);
    On(deleteIndex_.Clicked(), &dlgtabprop::OnDeleteIndex);
    On(triggers_.Clicked(), &dlgtabprop::OnTriggers);
    On(validation_.Clicked(), &dlgtabprop::OnValidation);
    On(stringAttrs_.Clicked(), &dlgtabprop::OnStringAttrs);
}

void dlgtabprop::OnInitDialog() {
    DialogFrame::OnInitDialog();
    ExchangeValues();
    link_.SetChecked(table_.linkId != kNoId);
    if (linked_) linkName_.SetText(table_.linkTableName);
    area_.Fill();
    area_.SelectArea(table_.areaNumber);
    FillTypeList();
    // Has to follow FillTypeList, because the UpdateControls call in there sets the state of this
    // box too.
    frozen_.Enable(false);  // until the type is chosen anew
    FillFieldList();
    fields_.Select(0);
    FillIndexList();
    indexes_.Select(0);
    tabs_.Open();
    tabs_.Load(form_.attributes);
}

void dlgtabprop::OnOK() {
    const bool accepted = CheckName(name_);
    // table_ still has the old type while form_ has the chosen one, so together they show the
    // change. It is only reported; of the two checks here, the name alone can keep the dialog
    // open.
    const bool becomesTable =
        table_.type->number == TableKind::TempTable && form_.type->number == TableKind::Table;
    if (becomesTable && table_.linkId == 0) Tell(Message::TempTableBecomesTable, BoxStyle::Error);
    if (!accepted) return;
    // ExchangeValues does not cover the attributes, so they are fetched here, once the name has
    // been accepted.
    form_.attributes = tabs_.Values();
    DialogFrame::OnOK();
}

void dlgtabprop::ExchangeValues() {
    Exchange(name_, form_.name, kNameLimit);
    Exchange(replication_, form_.replication, kReplicationLimit);
    Exchange(label_, form_.label, kLabelLimit);
    Exchange(description_, form_.description);
    Exchange(dumpName_, form_.dumpName, kNameLimit);
    Exchange(hidden_, form_.hidden);
    Exchange(frozen_, form_.frozen);
    nameEdited_ = false;  // An edit reports the text that it is given as a change too.
}

// A known type that is not offered selects nothing, and stays until the user picks another.
void dlgtabprop::FillTypeList() {
    listedTypes_ = OfferedTableTypes(logicalView_, linked_);
    for (const TableType* type : listedTypes_) type_.Add(ShownName(*type));
    // An unknown type is replaced in the form by the first one offered, which requires that the
    // list of offered types is not empty.
    if (form_.type->number == TableKind::Unknown) form_.type = listedTypes_.front();
    Preselect(type_, ShownName(*form_.type));
    UpdateControls();
}

void dlgtabprop::UpdateControls() const {
    // The type comes from the form and not from the list, where a stored type may be missing. The
    // two properties buttons are not set here, unlike those that create and delete.
    const TableControls controls =
        ControlsFor({form_.type->number, logicalView_, linked_, IsEditable()});
    EnableAll({area_, dumpName_, label_, replication_, hidden_, frozen_, triggers_, validation_,
               stringAttrs_},
              controls.propertiesEnabled);
    EnableAll({createField_, deleteField_, createIndex_, deleteIndex_}, controls.partsEnabled);
    ShowAll(
        {areaLabel_, area_, dumpNameLabel_, dumpName_, triggers_, stringAttrs_, hidden_, frozen_},
        controls.storageShown);
    linkLabel_.Show(linked_);
    link_.Show(controls.linkBoxShown);
}

void dlgtabprop::OnSelchangeTableType() {
    // Without a selected row the form keeps its type.
    if (const auto row = type_.Selection()) form_.type = listedTypes_[*row];
    UpdateControls();
}

// What the link disables stays disabled: it is dropped only once the dialog has ended with OK.
void dlgtabprop::OnLinkedTable() {
    // The exchange returns the old flag while setting it, so the warning appears on the first
    // click only.
    if (!std::exchange(linkWarningShown_, true)) WarnOfLink(Message::TableLinkWarning);
    // Follows each click, so ticking the box again takes the removal back.
    form_.linkRemoved = !link_.IsChecked();
    UpdateControls();
}

void dlgtabprop::OnKillfocusName() {
    const std::string typed = dumpName_.Text();
    const std::string followed = FollowedDumpName(name_.Text(), typed, nameEdited_);
    // Writes only a text that differs, because setting it is itself reported as a change and would
    // set nameEdited_. A disabled dump name is left as it is.
    if (dumpName_.IsEnabled() && followed != typed) dumpName_.SetText(followed);
}

void dlgtabprop::FillFieldList() {
    listedFields_ = table_.GetFields().Snapshot();
    fields_.Clear();
    for (const feld* field : listedFields_) fields_.Add(table_.GetFieldListText(*field));
}

void dlgtabprop::OnFieldProperties() {
    const auto row = fields_.Selection();
    if (!row) return;
    EditField(listedFields_[*row]);
    // Refilling the list has lost the selection, so the row is selected again.
    fields_.Select(row);
}

void dlgtabprop::OnDeleteField() {
    const auto row = fields_.Selection();
    if (!row) return;
    feld& field = *listedFields_[*row];
    // A field that an index or a reference uses is refused before the user is asked.
    if (table_.IsFieldIndexed(field)) return Warn(Message::FieldIsIndexed);
    if (table_.IsFieldReferenced(field)) return Warn(Message::FieldIsReferenced);
    // RemoveField can refuse as well; then the list stays as it is and nothing is marked as
    // modified.
    if (!Confirm(Message::ConfirmDeleteField) || !table_.RemoveField(field)) return;
    FillFieldList();
    // After the last of three fields is deleted, row 2 no longer exists, so the nearest row is
    // asked for instead of the same one.
    fields_.SelectNearest(*row);
    MarkModified();
}

void dlgtabprop::EditField(feld* field) {
    // The result is ignored and the list refilled in any case, since fields saved inside that
    // dialog stay even if it is cancelled.
    dlgfelder(Context(), table_, field).Run();
    FillFieldList();
}

void dlgtabprop::FillIndexList() {
    listedIndexes_ = table_.GetIndexes().Snapshot();
    indexes_.Clear();
    for (const index* key : listedIndexes_) indexes_.Add(key->name);
}

void dlgtabprop::OnCreateIndex() {
    // Stops here for a table without fields, as there would be nothing to build an index from.
    if (table_.GetFields().empty()) {
        Tell(Message::TableHasNoFields, BoxStyle::Error);
    } else {
        EditIndex(nullptr);
    }
}

void dlgtabprop::OnIndexProperties() {
    const auto row = indexes_.Selection();
    if (!row) return;
    EditIndex(listedIndexes_[*row]);
    indexes_.Select(row);
}

void dlgtabprop::OnDeleteIndex() {
    const auto row = indexes_.Selection();
    if (!row) return;
    index& key = *listedIndexes_[*row];
    // Another index has to take over the primary rank, through dlgindizes, before this one can be
    // deleted.
    if (key.primary) return Warn(Message::IndexIsPrimary);
    if (!Confirm(Message::ConfirmDeleteIndex)) return;
    table_.RemoveIndex(key);
    // The old snapshot still holds the pointer of the removed index, so it must be replaced before
    // a row is looked up again.
    FillIndexList();
    indexes_.SelectNearest(*row);
    MarkModified();
}

void dlgtabprop::EditIndex(index* key) {
    dlgindizes(Context(), table_, key).Run();
    FillIndexList();
}

// A trigger is reported under a status of its own.
void dlgtabprop::OnTriggers() {
    const TableTriggers before = table_.triggers;
    dlgtrigger(Context(), table_).Run();
    // Unlike NoteDetailChanged, this leaves table_.status alone.
    if (table_.triggers != before) changedDetails_ = true;
}

void dlgtabprop::OnValidation() {
    // A copy and not a reference, because the dialog writes into the table's own object. Comparing
    // values also means that a visit without changes reports nothing.
    const Validation before = table_.validation;
    dlgvalidate(Context(), dlgvalidate::Mode::Table, table_.validation).Run();
    if (table_.validation != before) NoteDetailChanged();
}

void dlgtabprop::OnStringAttrs() {
    const TableStringAttributes before = table_.stringAttributes;
    dlgtabstringattrs(Context(), table_.stringAttributes).Run();
    if (table_.stringAttributes != before) NoteDetailChanged();
}

// Sets the table's status as well as the flag that the opener asks for through ChangedDetails.
void dlgtabprop::NoteDetailChanged() {
    MarkChanged(table_.status);
    changedDetails_ = true;
}

}  // namespace velk
