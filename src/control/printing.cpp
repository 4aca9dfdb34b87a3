// The two print dialogs, and what follows from the user's choice in them.
#include <utility>

#include "control/diagram_printout.h"
#include "control/velk_ctrl.h"

namespace velk {
namespace {

// From the extent as the screen has it. The job counts again, for the printer that was chosen.
std::int64_t EstimatePages(const erdmodell& document, const std::optional<PageSize>& page) {
    if (!page) return 0;
    const Zoom zoom = document.GetZoom();
    const auto inPrinterPixels = [&](float extent) {
        return (extent - 2 * zoom.Scale() / zoom.Factor()) * page->FromScreen(document.printScale);
    };
    const auto [width, height] = document.GetExtent();
    const PointF beyond = document.GetNearestPosition();
    return CountPages(*page,
                      {inPrinterPixels(width - beyond.x), inPrinterPixels(height - beyond.y)})
        .Total();
}

}  // namespace

bool CVelkCtrl::printersetup() {
    Printer chosen = printer_;
    if (!chosen.RunSetupDialog(ModalScope(*this).Owner())) return true;
    const std::string before = document_.printOrientation;
    UsePrinter(std::move(chosen));
    if (document_.printOrientation != before) MarkModified();
    InvalidateOCX();
    return true;
}

bool CVelkCtrl::printERD() {
    const BusyScope busy(*this);
    Printer chosen = printer_;
    const std::optional<PrintOrder> order = chosen.RunPrintDialog(
        ModalScope(*this).Owner(), EstimatePages(document_, chosen.GetPage()));
    if (!order) return false;
    UsePrinter(chosen);
    InvalidateOCX();
    if (!chosen.GetPage()) return false;
    return DiagramPrintout(document_, tools_, trace_, GetSceneStyle(), *chosen.GetPage())
        .Print(*order);
}

void CVelkCtrl::UsePrinter(Printer printer) {
    printer_ = std::move(printer);
    if (!printer_.GetOrientation().empty()) document_.printOrientation = printer_.GetOrientation();
}

}  // namespace velk
