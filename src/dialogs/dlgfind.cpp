/*
 * Lets the user type a search text and tick whether tables, fields or both are searched, with the
 * three controls bound to the caller's form.
 */
#include "dialogs/dlgfind.h"

#include <utility>

namespace velk {

dlgfind::dlgfind(DialogContext context, FindForm& form)
    : DialogFrame(std::move(context), {IDD_FIND, LanguageDialog::Find, "dlgfind"}), form_(form) {
    On(tables_.Clicked(), &dlgfind::OnTables);
    On(fields_.Clicked(), &dlgfind::OnFields);
}

void dlgfind::OnInitDialog() {
    DialogFrame::OnInitDialog();
    Button(this, IDOK).Enable(true);
    Exchange(text_, form_.text);
    Exchange(tables_, form_.tables);
    Exchange(fields_, form_.fields);
}

// Clearing one box ticks the other, so neither click can leave both empty.
void dlgfind::OnTables() {
    if (!tables_.IsChecked()) fields_.SetChecked(true);
}

void dlgfind::OnFields() {
    if (!fields_.IsChecked()) tables_.SetChecked(true);
}

}  // namespace velk
