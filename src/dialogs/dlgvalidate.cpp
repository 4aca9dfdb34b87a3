#include "dialogs/dlgvalidate.h"

#include <utility>

#include "resources/dialogs/details.h"

namespace velk {
namespace {

constexpr std::size_t kLongestMessage = 72;

}  // namespace

dlgvalidate::dlgvalidate(DialogContext context, Mode mode, Validation& validation)
    : DialogFrame(std::move(context),
                  {IDD_VALIDATION, LanguageDialog::Validation, "dlgvalidate", mode == Mode::Table}),
      validation_(validation) {}

void dlgvalidate::OnInitDialog() {
    DialogFrame::OnInitDialog();
    Exchange(ValueEdit(this, IDC_VALIDATION_EXPRESSION), validation_.expression);
    Exchange(ValueEdit(this, IDC_VALIDATION_MESSAGE), validation_.message, kLongestMessage);
}

}  // namespace velk
