/*
 * Sets up printers under Wine whose output lands as PostScript in a file, and turns that file into
 * page texts, a sheet size and pictures for tests to check. InstallFilePrinter must come before
 * printing, and ForgetJobs empties the file between jobs. ReadLastJob converts the file to a PDF
 * with the host's programs, and ReadPrintedPage draws from that PDF, so it depends on an earlier
 * ReadLastJob. They all share one temporary folder with fixed file names, so two runs at once
 * would overwrite each other's files.
 */
#include "control/spooler.h"

#include <windows.h>

#include <winspool.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <utility>

#include "win/handle.h"

namespace velk::test {
namespace {

namespace fs = std::filesystem;

// The name serves as the PPD's page size keyword, as part of its file name and as the driver's
// name, so it must be unique among the papers.
struct Paper {
    const char* name;
    int width;  // in points
    int height;
};

constexpr Paper kA4 = {"A4", 595, 842};
constexpr Paper kA6 = {"A6", 298, 420};
constexpr Paper kA3 = {"A3", 842, 1191};

// A PostScript printer of that paper, printing all but a quarter inch at the edges.
std::string Describe(const Paper& paper) {
    const std::string name = paper.name;
    const std::string size = std::to_string(paper.width) + " " + std::to_string(paper.height);
    // Lower left and upper right corners of the printable area in points: A4 gives "18 18 577
    // 824".
    const std::string area =
        "18 18 " + std::to_string(paper.width - 18) + " " + std::to_string(paper.height - 18);
    const std::string setup = "\"<</PageSize[" + size + "]/ImagingBBox null>>setpagedevice\"\n";
    return "*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*FileVersion: \"1.0\"\n"
           "*LanguageVersion: English\n*LanguageEncoding: ISOLatin1\n"
           "*PCFileName: \"VELK" +
           name +
           ".PPD\"\n*Manufacturer: \"Velk\"\n"
           "*Product: \"(Velk " +
           name + ")\"\n*ModelName: \"Velk " + name +
           "\"\n"
           "*NickName: \"Velk " +
           name +
           "\"\n*ColorDevice: True\n*DefaultResolution: 300dpi\n"
           "*DefaultPageSize: " +
           name + "\n*PageSize " + name + "/" + name + ": " + setup +
           "*DefaultPageRegion: " + name + "\n*PageRegion " + name + "/" + name + ": " + setup +
           "*DefaultImageableArea: " + name + "\n*ImageableArea " + name + "/" + name + ": \"" +
           area + "\"\n*DefaultPaperDimension: " + name + "\n*PaperDimension " + name + "/" + name +
           ": \"" + size + "\"\n";
}

// The folder is created on the first call, so callers may write into it at once.
fs::path Folder() {
    static const fs::path folder = [] {
        const fs::path path = fs::temp_directory_path() / "velk-printer";
        fs::create_directories(path);
        return path;
    }();
    return folder;
}

fs::path JobFile() {
    return Folder() / "job.ps";
}

// Wine's own path on the host, from one of its files.
std::string UnixPath(const fs::path& path) {
    using Convert = char*(CDECL*)(LPCWSTR);
    // Looked up once; outside Wine the export is absent, the pointer stays null and each call
    // throws.
    static const auto convert = reinterpret_cast<Convert>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleA("kernel32.dll"), "wine_get_unix_file_name")));
    if (!convert) throw std::runtime_error("Not under Wine: the host's programs are not at hand");
    char* unix = convert(fs::absolute(path).wstring().c_str());
    if (!unix) throw std::runtime_error("No host path for " + path.string());
    std::string converted = unix;
    // Wine allocates the result on the process heap and the caller owns it, so it is copied first
    // and then freed here.
    HeapFree(GetProcessHeap(), 0, unix);
    return converted;
}

// Call it directly after the API call it checks, since the message takes its code from
// GetLastError.
void Require(bool done, const std::string& what) {
    if (!done)
        throw std::runtime_error(what + " failed with error " + std::to_string(GetLastError()));
}

// Wine starts a program of the host without a handle to wait for, so the script leaves a mark.
void RunOnHost(const std::string& script) {
    const fs::path mark = Folder() / "done";
    // A mark left by an earlier script would end the wait below before this one has finished.
    fs::remove(mark);
    const fs::path file = Folder() / "script.sh";
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before the shell starts. The touch stands on a line of its own and runs even if the script's
    // commands fail; callers notice a failure by the missing output.
    std::ofstream(file, std::ios::binary) << script << "\ntouch '" << UnixPath(mark) << "'\n";
    std::string command = "start.exe /unix /bin/sh " + UnixPath(file);
    STARTUPINFOA startup = {.cb = sizeof startup};
    PROCESS_INFORMATION process = {};
    Require(CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW,
                           nullptr, nullptr, &startup, &process),
            "Starting the host's shell");
    // This waits only for start.exe, which may end before the host's shell does; the loop below
    // waits for the script itself.
    WaitForSingleObject(process.hProcess, INFINITE);
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (!fs::exists(mark)) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("The host's programs did not finish: " + script);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

// The driver is named after the paper.
void AddDriver(const Paper& paper) {
    const fs::path description = Folder() / ("velk-" + std::string(paper.name) + ".ppd");
    std::ofstream(description, std::ios::binary) << Describe(paper);
    char system[MAX_PATH];
    GetSystemDirectoryA(system, MAX_PATH);
    std::string driver = std::string(system) + "\\wineps.drv";
    std::string data = description.string();
    // The PPD is the driver's data file, and wineps.drv serves as both the driver and its
    // configuration module.
    DRIVER_INFO_3A info = {.cVersion = 3,
                           .pName = const_cast<char*>(paper.name),
                           .pDriverPath = driver.data(),
                           .pDataFile = data.data(),
                           .pConfigFile = driver.data()};
    Require(AddPrinterDriverExA(nullptr, 3, reinterpret_cast<BYTE*>(&info),
                                APD_COPY_NEW_FILES | APD_COPY_FROM_DIRECTORY),
            "AddPrinterDriverEx");
}

// The port is a host path, and the driver is found by the paper's name, so AddDriver must have run
// for that paper.
void AddFilePrinter(const char* name, const Paper& paper, std::string port) {
    PRINTER_INFO_2A printer = {.pPrinterName = const_cast<char*>(name),
                               .pPortName = port.data(),
                               .pDriverName = const_cast<char*>(paper.name),
                               .pPrintProcessor = const_cast<char*>("WinPrint"),
                               .pDatatype = const_cast<char*>("RAW")};
    const HANDLE added = AddPrinterA(nullptr, 2, reinterpret_cast<BYTE*>(&printer));
    Require(added != nullptr, "AddPrinter");
    ClosePrinter(added);
}

// A missing file reads as an empty string, without an error.
std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace

void InstallFilePrinter() {
    // Runs once per process; if a step throws, the static stays unset and the next call starts
    // over.
    static const bool installed = [] {
        AddDriver(kA4);
        AddDriver(kA6);
        AddDriver(kA3);
        AddFilePrinter(kPrinterName, kA4, UnixPath(JobFile()));
        AddFilePrinter(kSmallPrinterName, kA6, UnixPath(JobFile()));
        AddFilePrinter(kLargePrinterName, kA3, UnixPath(JobFile()));
        // The folder in this port is never created, so a job sent here has nowhere to go. The
        // suffix is added after the conversion, so only the existing folder is converted.
        AddFilePrinter(kBrokenPrinterName, kA4, UnixPath(Folder()) + "/no-such-folder/job.ps");
        Require(SetDefaultPrinterA(kPrinterName), "SetDefaultPrinter");
        return true;
    }();
    (void)installed;
}

// Creates the file if need be, so that ReadLastJob can ask for its size even when nothing was
// printed.
void ForgetJobs() {
    std::ofstream(JobFile(), std::ios::binary | std::ios::trunc);
}

PrintedJob ReadLastJob(const std::string& name) {
    PrintedJob job = {.sent = fs::file_size(JobFile()) > 0};
    // Old results are removed first, so a failed conversion gives no pages and a sheet of "0 x 0",
    // not those of the job before.
    std::string script = "cd '" + UnixPath(Folder()) + "' && rm -f job.pdf job.txt info.txt && " +
                         "ps2pdf '" + UnixPath(JobFile()) +
                         "' job.pdf && pdfinfo job.pdf > info.txt" +
                         " && pdftotext -layout job.pdf job.txt";
    // The name is used only here, as the prefix of the PNG files, one for each page.
    if (const char* folder = std::getenv("VELK_SCREENSHOTS")) {
        script += " && pdftoppm -r 40 -png job.pdf '" + UnixPath(fs::path(folder) / name) + "'";
    }
    RunOnHost(script);
    std::istringstream text(ReadFile(Folder() / "job.txt"));
    // A form feed ends each page, so "a\fb\f" gives two entries; a blank page in the middle stays
    // as an empty one and keeps the later pages in place.
    for (std::string page; std::getline(text, page, '\f');) job.pages.push_back(page);
    // The last page ends with a form feed as well.
    if (!job.pages.empty() && job.pages.back().find_first_not_of("\n ") == std::string::npos) {
        job.pages.pop_back();
    }
    // A sheet in landscape may come as one in portrait that is turned.
    float width = 0;
    float height = 0;
    int turned = 0;
    std::istringstream info(ReadFile(Folder() / "info.txt"));
    for (std::string line; std::getline(info, line);) {
        // Lines that do not match leave the variables as they are, so each value comes from its
        // own line of the pdfinfo output.
        sscanf(line.c_str(), "Page size: %f x %f", &width, &height);
        sscanf(line.c_str(), "Page rot: %d", &turned);
    }
    // A turn of 90 or 270 swaps the sides, so 595 x 842 is reported as "842 x 595"; 0 and 180
    // leave them.
    if (turned % 180 != 0) std::swap(width, height);
    // The casts drop fractions: 595.28 becomes 595.
    job.sheet =
        std::to_string(static_cast<int>(width)) + " x " + std::to_string(static_cast<int>(height));
    return job;
}

// Pages count from 1. At 300 dpi an A4 page is about 2479 pixels wide.
Picture ReadPrintedPage(int page) {
    const std::string number = std::to_string(page);
    RunOnHost("cd '" + UnixPath(Folder()) + "' && rm -f page.bmp && " +
              "gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=bmp16m -r300 -dFirstPage=" + number +
              " -dLastPage=" + number + " -sOutputFile=page.bmp job.pdf");
    const std::string file = (Folder() / "page.bmp").string();
    const UniqueBitmap bitmap(static_cast<HBITMAP>(LoadImageA(
        nullptr, file.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION)));
    // The old page.bmp was removed above, so a page that was not rendered ends here and not with
    // the picture of an earlier one.
    if (!bitmap) throw std::runtime_error("The job has no page " + number);
    BITMAP format = {};
    GetObjectA(bitmap.get(), sizeof format, &format);
    return Picture::Drawn({format.bmWidth, format.bmHeight}, [&](HDC dc) {
        // Destroyed in reverse order: the selection goes before its DC, and both before the
        // bitmap.
        const UniqueDc source(CreateCompatibleDC(dc));
        const SelectedObject selected(source.get(), bitmap.get());
        BitBlt(dc, 0, 0, format.bmWidth, format.bmHeight, source.get(), 0, 0, SRCCOPY);
    });
}

}  // namespace velk::test
