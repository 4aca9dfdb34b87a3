#include "dialogs/dlgvalidate.h"

#include <utility>

namespace velk {
namespace {

constexpr std::size_t kLongestMessage = 72;

}  // namespace

dlgvalidate::dlgvalidate(DialogContext context, Mode mode, std::string& expression,
                         std::string& message)
    : DialogFrame(std::move(context),
                  {IDD_VALIDATION, LanguageDialog::Validation, "dlgvalidate", mode == Mode::Table}),
      expression_(expression),
      message_(message) {}

void dlgvalidate::OnInitDialog() {
    DialogFrame::OnInitDialog();
    Exchange(ValueEdit(this, IDC_VALIDATION_EXPRESSION), expression_);
    Exchange(ValueEdit(this, IDC_VALIDATION_MESSAGE), message_, kLongestMessage);
}

}  // namespace velk
