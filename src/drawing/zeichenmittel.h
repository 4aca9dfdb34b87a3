// The drawing tools: the pens, brushes and fonts of the diagram at one zoom.
#pragma once

#include <windows.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "model/geometry.h"
#include "model/index.h"
#include "model/label.h"
#include "model/zoom.h"
#include "text/debugger.h"
#include "win/handle.h"

namespace velk {

// In the order in which they are made. The thick ones frame tables, the thin and dotted ones draw
// associations and the diagram's own lines.
enum class Pen {
    Black,
    AsBlack,
    AsBlackDot,  // the stub of a collapsed end
    Inactive,
    Red,      // a selected table
    RedThin,  // a selected association
    Blue,     // the lasso
    Green,    // the rubber line
    LightRed,
    Grey,
    GreyDot,  // page lines
};

// A tool that cannot be made is reported to the trace object and stays null, which GDI ignores.
// No handle may be kept across CreateTools.
class zeichenmittel final : public TextMeasurer {
public:
    explicit zeichenmittel(debugger& trace);

    void CreateTools(int printScale, Zoom zoom, bool logicalView);

    HPEN GetPen(Pen pen) const { return pens_.at(static_cast<std::size_t>(pen)).get(); }
    HBRUSH GetBackgroundBrush() const { return backgroundBrush_.get(); }
    HBRUSH GetBlueBrush() const { return blueBrush_.get(); }
    HFONT GetHeaderFont() const { return headerFont_.get(); }
    HFONT GetItalicFont() const { return italicFont_.get(); }
    HFONT GetFieldFont() const { return fieldFont_.get(); }

    COLORREF GetBackgroundColor() const { return background_; }
    static COLORREF GetPenColor(Pen pen);
    static COLORREF GetTextColor(KeyLevel level);

    // The whole mark, scaled to the zoom. Gives the room that it takes, whether it is drawn or not.
    int DrawMarkBitmap(HDC dc, bool draw, Point corner) const;

    // In the field font. Every label is measured at every scroll step, so GDI is not asked.
    int Width(std::string_view text) const override;

private:
    void CreatePens();
    void CreateBrushes();
    void CreateFonts();
    void MeasureCharacters();
    void ScaleLinkMark();

    template <typename Handle>
    Handle Checked(Handle tool, std::string_view failure, std::string_view name);

    debugger& trace_;
    Zoom zoom_;
    COLORREF background_ = 0;
    std::array<UniquePen, static_cast<std::size_t>(Pen::GreyDot) + 1> pens_;
    UniqueBrush backgroundBrush_;
    UniqueBrush blueBrush_;
    UniqueFont headerFont_;
    UniqueFont italicFont_;
    UniqueFont fieldFont_;
    UniqueBitmap linkMark_;
    std::vector<std::uint32_t> mark_;  // at the zoom, from the top row down
    int markSize_ = 0;
    std::array<int, 256> characterWidths_{};
};

}  // namespace velk
