/*
 * Edits the fields of one table, moving between them through a list whose last row stands for a
 * new field. form_ is the working copy: LoadField fills it from field_, or with starting values
 * when field_ is null, and TakeEntries adds what has been typed. Leaving a field and pressing OK
 * take the same path: take the entries, compare them with the field, validate, then store. The
 * model receives the form only in SaveField, so reloading drops unsaved entries.
 */
#include "dialogs/dlgfelder.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "dialogs/dlgtrigger.h"
#include "dialogs/dlgvalidate.h"
#include "dialogs/dlgviewas.h"
#include "dialogs/field_layout.h"
#include "dialogs/field_rules.h"
#include "dialogs/string_attribute_dialogs.h"
#include "model/erdmodell.h"
#include "text/strings.h"

namespace velk {
namespace {

constexpr DialogIdentity kIdentity{IDD_FIELD, LanguageDialog::Field, "dlgfelder"};

AttributeTab::Layout TabLayout() {
    return {.scope = UdaScope::Field,
            .rememberedTab = &erdmodell::fieldDialogTab,
            .tabs = IDC_FIELD_TABS,
            .pagesBefore = {{.title = 9, .controls = {IDC_FIELD_DESCRIPTION}}},
            .title = 24,
            .nameLabel = IDC_FIELD_ATTRIBUTE_NAME,
            .hintLabel = IDC_FIELD_ATTRIBUTE_HINT};
}

// True when the list offers the value, which then takes the list's capitals. An entry that merely
// begins with the value is shown, but does not replace it.
bool SelectStored(const ComboBox& list, std::string& value) {
    // A stored integer becomes INTEGER if the list spells it so. A stored CHAR in a list that has
    // only CHARACTER shows that row, but the value stays CHAR and the result is false.
    if (!Preselect(list, value) || !EqualsIgnoreCase(list.SelectedText(), value)) return false;
    value = list.SelectedText();
    return true;
}

// Where the table's type marks none as the default, a single type is the one all the same: a field
// without a type could not be stored.
void SelectDefaultType(const ComboBox& list, const TableType& type) {
    const auto found = std::ranges::find_if(type.dataTypes, &DataType::isDefault);
    list.Select(type.dataTypes.size() == 1 ? 0 : found - type.dataTypes.begin());
}

}  // namespace

// A null field stands for one still to be created. field_ then stays null until SaveField creates
// it.
dlgfelder::dlgfelder(DialogContext context, tabelle& table, feld* field)
    : DialogFrame(std::move(context), kIdentity),
      table_(table),
      field_(field),
      controls_(this, table.GetDocument()),
      attributes_(this, table.GetDocument(), TabLayout()) {
    On(navigation_.SelectionChanged(), &dlgfelder::OnSelchangeNavigation);
    On(controls_.types.SelectionChanged(), &dlgfelder::OnSelchangeType);
    On(controls_.areas.SelectionChanged(), &dlgfelder::OnSelchangeArea);
    On(controls_.codePages.SelectionChanged(), &dlgfelder::OnSelchangeCodePage);
    On(controls_.collations.SelectionChanged(), &dlgfelder::OnSelchangeCollation);
    On(controls_.hasExtent.Clicked(), &dlgfelder::OnExtent);
    On(Button(this, IDC_FIELD_LINKED).Clicked(), &dlgfelder::OnLinkCheck);
    On(Button(this, IDC_FIELD_TRIGGERS).Clicked(), &dlgfelder::OnTriggers);
    On(Button(this, IDC_FIELD_VALIDATION).Clicked(), &dlgfelder::OnValidation);
    On(Button(this, IDC_FIELD_STRING_ATTRS).Clicked(), &dlgfelder::OnStringAttrs);
    On(Button(this, IDC_FIELD_VIEW_AS).Clicked(), &dlgfelder::OnViewAs);
}

void dlgfelder::OnInitDialog() {
    DialogFrame::OnInitDialog();
    SetWindowTextA(Handle(), (table_.GetName() + " - " + WindowText(Handle())).c_str());
    if (table_.HasLink()) Button(this, IDOK).Enable(false);
    controls_.name.SetLimit(table_.type->fieldNameLimit);
    // LoadField looks up its choices in these lists, so they have to be filled before it runs.
    controls_.areas.Fill();
    controls_.codePages.SetItems(RequestList("codepage", ""));
    for (const DataType& type : table_.type->dataTypes) controls_.types.Add(std::string(type.name));
    LoadField();
    FillNavigationList();
    attributes_.Open();
}

void dlgfelder::OnOK() {
    TakeEntries();
    if (IsFieldModified()) {
        if (!ValidateField()) return;
        SaveField();
    }
    End(IDOK);
}

void dlgfelder::OnSelchangeNavigation() {
    // With three fields, rows 0 to 2 are fields and row 3 is the new one. No selection is treated
    // like row 3, and both lead to a null field.
    const std::size_t row = navigation_.Selection().value_or(listedFields_.size());
    SwitchField(row < listedFields_.size() ? listedFields_[row] : nullptr);
    // Needed even when the switch was refused: it puts the selection back on the field still being
    // edited. After a save it also picks up a new or changed line.
    FillNavigationList();
}

// A drop-down list also reports that the entry it shows was picked again.
void dlgfelder::OnSelchangeType() {
    const std::string chosen = controls_.types.SelectedText();
    if (chosen.empty() || chosen == form_.dataType) return;
    if (field_ && KeepsProperties(*field_, chosen)) {
        // LoadField brings back the stored properties, but the stored type with them. The chosen
        // type therefore has to be selected and written to the form again afterwards.
        LoadField();
        Preselect(controls_.types, chosen);
        form_.dataType = chosen;
    } else {
        // ApplyTypeDefaults shows the form again, which would overwrite typed text that had not
        // been taken first.
        TakeEntries();
        form_.dataType = chosen;
        ApplyTypeDefaults();
    }
    LayoutForType();
}

void dlgfelder::OnSelchangeArea() {
    form_.areaNumber = controls_.areas.SelectedArea();
}

void dlgfelder::OnSelchangeCodePage() {
    form_.ChooseCodePage(controls_.codePages.SelectedText());
    FillCollationList();
    controls_.collations.Select(0);
    // Windows sends no notification for a selection made in code, so the handler is called to
    // bring the first collation into the form.
    OnSelchangeCollation();
}

void dlgfelder::OnSelchangeCollation() {
    // With no row selected the form keeps its collation instead of taking an empty text.
    if (controls_.collations.Selection()) form_.collation = controls_.collations.SelectedText();
}

void dlgfelder::OnExtent() {
    // Taken first, as Show below rewrites the controls from the form. Ticking the box on a field
    // without an extent then gives 1, while an extent already entered is kept.
    controls_.Take(form_);
    if (!form_.hasExtent) {
        form_.extent = kNoExtent;
    } else if (form_.extent == kNoExtent) {
        form_.extent = "1";
    }
    controls_.Show(form_);
    controls_.ArrangeExtentCount(form_.hasExtent ? NumberStyle::Editable : NumberStyle::Fixed);
    if (form_.hasExtent) controls_.extent.Focus();
}

void dlgfelder::OnLinkCheck() {
    // Warns on the first click only; LoadField arms the warning again for each field it loads.
    if (std::exchange(firstLinkClick_, false)) WarnOfLink(Message::FieldLinkWarning);
}

void dlgfelder::OnTriggers() {
    // The name comes from the edit, as form_ may lag behind what has been typed.
    dlgtrigger(Context(), table_.GetName(), controls_.name.Text(), form_.trigger).Run();
}

void dlgfelder::OnValidation() {
    dlgvalidate(Context(), dlgvalidate::Mode::Field, form_.validation).Run();
}

void dlgfelder::OnStringAttrs() {
    dlgfieldstringattrs(Context(), form_.stringAttributes).Run();
}

void dlgfelder::OnViewAs() {
    dlgviewas(Context(), form_.viewAs).Run();
}

// Refilling a list that has not changed would scroll it from under the pointer.
void dlgfelder::FillNavigationList() {
    listedFields_ = table_.GetFields().Snapshot();
    std::vector<std::string> lines;
    for (const feld* field : listedFields_) lines.push_back(table_.GetFieldListText(*field));
    lines.push_back(Language().GetDefaultName("newfield"));
    if (lines != navigation_.Items()) navigation_.SetItems(lines);

    std::optional<std::size_t> row;
    // While a new field is typed, no row is selected, not even the last one.
    if (field_) row = std::ranges::find(listedFields_, field_) - listedFields_.begin();
    navigation_.Select(row);
}

void dlgfelder::FillCollationList() {
    controls_.collations.Clear();
    // Collations are requested for a code page, so without one the list stays empty.
    if (!controls_.codePages.Selection()) return;
    controls_.collations.SetItems(RequestList("collation", controls_.codePages.SelectedText()));
}

std::vector<std::string> dlgfelder::RequestList(const std::string& key,
                                                const std::string& attribute) {
    return SplitList(Host().RequestString(key, attribute));
}

void dlgfelder::SwitchField(feld* field) {
    TakeEntries();
    if (IsEditable() && IsFieldModified() && Confirm(Message::ConfirmSaveField)) {
        // A failed check returns before field_ changes, so the entries stay open for correction.
        // If the user declines to save, LoadField below discards them.
        if (!ValidateField()) return;
        SaveField();
    }
    field_ = field;
    LoadField();
    // Has to follow LoadField, which settles the data type that the defaults depend on.
    if (!field_) ApplyTypeDefaults();
}

void dlgfelder::LoadField() {
    firstLinkClick_ = true;
    form_ = field_ ? FieldForm::Of(*field_) : FieldForm::ForNewField(table_);
    controls_.Show(form_);
    attributes_.Load(form_.attributes);
    // A position of -1 means none has been given, and the item is left blank.
    const bool placed = field_ && field_->position != -1;
    DialogItem(this, IDC_FIELD_POSITION).SetText(placed ? std::to_string(field_->position) : "");
    controls_.areas.SelectArea(field_ ? field_->areaNumber : table_.areaNumber);
    if (field_) {
        SelectStoredChoices();
    } else {
        SelectNewChoices();
    }
    controls_.ArrangeExtentCount(NumberStyle::Fixed);  // until a data type offers it for typing
    LayoutForType();
}

void dlgfelder::SelectStoredChoices() {
    SelectStored(controls_.types, form_.dataType);
    // The code page comes before the collations, as FillCollationList asks for those of the
    // selected page.
    if (SelectStored(controls_.codePages, form_.codePage)) form_.ChooseCodePage(form_.codePage);
    FillCollationList();
    SelectStored(controls_.collations, form_.collation);
}

void dlgfelder::SelectNewChoices() {
    // A type already selected in the list is kept for the new field; the default is looked up only
    // when there is none.
    if (!controls_.types.Selection()) SelectDefaultType(controls_.types, *table_.type);
    form_.dataType = controls_.types.SelectedText();
    controls_.codePages.Select(0);
    controls_.collations.Select(0);
}

void dlgfelder::ApplyTypeDefaults() {
    // Without the qualifier the name would find this member, which takes no argument, and the call
    // would not compile.
    velk::ApplyTypeDefaults(form_);
    controls_.Show(form_);
    // Large objects start in the first area listed. The handler is called by hand here too, so
    // that the form follows the list.
    if (IsLargeObject(form_.dataType)) {
        controls_.areas.Select(0);
        OnSelchangeArea();
    }
    if (form_.dataType == "CLOB") {
        controls_.codePages.Select(0);
        OnSelchangeCodePage();
    }
}

void dlgfelder::LayoutForType() {
    controls_.Arrange(LayoutOf(*table_.type, form_.dataType), table_, field_);
}

void dlgfelder::TakeEntries() {
    controls_.Take(form_);
    form_.attributes = attributes_.Values();
}

bool dlgfelder::IsFieldModified() const {
    // A new field always counts as modified. OK on an untouched new row is therefore validated,
    // and an empty name is refused.
    return !field_ || Differs(form_, *field_);
}

// Checks form_, not the controls, so callers have to run TakeEntries first. Otherwise the Show
// call in here would replace typed text with older values.
bool dlgfelder::ValidateField() {
    if (form_.name.empty()) {
        Warn(Message::FieldNameMissing);
        controls_.name.Focus();
        return false;
    }
    if (!CheckName(controls_.name)) return false;
    const std::vector<Message> messages = CheckField(form_, table_, field_);
    controls_.Show(form_);
    for (const Message message : messages) Warn(message);
    return messages.empty() && CheckNumbers();
}

// The container gets these in 16 bits, where a larger one would arrive as another number.
bool dlgfelder::CheckNumbers() const {
    constexpr int kNumbers[] = {IDC_FIELD_ORDER, IDC_FIELD_DECIMALS, IDC_FIELD_EXTENT_COUNT};
    return std::ranges::all_of(kNumbers, [this](int id) {
        const Edit edit(this, id);
        // Only a number outside -32768 to 32767 goes on to CheckInteger. In 16 bits, 40000 would
        // arrive as -25536.
        return std::in_range<std::int16_t>(ParseInt32(edit.Text())) ||
               CheckInteger<std::int16_t>(edit);
    });
}

void dlgfelder::SaveField() {
    if (!field_) {
        const ElementId id = table_.GetDocument().NewId();
        // From here on field_ is the created field, so Store completes new and existing fields
        // alike, and a further save would change this one instead of creating another.
        field_ = &table_.CreateField(id, form_.name, form_.dataType, ParseInt32(form_.order),
                                     form_.label);
    }
    Store(form_, *field_);
    MarkModified();
}

}  // namespace velk
