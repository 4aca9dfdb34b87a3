// A table's box with its header, its field rows and its buttons.
#include <algorithm>
#include <climits>
#include <cmath>
#include <string_view>
#include <utility>

#include "drawing/gdi.h"
#include "drawing/scene.h"
#include "text/strings.h"

namespace velk {
namespace {

constexpr std::pair<std::string_view, std::string_view> kShortTypeNames[] = {
    {"character", "chr"}, {"date", "dat"},     {"integer", "int"},     {"decimal", "dec"},
    {"logical", "log"},   {"datetime", "dti"}, {"datetime-tz", "dtz"}, {"recid", "rec"},
    {"CLOB", "CLB"},      {"BLOB", "BLB"},
};

// The comparison is exact, including case. A type without an entry is shown under its full name.
std::string_view ShortTypeName(std::string_view dataType) {
    for (const auto& [name, shortName] : kShortTypeNames) {
        if (name == dataType) return shortName;
    }
    return dataType;
}

// Selection decides between red and black, and paleFrames then picks the lighter shade of either.
Pen FramePen(const tabelle& table, const SceneStyle& style) {
    if (table.IsSelected()) return style.paleFrames ? Pen::LightRed : Pen::Red;
    return style.paleFrames ? Pen::Grey : Pen::Black;
}

// Fills and frames the box, and confines all further drawing to it.
void DrawOutline(const Scene& scene, const tabelle& table, Pen pen) {
    const Zoom zoom = scene.document.GetZoom();
    const auto [left, top, right, bottom] = table.GetRect();
    const UniqueRegion outline(
        CreateRoundRectRgn(left, top, right, bottom, zoom.CornerSize(), zoom.CornerSize()));
    const UniqueBrush inside(CreateSolidBrush(table.type->boxColour));
    // FrameRgn paints with a brush, so the pen's colour is looked up and made into one.
    const UniqueBrush frame(CreateSolidBrush(zeichenmittel::GetPenColor(pen)));
    // GDI keeps its own copy of the region, so the clipping outlasts `outline` and this function.
    // It replaces any clipping set before, and DrawTable's SavedDc puts that back.
    SelectClipRgn(scene.dc, outline.get());
    FillRgn(scene.dc, outline.get(), inside.get());
    FrameRgn(scene.dc, outline.get(), frame.get(), zoom.ThickWidth(), zoom.ThickWidth());
}

// From frame to frame: the outline clips what the pen's width adds.
void DrawHeaderRule(const Scene& scene, const TableBox& box, Pen pen) {
    const SelectedObject selected(scene.dc, scene.tools.GetPen(pen));
    const Point start = box.rect.TopLeft() + Point{0, Trunc(box.headerHeight)};
    DrawLines(scene.dc, {start, {box.rect.right, start.y}});
}

void DrawButtons(const Scene& scene, const tabelle& table) {
    const HBRUSH blue = scene.tools.GetBlueBrush();
    if (table.OffersNoFields()) Fill(scene.dc, table.GetBox().noFieldsButton, blue);
    if (table.OffersAllFields()) Fill(scene.dc, table.GetBox().allFieldsButton, blue);
}

// The room from x to the buttons that show and hide the field rows, where there are any.
int RoomBeforeButtons(const tabelle& table, int x) {
    // INT_MAX stands for no limit; the caller takes the smaller of this and the text's own width.
    if (!table.OffersNoFields() && !table.OffersAllFields()) return INT_MAX;
    int buttons = INT_MAX;
    // Both triangles are measured even if only one is offered, so the name is cut at the same
    // place in either case. The result is negative if x lies beyond them, and WriteText then draws
    // nothing.
    for (const Triangle& button : {table.GetBox().allFieldsButton, table.GetBox().noFieldsButton}) {
        for (const Point corner : button.corners) buttons = std::min(buttons, corner.x);
    }
    return buttons - x;
}

void DrawHeader(const Scene& scene, const tabelle& table) {
    const TableBox& box = table.GetBox();
    const bool twoLines = scene.document.tableView.HasLabelLine();
    // With a label line, name and label get half the header each: a height of 36 makes `line` 18,
    // and the width below then loses 18 / 9 * 6 = 12 pixels.
    const float line = twoLines ? box.headerHeight / 2 : box.headerHeight;
    const int inset = scene.document.GetZoom().Margin();
    // The mark is drawn first because the returned value shifts the text to the right of it.
    const int mark =
        scene.tools.DrawMarkBitmap(scene.dc, table.linkId != kNoId, box.rect.TopLeft());
    const Point corner = box.rect.TopLeft() + Point{inset + mark, inset};
    const int width = box.body.width - Trunc(line / 9 * 6);
    const int height = Trunc(box.headerHeight) - inset;
    const auto write = [&](HFONT font, std::string_view text, int down, int across) {
        const SelectedObject selected(scene.dc, font);
        WriteText(scene.dc, text, Rect::At(corner + Point{0, down}, {across, height}));
    };
    // Only the name shares its height with the buttons; the label line lies below them.
    const int nameWidth = std::min(width, RoomBeforeButtons(table, corner.x));
    write(scene.tools.GetHeaderFont(), table.GetName(), 0, nameWidth);
    if (!twoLines) return;
    write(scene.tools.GetItalicFont(), LabelOrName(table.label, table.GetName()), Trunc(line),
          width);
}

// A selected field takes the system's highlight text colour to match the fill that DrawField puts
// under it, so its key level does not show while it is selected.
COLORREF TextColour(const feld& field, TableViewType view) {
    if (field.IsSelected()) return GetSysColor(COLOR_HIGHLIGHTTEXT);
    return zeichenmittel::GetTextColor(view.ColoursByIndex() ? field.GetTable().GetKeyLevel(field)
                                                             : KeyLevel::None);
}

// The name has the whole width, or else half of it beside the data type and the format. The type
// has all the room up to the format, so that its short names fit at every zoom.
void WriteColumns(const Scene& scene, const feld& field, const Rect& row, int mark) {
    // Take a whole width of 200 and a gap of 20: with types shown, the name gets 80 pixels less
    // the mark, the type runs from 100 to 140, and the format starts at 140 with 40 pixels.
    // Without types the name gets 180 less the mark.
    const Zoom zoom = scene.document.GetZoom();
    const float whole = std::trunc(field.GetTable().size.width) * zoom.Scale();
    const auto gap = static_cast<float>(zoom.level / 5);
    const auto write = [&](std::string_view text, int x, int width) {
        WriteText(scene.dc, text, Rect::At({row.left + x, row.top}, {width, row.Height()}));
    };
    const bool showsTypes = scene.document.tableView.ShowsDataTypes();
    // The mark is added to the start and taken from the width, so the name's right edge stays put
    // with or without one.
    write(scene.document.erdView == 0 ? field.name : LabelOrName(field.label, field.name),
          zoom.Margin() + mark, Trunc((showsTypes ? whole / 2 : whole) - gap) - mark);
    if (!showsTypes) return;
    const int type = Trunc(whole / 2);
    const int format = Trunc(whole * 7 / 10);
    write(ShortTypeName(field.dataType), type, format - type);
    write(field.format, format, Trunc(whole * 3 / 10 - gap));
}

void DrawField(const Scene& scene, const feld& field, const Rect& row) {
    // The highlight has to come before the mark and the texts, which it would otherwise cover.
    if (field.IsSelected()) Fill(scene.dc, row, GetSysColor(COLOR_HIGHLIGHT));
    SetTextColor(scene.dc, TextColour(field, scene.document.tableView));
    // A linked field gets its own mark only if its table has no link.
    const bool marked = field.linkId != kNoId && !field.GetTable().HasLink();
    WriteColumns(scene, field, row, scene.tools.DrawMarkBitmap(scene.dc, marked, row.TopLeft()));
}

void DrawFields(const Scene& scene, const tabelle& table) {
    const SelectedObject font(scene.dc, scene.tools.GetFieldFont());
    const std::size_t rows = table.CountShownRows();
    // The row number is also the index into the fields, so the rows shown are the first ones of
    // the list. Rows outside the drawing area are skipped.
    for (std::size_t row = 0; row < rows; ++row) {
        const Rect rect = table.GetRowRect(row);
        if (rect.Overlaps(scene.area)) DrawField(scene, table.GetFields()[row], rect);
    }
}

}  // namespace

// The box comes first because its fill would cover everything else and its outline clips what
// follows. SavedDc limits the clipping, the background mode and the text colour to this one table.
void DrawTable(const Scene& scene, const tabelle& table) {
    const SavedDc saved(scene.dc);
    SetBkMode(scene.dc, TRANSPARENT);
    const Pen pen = FramePen(table, scene.style);
    DrawOutline(scene, table, pen);
    if (scene.document.tableView.ShowsFields()) {
        DrawHeaderRule(scene, table.GetBox(), pen);
        Fill(scene.dc, table.GetBox().resizeChooser, scene.tools.GetBlueBrush());
    }
    // At a zoom without text the buttons are left out too, while the frame, header rule and resize
    // chooser are already drawn.
    if (!scene.document.GetZoom().ShowsText()) return;
    // The header sets no text colour and uses the one the device context came with; after
    // DrawFields it would take that of the last field drawn.
    DrawHeader(scene, table);
    DrawFields(scene, table);
    DrawButtons(scene, table);
}

}  // namespace velk
