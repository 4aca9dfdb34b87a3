// The control's picture: on the screen, for a container without our window, and in a file.
#include <utility>
#include <vector>

#include "control/velk_ctrl.h"
#include "drawing/bitmap_file.h"
#include "drawing/gdi.h"

namespace velk {
namespace {

// All three bytes are equal, so the order of red and blue in a COLORREF makes no difference.
constexpr COLORREF kCornerColour = 0xC8C8C8;

}  // namespace

void CVelkCtrl::OnDraw(HDC dc, const RECT& bounds, std::span<const RECT> invalid) {
    // Off from SetERD until FinishLoad, so that a half loaded diagram is never shown.
    if (!properties_.candraw) return;
    // The first picture in a window finds no client size yet. Fitting comes before drawing,
    // because it creates the scroll bars and settles the origin that the picture depends on.
    if (Window() && !clientSize_) FitToWindow();
    std::vector<Rect> parts;
    for (const RECT& part : invalid) parts.push_back(FromWin32(part));
    DrawBuffered(dc, FromWin32(bounds), parts);
}

void CVelkCtrl::FitToWindow() {
    const Size client = GetClientSize();
    clientSize_ = client;
    SetControlSize({client.width, client.height});
    if (!Window()) return;
    scrollBars_.Create(Window(), client);
    SettleOrigin();
}

// The file is written from the buffer, since other windows may cover parts of ours; so the buffer
// then holds the whole picture, and otherwise only the invalid parts.
void CVelkCtrl::DrawBuffered(HDC dc, const Rect& bounds, std::span<const Rect> invalid) {
    // Taking the name also clears it, so one request writes one file and later repaints write
    // none.
    const std::string filename = std::exchange(pendingBitmap_, {});
    const Size size = {bounds.Width(), bounds.Height()};
    const Canvas canvas(dc, size);
    if (!canvas.Dc()) return;
    std::vector<Rect> parts;
    for (const Rect& part : invalid) {
        // The canvas begins at its own zero point. With bounds at (100, 50), a part at (130, 70)
        // lies at (30, 20) in the canvas, and CopyTo below uses the same offset to bring it back.
        parts.push_back(Rect::At(part.TopLeft() - bounds.TopLeft(), {part.Width(), part.Height()}));
    }
    // An empty list of parts stands for the whole picture, which the file needs.
    DrawScene(canvas.Dc(), size, filename.empty() ? parts : std::span<const Rect>());
    for (const Rect& part : invalid) canvas.CopyTo(dc, part, part.TopLeft() - bounds.TopLeft());
    if (filename.empty()) return;
    // The strips at the right and at the bottom, where scroll bars go, are left out of the file.
    ExportBitmap(canvas.Dc(), {size.width - kScrollBarWidth, size.height - kScrollBarWidth},
                 filename);
}

// Only notes the name and asks for a repaint; DrawBuffered writes the file when that comes. So
// true does not mean that the file exists, and a second call before the repaint replaces the first
// name.
bool CVelkCtrl::saveBitmap(const std::string& filename) {
    pendingBitmap_ = filename;
    InvalidateOCX();
    return true;
}

// Paints from back to front: background, page lines, grid dots, diagram, rubber band, corner. Each
// step may cover the ones before it, so their order matters.
void CVelkCtrl::DrawScene(HDC dc, Size size, std::span<const Rect> parts) const {
    const Scene scene = {dc, Rect::At({}, size), document_, tools_, GetSceneStyle(), parts};
    // Without a window there may be no client size, and then the size of the picture itself
    // serves.
    const ScreenView view = GetScreenView(clientSize_.value_or(size));
    Fill(dc, scene.area, tools_.GetBackgroundBrush());
    if (const std::optional<Grid> pages = GetPageGrid(view)) DrawPageLines(scene, *pages);
    if (properties_.raster) DrawGridDots(scene, DotGrid(view));
    DrawOnBackground(scene);
    DrawRubberBand(scene, pointer_.GetRubberBand());
    if (scrollBars_.IsEitherShown()) {
        // Fills the square where the two bars meet. In a client area of 600 by 400 it reaches from
        // (600, 400) back by the width of a bar in both directions.
        const Point corner = {view.client.width, view.client.height};
        Fill(dc, Rect::Spanning(corner, corner - Point{kScrollBarWidth, kScrollBarWidth}),
             kCornerColour);
    }
}

void CVelkCtrl::DrawOnBackground(const Scene& scene) const {
    // Keeps the brush and the background colour chosen below from reaching what DrawScene paints
    // afterwards.
    const SavedDc saved(scene.dc);
    SelectObject(scene.dc, tools_.GetBackgroundBrush());
    SetBkColor(scene.dc, tools_.GetBackgroundColor());
    DrawDiagram(scene);
}

SceneStyle CVelkCtrl::GetSceneStyle() const {
    return {.shortNameLength = properties_.shortassonames,
            .showsInactive = IsEditable(),
            .paleFrames = properties_.drawassociation,
            .draggingTables = pointer_.IsDraggingTables()};
}

// Where the pages begin is looked for only where there are pages.
ScreenView CVelkCtrl::GetScreenView(Size client) const {
    return {document_.GetZoom(),
            document_.origin,
            document_.GetExtent(),
            client,
            scrollBars_.GetVisibleSize(client),
            printer_.GetPage() ? document_.GetNearestPosition() : PointF{}};
}

// No page from the printer means no grid, so DrawScene draws no page lines and HitTestPageLine
// finds none.
std::optional<Grid> CVelkCtrl::GetPageGrid(const ScreenView& view) const {
    if (!printer_.GetPage()) return std::nullopt;
    return PageGrid(view, *printer_.GetPage(), document_.printScale);
}

PageHit CVelkCtrl::HitTestPageBorder(Point point) const {
    // Tables lie above the page lines, so a table under the point wins over a line that runs
    // behind it.
    if (const tabelle* table = document_.HitTest(point)) return {table->GetMouseTarget(point)};
    return HitTestPageLine(point);
}

PageHit CVelkCtrl::HitTestPageLine(Point point) const {
    const std::optional<Grid> pages = GetPageGrid(GetScreenView(GetClientSize()));
    return pages ? HitTestPageLines(*pages, point) : PageHit{};
}

}  // namespace velk
