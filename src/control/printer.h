// The printer that the control has chosen: its settings and the size of its pages.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/page_grid.h"
#include "win/handle.h"

namespace velk {

// Pages are numbered from 1, and both ends count.
struct PageRange {
    std::int64_t from;
    std::int64_t to;
};

// What the user has asked for in the print dialog.
struct PrintOrder {
    UniqueDc dc;
    std::optional<PageRange> range;  // none for all pages
};

// Holds no handle: each dialog works on a copy of the settings, so the printer may be replaced
// while one is open.
class Printer {
public:
    // As far as the print dialog can count.
    static constexpr int kMostPages = 0xFFFF;

    // The default printer, if the machine has one. Any other orientation than "portrait" or
    // "landscape" leaves the printer's own.
    static Printer Default(std::string_view orientation = {});

    bool Exists() const { return !settings_.empty(); }
    const std::optional<PageSize>& GetPage() const { return page_; }

    // "portrait", "landscape", or empty when it is not known.
    std::string_view GetOrientation() const;

    // Both show their dialog; when the user cancels they give nothing and change nothing.
    bool RunSetupDialog(HWND owner);
    std::optional<PrintOrder> RunPrintDialog(HWND owner, std::int64_t pages);

private:
    const DEVMODEA& Settings() const {
        return *reinterpret_cast<const DEVMODEA*>(settings_.data());
    }
    void SetOrientation(std::string_view orientation);

    // Takes over the choice that PrintDlg gives back; nothing when it gives none.
    std::optional<UniqueDc> Choose(PRINTDLGA& dialog);

    std::vector<std::byte> settings_;  // a DEVMODE and the driver's data behind it
    std::optional<PageSize> page_;
};

// A document on its way to the spooler. Unless it is finished, it is aborted.
class PrintJob {
public:
    PrintJob(HDC dc, const std::string& name);
    PrintJob(const PrintJob&) = delete;
    PrintJob& operator=(const PrintJob&) = delete;
    ~PrintJob();

    bool IsOpen() const { return open_; }
    bool Finish();

private:
    HDC dc_;
    bool open_;
};

}  // namespace velk
