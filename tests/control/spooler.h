// A PostScript printer whose jobs the spooler writes to a file, and a reader for those jobs.
#pragma once

#include <string>
#include <vector>

#include "support/picture.h"

namespace velk::test {

// On A4, and the default; the same on A6 and on A3.
inline constexpr char kPrinterName[] = "Velk File Printer";
inline constexpr char kSmallPrinterName[] = "Velk Small Printer";
inline constexpr char kLargePrinterName[] = "Velk Large Printer";
// Its jobs go to a file in a folder that does not exist.
inline constexpr char kBrokenPrinterName[] = "Velk Broken Printer";

// Installs the printers as the default one on first use, which a control must come after: it takes
// the default printer when it is created. The first is the default.
void InstallFilePrinter();

// Empties the printer's file, so that a job that never came shows as one without pages.
void ForgetJobs();

// The job that the printer received last, as the programs of the host read it, which know nothing
// of ours. With VELK_SCREENSHOTS naming a folder, its pages are saved there, as NAME-1.png and so
// on.
struct PrintedJob {
    bool sent = false;  // whether the spooler wrote anything, be it a job without pages
    std::vector<std::string> pages;  // the text of each
    std::string sheet;  // the size of the first page as it is seen, in points: "595 x 842"
};

PrintedJob ReadLastJob(const std::string& name);

// A page of the job that ReadLastJob read last, from 1, as a printer of 300 dots per inch would
// put it on the sheet.
Picture ReadPrintedPage(int page);

}  // namespace velk::test
