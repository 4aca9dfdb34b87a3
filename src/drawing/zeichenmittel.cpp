/*
 * Makes the GDI tools that belong to one zoom and answers questions about colours and text widths.
 * CreateTools runs its steps in a fixed order: the zoom and the background are stored first,
 * because the pens, brushes and fonts are derived from them, and the characters are measured after
 * the fonts, because the widths are those of the field font. The link mark is loaded once by the
 * constructor and resampled from that original at each zoom, so scaling losses do not add up.
 * Width and DrawMarkBitmap then work from the tables kept in memory.
 */
#include "drawing/zeichenmittel.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "resources/art/art.h"
#include "win/module.h"

namespace velk {
namespace {

constexpr int kMarkSize = 11;

constexpr char kNoPen[] = "Stift kann nicht erzeugt werden. ";
constexpr char kNoBrush[] = "Pinsel kann nicht erzeugt werden. ";
constexpr char kNoFont[] = "Schriftart kann nicht erzeugt werden. ";

enum class Stroke { Hairline, Thin, Thick };

struct PenRecipe {
    const char* name;
    int style;
    Stroke stroke;
    // A COLORREF is laid out as 0x00BBGGRR, so 0x0000FF is red and 0xFF0000 is blue.
    COLORREF colour;
};

// In the order of Pen.
constexpr PenRecipe kPens[] = {
    {"p_black", PS_SOLID, Stroke::Thick, 0x000000},
    {"p_asblack", PS_SOLID, Stroke::Thin, 0x000000},
    {"p_asblackdot", PS_DOT, Stroke::Hairline, 0x000000},
    {"p_assocInactive", PS_DASHDOTDOT, Stroke::Thin, 0xC0C0C0},
    {"p_redo", PS_SOLID, Stroke::Thick, 0x0000FF},
    {"p_redi", PS_SOLID, Stroke::Thin, 0x0000FF},
    {"p_blue", PS_DOT, Stroke::Hairline, 0xFF0000},
    {"p_green", PS_DOT, Stroke::Hairline, 0x005000},
    {"p_hred", PS_SOLID, Stroke::Thick, 0x6E6EEB},
    {"p_hgrey", PS_SOLID, Stroke::Thick, 0xB4B4B4},
    {"p_greydot", PS_DOT, Stroke::Hairline, 0xA0A0A0},
};

// In the order of KeyLevel.
constexpr std::array<COLORREF, 4> kTextColours = {0x000000, 0x850000, 0x008500, 0x000085};

// GDI draws a pen of width 0 one pixel wide at any zoom. CreatePen keeps a dotted style only up to
// a width of 1, and the PS_DOT recipes depend on that.
int StrokeWidth(Stroke stroke, Zoom zoom) {
    if (stroke == Stroke::Hairline) return 0;
    return stroke == Stroke::Thin ? zoom.ThinWidth() : zoom.ThickWidth();
}

// Grey tells the user that the diagram is as large as it will be on paper.
COLORREF Background(int printScale, Zoom zoom, bool logicalView) {
    if (logicalView) return 0xFFF7F7;
    return zoom.level == printScale ? 0xEFEFEF : 0xFFFFFF;
}

HFONT CreateArial(int height, int weight, bool italic) {
    return CreateFontA(height, 0, 0, 0, weight, italic, FALSE, FALSE, ANSI_CHARSET, OUT_TT_PRECIS,
                       CLIP_DEFAULT_PRECIS, PROOF_QUALITY, DEFAULT_PITCH, "Arial");
}

// Its pixels are read once for each zoom and drawn as device-independent bits, which every device
// takes, printers included.
HBITMAP LoadLinkMark() {
    // Without LR_DEFAULTSIZE, a size of 0 by 0 loads the bitmap at its own size.
    return static_cast<HBITMAP>(LoadImageA(ThisModule(), MAKEINTRESOURCEA(IDB_LINK_MARK),
                                           IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
}

// Pixels of 32 bits, from the top row down.
BITMAPINFO TopDown(int size) {
    BITMAPINFO info{};
    // The negative height is what puts the top row first. Rows of 32-bit pixels need no padding,
    // so pixel (x, y) is found at y * size + x.
    info.bmiHeader = {.biSize = sizeof(BITMAPINFOHEADER),
                      .biWidth = size,
                      .biHeight = -size,
                      .biPlanes = 1,
                      .biBitCount = 32,
                      .biCompression = BI_RGB};
    return info;
}

// The row or column of the mark that a pixel of it at this size shows. Smaller than the mark,
// the first and the last are kept, so that the frame stays whole.
int Sample(int index, int size) {
    if (size >= kMarkSize) return index * kMarkSize / size;
    if (size < 2) return kMarkSize / 2;
    // Rounds to the nearest of the positions 0 to 10. At size 5 the indexes 0 to 4 show 0, 3, 5, 8
    // and 10; plain division as above would end at 8 and lose the last row.
    return ((2 * index * (kMarkSize - 1)) + size - 1) / (2 * (size - 1));
}

}  // namespace

zeichenmittel::zeichenmittel(debugger& trace) : trace_(trace), linkMark_(LoadLinkMark()) {}

// Hands a null handle on after reporting it, so that the caller stores it like any other and the
// remaining tools are still made.
template <typename Handle>
Handle zeichenmittel::Checked(Handle tool, std::string_view failure, std::string_view name) {
    if (!tool) trace_.TraceFailure(0, 0, failure, name);
    return tool;
}

void zeichenmittel::CreateTools(int printScale, Zoom zoom, bool logicalView) {
    zoom_ = zoom;
    background_ = Background(printScale, zoom, logicalView);
    CreatePens();
    CreateBrushes();
    CreateFonts();
    MeasureCharacters();
    ScaleLinkMark();
}

void zeichenmittel::CreatePens() {
    // GetPen and GetPenColor both index by Pen, so a recipe without a pen, or the reverse, must
    // not compile.
    static_assert(std::size(kPens) == std::tuple_size_v<decltype(pens_)>);
    std::ranges::transform(kPens, pens_.begin(), [&](const PenRecipe& pen) {
        const int width = StrokeWidth(pen.stroke, zoom_);
        return UniquePen(Checked(CreatePen(pen.style, width, pen.colour), kNoPen, pen.name));
    });
}

void zeichenmittel::CreateBrushes() {
    backgroundBrush_.reset(Checked(CreateSolidBrush(background_), kNoBrush, "b_hinten"));
    blueBrush_.reset(Checked(CreateSolidBrush(0xFF0000), kNoBrush, "b_blue"));
}

void zeichenmittel::CreateFonts() {
    const int header = zoom_.HeaderFontHeight();
    const int field = zoom_.FieldFontHeight();
    headerFont_.reset(Checked(CreateArial(header, FW_BOLD, false), kNoFont, "schriftart"));
    italicFont_.reset(Checked(CreateArial(header, FW_NORMAL, true), kNoFont, "schriftart"));
    fieldFont_.reset(Checked(CreateArial(field, FW_NORMAL, false), kNoFont, "schriftart2"));
}

void zeichenmittel::MeasureCharacters() {
    const UniqueDc dc(CreateCompatibleDC(nullptr));
    const SelectedObject font(dc.get(), GetFieldFont());
    // Both ends of the range count: 0 to 255 fills the 256 widths exactly. A memory DC is enough,
    // since nothing is drawn.
    GetCharWidth32A(dc.get(), 0, UCHAR_MAX, characterWidths_.data());
}

int zeichenmittel::Width(std::string_view text) const {
    std::int64_t width = 0;
    // The character must be unsigned: a signed byte above 127 would become a negative index.
    for (const unsigned char character : text) width += characterWidths_[character];
    return Trunc(static_cast<double>(width));
}

COLORREF zeichenmittel::GetPenColor(Pen pen) {
    return kPens[static_cast<std::size_t>(pen)].colour;
}

COLORREF zeichenmittel::GetTextColor(KeyLevel level) {
    return kTextColours.at(static_cast<std::size_t>(level));
}

void zeichenmittel::ScaleLinkMark() {
    const int size = std::max(zoom_.Of(kMarkSize), 1);
    std::vector<std::uint32_t> source(kMarkSize * kMarkSize);
    BITMAPINFO info = TopDown(kMarkSize);
    const UniqueDc dc(CreateCompatibleDC(nullptr));
    // Cleared before the read, so that a failure leaves no mark of the previous zoom behind.
    // DrawMarkBitmap takes an empty mark as nothing to draw.
    mark_.clear();
    if (!GetDIBits(dc.get(), linkMark_.get(), 0, kMarkSize, source.data(), &info, DIB_RGB_COLORS)) {
        return;
    }
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            mark_.push_back(source[(Sample(y, size) * kMarkSize) + Sample(x, size)]);
        }
    }
    markSize_ = size;
}

int zeichenmittel::DrawMarkBitmap(HDC dc, bool draw, Point corner) const {
    if (draw && !mark_.empty()) {
        const BITMAPINFO info = TopDown(markSize_);
        const int inset = zoom_.Margin();
        // This call does not stretch, which is why the pixels have to be scaled beforehand.
        SetDIBitsToDevice(dc, corner.x + inset, corner.y + inset, markSize_, markSize_, 0, 0, 0,
                          markSize_, mark_.data(), &info, DIB_RGB_COLORS);
    }
    // Computed from the zoom and not from markSize_, so the layout stays the same when the mark
    // could not be read.
    return zoom_.Of(kMarkSize) + 2;
}

}  // namespace velk
