/*
 * Shows an extent's path and size in two edits and writes both back on OK.
 */
#include "dialogs/dlgareaextent.h"

#include <utility>

namespace velk {

dlgareaextent::dlgareaextent(DialogContext context, areaextent& extent)
    : DialogFrame(std::move(context), {IDD_EXTENT, LanguageDialog::Extent, "dlgareaextent"}),
      extent_(extent) {}

void dlgareaextent::OnInitDialog() {
    DialogFrame::OnInitDialog();
    path_.SetText(extent_.path);
    size_.SetText(std::to_string(extent_.size));
}

void dlgareaextent::OnOK() {
    // Checked before the first assignment, so a refused size leaves the path unchanged too and the
    // dialog open.
    if (!CheckInteger<std::int32_t>(size_)) return;
    extent_.path = path_.Text();
    extent_.size = ParseInt32(size_.Text());
    End(IDOK);
}

}  // namespace velk
