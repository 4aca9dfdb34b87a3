#include "dialogs/field_controls.h"

#include <string>

namespace velk {
namespace {

template <typename Value>
struct Binding {
    int id;
    Value FieldForm::*member;
};

constexpr Binding<std::string> kTexts[] = {
    {IDC_FIELD_NAME, &FieldForm::name},           {IDC_FIELD_FORMAT, &FieldForm::format},
    {IDC_FIELD_ORDER, &FieldForm::order},         {IDC_FIELD_DECIMALS, &FieldForm::decimals},
    {IDC_FIELD_EXTENT_COUNT, &FieldForm::extent}, {IDC_FIELD_SQL_WIDTH, &FieldForm::sqlWidth},
    {IDC_FIELD_LOB_SIZE, &FieldForm::lobSize},
};

// The texts that may be unknown.
constexpr Binding<std::string> kValues[] = {
    {IDC_FIELD_LABEL, &FieldForm::label},     {IDC_FIELD_COLUMN_LABEL, &FieldForm::columnLabel},
    {IDC_FIELD_INITIAL, &FieldForm::initial}, {IDC_FIELD_DESCRIPTION, &FieldForm::description},
    {IDC_FIELD_HELP_TEXT, &FieldForm::help},
};

constexpr Binding<bool> kFlags[] = {
    {IDC_FIELD_MANDATORY, &FieldForm::mandatory},
    {IDC_FIELD_CASE_SENSITIVE, &FieldForm::caseSensitive},
    {IDC_FIELD_EXTENT, &FieldForm::hasExtent},
    {IDC_FIELD_LINKED, &FieldForm::linked},
};

// Setting a text costs the edit its caret and its undo.
void Update(const DialogItem& item, const std::string& text) {
    if (item.Text() != text) item.SetText(text);
}

}  // namespace

void FieldControls::Show(const FieldForm& form) const {
    for (const auto& [id, text] : kTexts) Update({dialog_, id}, form.*text);
    for (const auto& [id, value] : kValues) Update({dialog_, id}, ShowUnknown(form.*value));
    for (const auto& [id, flag] : kFlags) Button(dialog_, id).SetChecked(form.*flag);
    Update({dialog_, IDC_FIELD_FIXED_EXTENT_COUNT}, form.extent);
}

void FieldControls::Take(FieldForm& form) const {
    for (const auto& [id, text] : kTexts) form.*text = Edit(dialog_, id).Text();
    for (const auto& [id, value] : kValues) form.*value = ValueEdit(dialog_, id).Value();
    for (const auto& [id, flag] : kFlags) form.*flag = Button(dialog_, id).IsChecked();
}

void FieldControls::Arrange(const FieldLayout& layout, const tabelle& table,
                            const feld* field) const {
    ArrangeEntries(layout);
    ArrangeNumbers(layout);
    ArrangeLink(field);
    SetVisible({IDC_FIELD_TRIGGERS}, table.type->allowsTriggers);
    SetVisible({IDC_FIELD_STRING_ATTRS}, table.type->allowsStringAttrs);
    SetEnabled({IDC_FIELD_HELP_TEXT, IDC_FIELD_MANDATORY, IDC_FIELD_TRIGGERS, IDC_FIELD_VALIDATION,
                IDC_FIELD_STRING_ATTRS, IDC_FIELD_VIEW_AS},
               !layout.largeObject);
    const bool indexed = field && table.IsFieldIndexed(*field);
    SetEnabled({IDC_FIELD_CASE_SENSITIVE}, layout.editsCaseSensitive && !indexed);
}

void FieldControls::ArrangeExtentCount(NumberStyle style) const {
    ArrangeNumber(IDC_FIELD_EXTENT_COUNT, IDC_FIELD_FIXED_EXTENT_COUNT, style);
}

void FieldControls::SetVisible(std::initializer_list<int> ids, bool visible) const {
    for (const int id : ids) DialogItem(dialog_, id).Show(visible);
}

void FieldControls::SetEnabled(std::initializer_list<int> ids, bool enabled) const {
    for (const int id : ids) DialogItem(dialog_, id).Enable(enabled);
}

void FieldControls::ArrangeNumber(int edit, int text, NumberStyle style) const {
    if (style == NumberStyle::Kept) {
        // After a large object neither shows, and a count must be seen.
        if (DialogItem(dialog_, edit).IsShown() || DialogItem(dialog_, text).IsShown()) return;
        style = NumberStyle::Fixed;
    }
    SetVisible({edit}, style == NumberStyle::Editable);
    SetVisible({text}, style == NumberStyle::Fixed);
}

void FieldControls::ArrangeEntries(const FieldLayout& layout) const {
    SetVisible({IDC_FIELD_FORMAT_LABEL, IDC_FIELD_FORMAT}, layout.showsFormat);
    SetVisible({IDC_FIELD_AREA_LABEL, IDC_FIELD_AREA}, layout.showsArea);
    SetVisible({IDC_FIELD_LABEL_LABEL, IDC_FIELD_LABEL, IDC_FIELD_COLUMN_LABEL_LABEL,
                IDC_FIELD_COLUMN_LABEL, IDC_FIELD_INITIAL_LABEL, IDC_FIELD_INITIAL},
               !layout.largeObject);
    SetVisible({IDC_FIELD_CODE_PAGE_LABEL, IDC_FIELD_CODE_PAGE, IDC_FIELD_COLLATION_LABEL,
                IDC_FIELD_COLLATION, IDC_FIELD_LOB_SIZE_LABEL, IDC_FIELD_LOB_SIZE},
               layout.largeObject);
    SetEnabled({IDC_FIELD_FORMAT}, layout.editsFormat);
    SetEnabled({IDC_FIELD_CODE_PAGE, IDC_FIELD_COLLATION}, layout.editsCodePage);
}

void FieldControls::ArrangeNumbers(const FieldLayout& layout) const {
    ArrangeNumber(IDC_FIELD_DECIMALS, IDC_FIELD_NO_DECIMALS, layout.decimals);
    ArrangeNumber(IDC_FIELD_SQL_WIDTH, IDC_FIELD_NO_SQL_WIDTH, layout.sqlWidth);
    SetVisible({IDC_FIELD_SQL_WIDTH_LABEL}, layout.sqlWidth != NumberStyle::Hidden);
    ArrangeExtentCount(layout.extent);
    SetVisible({IDC_FIELD_EXTENT}, layout.extent != NumberStyle::Hidden);
}

// A field cannot leave the link of its whole table.
void FieldControls::ArrangeLink(const feld* field) const {
    const bool linked = field && field->IsLinked();
    SetEnabled({IDC_FIELD_TYPE, IDC_FIELD_EXTENT, IDC_FIELD_EXTENT_COUNT}, !linked);
    Update({dialog_, IDC_FIELD_LINK_NAME}, linked ? field->linkTableName : "");
    SetVisible({IDC_FIELD_LINK_LABEL, IDC_FIELD_LINK_NAME}, linked);
    SetVisible({IDC_FIELD_LINKED}, linked && !field->GetTable().HasLink());
}

}  // namespace velk
