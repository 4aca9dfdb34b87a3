/*
 * Runs the dialogs that edit string attributes, for a table or for a field, through one shared
 * base. Each derived constructor only supplies pairs of edit control and target string. The base
 * works on copies of the strings, reopens the dialog while a copy is invalid, and writes to the
 * targets once all are valid. The targets must outlive the dialog, since it keeps pointers to
 * them.
 */
#include "dialogs/string_attribute_dialogs.h"

#include <algorithm>
#include <utility>

#include "dialogs/entry_rules.h"
#include "resources/dialogs/details.h"

namespace velk {
namespace {

constexpr std::size_t kLongestAttribute = 6;

}  // namespace

// The list must not be empty, as the first edit gets the focus. The focus is read from the member,
// not from the moved parameter, so attributes_ must stay declared before focus_.
StringAttributeDialog::StringAttributeDialog(DialogContext context, DialogIdentity identity,
                                             std::vector<Attribute> attributes)
    : DialogFrame(context, identity),
      opener_(context.owner),
      attributes_(std::move(attributes)),
      focus_(attributes_.front().edit) {}

bool StringAttributeDialog::Run() {
    while (DialogFrame::Run()) {
        const auto invalid =
            std::ranges::find_if_not(attributes_, IsValidStringAttribute, &Attribute::entered);
        if (invalid == attributes_.end()) {
            // Nothing is stored before every entry has passed, so a cancel after a failed attempt
            // still leaves all targets untouched.
            for (const Attribute& attribute : attributes_) *attribute.stored = attribute.entered;
            return true;
        }
        focus_ = invalid->edit;
        // The dialog's own run has ended by now, so the message belongs to the window that opened
        // it.
        ShowMessage(opener_, Language(), Message::InvalidStringAttribute, BoxStyle::Error);
    }
    return false;
}

void StringAttributeDialog::OnInitDialog() {
    DialogFrame::OnInitDialog();
    for (Attribute& attribute : attributes_) {
        // The copies live in the object, not in the window, so a reopened dialog shows what the
        // user typed, including the invalid entry.
        Exchange(ValueEdit(this, attribute.edit), attribute.entered, kLongestAttribute);
    }
    Edit(this, focus_).Focus();
}

dlgtabstringattrs::dlgtabstringattrs(DialogContext context, TableStringAttributes& attributes)
    : StringAttributeDialog(
          std::move(context),
          {IDD_TABLE_ATTRS, LanguageDialog::TableStringAttrs, "dlgtabstringattrs"},
          {{IDC_TABLE_ATTRS_LABEL, &attributes.label},
           {IDC_TABLE_ATTRS_MESSAGE, &attributes.validationMessage}}) {}

dlgfieldstringattrs::dlgfieldstringattrs(DialogContext context, FieldStringAttributes& attributes)
    : StringAttributeDialog(
          std::move(context),
          {IDD_FIELD_ATTRS, LanguageDialog::FieldStringAttrs, "dlgfieldstringattrs"},
          {{IDC_FIELD_ATTRS_LABEL, &attributes.label},
           {IDC_FIELD_ATTRS_COLUMN_LABEL, &attributes.columnLabel},
           {IDC_FIELD_ATTRS_FORMAT, &attributes.format},
           {IDC_FIELD_ATTRS_INITIAL, &attributes.initial},
           {IDC_FIELD_ATTRS_HELP, &attributes.help},
           {IDC_FIELD_ATTRS_MESSAGE, &attributes.validationMessage}}) {}

}  // namespace velk
