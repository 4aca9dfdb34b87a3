/*
 * Copies the top left part of a device context into a bitmap, has GDI turn that into uncompressed
 * rows, and writes them behind the two headers and any colour table. CopyPicture, BitmapToDib and
 * WriteDibFile run in that order, and a failure in either of the first two ends the export before
 * the file is opened.
 */
#include "drawing/bitmap_file.h"

#include <cstddef>
#include <fstream>
#include <optional>
#include <vector>

#include "win/handle.h"

namespace velk {
namespace {

constexpr WORD kFileType = 0x4D42;  // "BM"
constexpr int kMostColours = 256;

struct Dib {
    // A BITMAPINFO with room for the largest colour table.
    struct {
        BITMAPINFOHEADER header;
        RGBQUAD colours[kMostColours];
    } info = {};
    std::vector<char> rows;

    DWORD InfoSize() const {
        const WORD depth = info.header.biBitCount;
        // Only depths up to 8 bits carry a colour table: at 8 bits it has 4 << 8 = 1024 bytes, at
        // 24 bits none.
        return sizeof info.header + (depth <= 8 ? sizeof(RGBQUAD) << depth : 0);
    }
};

UniqueBitmap CopyPicture(HDC dc, Size size) {
    UniqueBitmap picture(CreateCompatibleBitmap(dc, size.width, size.height));
    const UniqueDc memory(CreateCompatibleDC(dc));
    // Declared last, so it is destroyed before the device context; GetDIBits requires a bitmap
    // that is not selected into one.
    const SelectedObject selected(memory.get(), picture.get());
    if (!BitBlt(memory.get(), 0, 0, size.width, size.height, dc, 0, 0, SRCCOPY)) return nullptr;
    return picture;
}

std::optional<Dib> BitmapToDib(HDC dc, HBITMAP picture) {
    BITMAP shape = {};
    if (!GetObjectA(picture, sizeof shape, &shape)) return std::nullopt;
    const auto depth = static_cast<WORD>(shape.bmPlanes * shape.bmBitsPixel);
    // Rows are padded to whole 32-bit words: 10 pixels at 24 bits need 30 bytes, and (240 + 31) /
    // 32 * 4 gives 32.
    const auto size = static_cast<DWORD>((shape.bmWidth * depth + 31) / 32 * 4) * shape.bmHeight;
    Dib dib = {.rows = std::vector<char>(size)};
    dib.info.header = {
        sizeof dib.info.header, shape.bmWidth, shape.bmHeight, 1, depth, BI_RGB, size};
    if (!GetDIBits(dc, picture, 0, shape.bmHeight, dib.rows.data(),
                   reinterpret_cast<BITMAPINFO*>(&dib.info), DIB_RGB_COLORS)) {
        return std::nullopt;
    }
    return dib;
}

void WriteDibFile(const std::string& filename, const Dib& dib) {
    const DWORD offset = sizeof(BITMAPFILEHEADER) + dib.InfoSize();
    const BITMAPFILEHEADER header = {.bfType = kFileType,
                                     .bfSize = offset + static_cast<DWORD>(dib.rows.size()),
                                     .bfOffBits = offset};
    std::ofstream file(filename, std::ios::binary);
    file.write(reinterpret_cast<const char*>(&header), sizeof header);
    file.write(reinterpret_cast<const char*>(&dib.info), dib.InfoSize());
    file.write(dib.rows.data(), static_cast<std::streamsize>(dib.rows.size()));
}

}  // namespace

void ExportBitmap(HDC dc, Size size, const std::string& filename) {
    if (size.width <= 0 || size.height <= 0) return;
    // A failed copy arrives here as a null bitmap, for which GetObjectA returns 0, so nothing is
    // written.
    if (const auto dib = BitmapToDib(dc, CopyPicture(dc, size).get())) WriteDibFile(filename, *dib);
}

}  // namespace velk
