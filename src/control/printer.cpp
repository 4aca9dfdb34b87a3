/*
 * Runs the Windows print dialogs and keeps their outcome as plain bytes and a measured page.
 * Default, the setup dialog and the print dialog all go through Choose, which lends the dialog a
 * copy of the settings and, on success, replaces settings and page together. The device context
 * that comes back serves for measuring and is then dropped, except in RunPrintDialog, which hands
 * it on in the order. PrintJob only borrows its context, so that context must outlive the job.
 */
#include "control/printer.h"

#include <commdlg.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include "win/extent.h"

namespace velk {
namespace {

constexpr DWORD kDialogFlags =
    PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_HIDEPRINTTOFILE | PD_NOSELECTION;

constexpr std::pair<short, std::string_view> kOrientations[] = {
    {DMORIENT_PORTRAIT, "portrait"},
    {DMORIENT_LANDSCAPE, "landscape"},
};

// A null handle or a failed lock gives no bytes, which Exists reads as having no printer.
std::vector<std::byte> ReadGlobal(HGLOBAL memory) {
    const auto* bytes = static_cast<const std::byte*>(memory ? GlobalLock(memory) : nullptr);
    if (!bytes) return {};
    const UniqueHandle<HGLOBAL, GlobalUnlock> locked(memory);
    return {bytes, bytes + GlobalSize(memory)};
}

// No settings give a null handle, from which PrintDlg starts with the default printer. Otherwise
// the caller owns the block.
HGLOBAL MakeGlobal(const std::vector<std::byte>& bytes) {
    const HGLOBAL memory = bytes.empty() ? nullptr : GlobalAlloc(GMEM_MOVEABLE, bytes.size());
    if (!memory) return nullptr;
    std::memcpy(GlobalLock(memory), bytes.data(), bytes.size());
    GlobalUnlock(memory);
    return memory;
}

std::optional<PageSize> MeasurePage(HDC dc) {
    if (!dc) return std::nullopt;
    const auto get = [&](int capability) { return GetDeviceCaps(dc, capability); };
    // The device reports millimetres, so 210 becomes 21000 hundredths of a millimetre.
    const SIZE onScreen =
        ExtentToPixels({MulDiv(get(HORZSIZE), 100, 1), MulDiv(get(VERTSIZE), 100, 1)});
    // Without the qualifier, the function of the same name in this unnamed namespace would hide
    // the one meant.
    return velk::MeasurePage({get(HORZRES), get(VERTRES)}, {onScreen.cx, onScreen.cy});
}

bool StartDocument(HDC dc, const std::string& name) {
    const DOCINFOA info = {.cbSize = sizeof info, .lpszDocName = name.c_str()};
    return StartDocA(dc, &info) > 0;
}

}  // namespace

Printer Printer::Default(std::string_view orientation) {
    Printer printer;
    PRINTDLGA dialog = {.Flags = PD_RETURNDEFAULT | PD_RETURNIC};
    // PD_RETURNDEFAULT shows no dialog and demands null handles, which the still empty settings of
    // a new Printer ensure.
    const std::optional<UniqueDc> dc = printer.Choose(dialog);
    if (dc && printer.Exists() && !orientation.empty()) {
        printer.SetOrientation(orientation);
        // Choose measured the page in the printer's own orientation, so it is measured again after
        // the reset. If the reset fails, the page is unknown.
        printer.page_ = MeasurePage(ResetDCA(dc->get(), &printer.Settings()));
    }
    return printer;
}

std::string_view Printer::GetOrientation() const {
    for (const auto& [code, name] : kOrientations) {
        if (Exists() && Settings().dmOrientation == code) return name;
    }
    return {};
}

// Writes straight into the bytes, so they must not be empty. The flag in dmFields tells the driver
// to heed the value.
void Printer::SetOrientation(std::string_view orientation) {
    auto& settings = *reinterpret_cast<DEVMODEA*>(settings_.data());
    for (const auto& [code, name] : kOrientations) {
        if (name != orientation) continue;
        settings.dmOrientation = code;
        settings.dmFields |= DM_ORIENTATION;
    }
}

bool Printer::RunSetupDialog(HWND owner) {
    PRINTDLGA dialog = {.hwndOwner = owner, .Flags = PD_PRINTSETUP | PD_NOPAGENUMS | PD_RETURNIC};
    return Choose(dialog).has_value();
}

std::optional<PrintOrder> Printer::RunPrintDialog(HWND owner, std::int64_t pages) {
    // Clamped before the cast, for a WORD would turn 70000 into 4464 instead of 65535. No pages
    // count as one.
    const auto last = static_cast<WORD>(std::clamp<std::int64_t>(pages, 1, kMostPages));
    PRINTDLGA dialog = {.hwndOwner = owner,
                        .Flags = PD_RETURNDC,
                        .nFromPage = 1,
                        .nToPage = last,
                        .nMinPage = 1,
                        .nMaxPage = last,
                        .nCopies = 1};
    std::optional<UniqueDc> dc = Choose(dialog);
    if (!dc) return std::nullopt;
    PrintOrder order = {std::move(*dc)};
    if (dialog.Flags & PD_PAGENUMS) order.range = {dialog.nFromPage, dialog.nToPage};
    return order;
}

std::optional<UniqueDc> Printer::Choose(PRINTDLGA& dialog) {
    dialog.lStructSize = sizeof dialog;
    dialog.Flags |= kDialogFlags;
    dialog.hDevMode = MakeGlobal(settings_);
    const bool chosen = PrintDlgA(&dialog);
    // PrintDlg may have replaced both handles, so they are owned only from here, and before the
    // test, so that a cancelled dialog frees them too.
    const UniqueGlobal settings(dialog.hDevMode);
    const UniqueGlobal names(dialog.hDevNames);
    UniqueDc dc(dialog.hDC);
    if (!chosen) return std::nullopt;
    settings_ = ReadGlobal(settings.get());
    page_ = MeasurePage(dc.get());
    return dc;
}

PrintJob::PrintJob(HDC dc, const std::string& name) : dc_(dc), open_(StartDocument(dc, name)) {}

PrintJob::~PrintJob() {
    if (open_) AbortDoc(dc_);
}

bool PrintJob::Finish() {
    // Cleared first, so that the destructor does not abort a document that has been ended, even
    // when EndDoc fails.
    open_ = false;
    return EndDoc(dc_) > 0;
}

}  // namespace velk
