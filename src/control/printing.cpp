// The two print dialogs, and what follows from the user's choice in them.
#include <utility>

#include "control/diagram_printout.h"
#include "control/velk_ctrl.h"

namespace velk {

bool CVelkCtrl::printersetup() {
    Printer chosen = printer_;
    if (!chosen.RunSetupDialog(ModalScope(*this).Owner())) return true;
    const std::string before = document_.printOrientation;
    UsePrinter(std::move(chosen));
    // Only the orientation is kept in the document, so another printer with the same orientation
    // is no change to it.
    if (document_.printOrientation != before) MarkModified();
    InvalidateOCX();
    return true;
}

bool CVelkCtrl::printERD() {
    const BusyScope busy(*this);
    Printer chosen = printer_;
    // Built anew for each page size: the dialog is offered the page count of the old printer,
    // while the printing follows the one just chosen.
    const auto printout = [&](const PageSize& page) {
        return DiagramPrintout(document_, tools_, trace_, GetSceneStyle(), page);
    };
    const std::int64_t pages = chosen.GetPage() ? printout(*chosen.GetPage()).Pages().Total() : 0;
    const std::optional<PrintOrder> order = chosen.RunPrintDialog(ModalScope(*this).Owner(), pages);
    if (!order) return false;
    UsePrinter(chosen);
    InvalidateOCX();
    if (!chosen.GetPage()) return false;
    return printout(*chosen.GetPage()).Print(*order);
}

void CVelkCtrl::UsePrinter(Printer printer) {
    printer_ = std::move(printer);
    // A printer that does not tell its orientation leaves the document's as it was.
    if (!printer_.GetOrientation().empty()) document_.printOrientation = printer_.GetOrientation();
}

}  // namespace velk
