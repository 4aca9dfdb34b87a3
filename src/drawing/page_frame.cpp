/*
 * Puts the frame and the header text over a page on which the diagram is already drawn. White
 * rectangles first cover whatever lies in the header band or outside the page, then come the
 * borders and last the texts, since each step would otherwise be painted over by the one before
 * it.
 */
#include "drawing/page_frame.h"

#include "drawing/gdi.h"

namespace velk {
namespace {

// Some devices print a little beyond the area that they report.
constexpr int kOverrun = 100;

void BlankMargins(HDC dc, Size page, int band) {
    const SelectedObject brush(dc, GetStockObject(WHITE_BRUSH));
    const SelectedObject pen(dc, GetStockObject(WHITE_PEN));
    // For a page of 800 by 600 this gives -100, -100, 900 and 700, the outer limits of the four
    // white strips.
    const auto [left, top, right, bottom] = Rect::At({}, page).Inflated(kOverrun);
    DrawRectangle(dc, {left, top, right, band});
    DrawRectangle(dc, {left, top, 0, bottom});
    DrawRectangle(dc, {left, page.height, right, bottom});
    DrawRectangle(dc, {page.width, top, right, bottom});
}

void DrawBorders(HDC dc, Size page, int band) {
    // The hollow brush keeps the diagram inside the borders visible; a filled rectangle would wipe
    // it out.
    const SelectedObject brush(dc, GetStockObject(NULL_BRUSH));
    const SelectedObject pen(dc, GetStockObject(BLACK_PEN));
    DrawRectangle(dc, Rect::At({}, page));
    DrawRectangle(dc, {0, 0, page.width, band});
}

void WriteHeader(HDC dc, const PageSize& page, const std::string& title, const std::string& label) {
    const auto at = [&](int screenPixels) { return Trunc(page.FromScreen(screenPixels)); };
    const UniqueFont font(CreateFontA(at(20), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET,
                                      OUT_TT_PRECIS, CLIP_CHARACTER_PRECIS, DRAFT_QUALITY,
                                      VARIABLE_PITCH | FF_ROMAN, nullptr));
    const SelectedObject selected(dc, font.get());
    // On a sheet too narrow for the title's room, the page's place would not be printed at all.
    const int right = page.pixels.width - at(5);
    // The title normally ends at 450 screen pixels. If a page is 400 pixels wide at a scale of one
    // to one, right is 395, so the split moves to 200 and both texts keep some room.
    const int split = at(450) < right ? at(450) : page.pixels.width / 2;
    WriteText(dc, title, {at(5), at(5), split, at(25)});
    WriteText(dc, label, {split, at(5), right, at(30)}, Align::Right);
}

}  // namespace

std::string PageTitle(const erdmodell& document) {
    std::string title = document.name;
    if (!document.version.empty()) title += ", V " + document.version;
    if (document.IsViewActive()) title += ", " + document.viewName;
    return title;
}

void DrawPageFrame(HDC dc, const PageSize& page, const std::string& title, Point place) {
    const int band = Trunc(page.HeaderBand());
    BlankMargins(dc, page.pixels, band);
    DrawBorders(dc, page.pixels, band);
    WriteHeader(dc, page, title,
                "(y" + std::to_string(place.y + 1) + ", x" + std::to_string(place.x + 1) + ")");
}

}  // namespace velk
