#include "win/dialog_items.h"

#include <uxtheme.h>

#include <algorithm>
#include <string_view>

#include "win/handle.h"

namespace velk {
namespace {

LPARAM AsParam(const void* pointer) {
    return reinterpret_cast<LPARAM>(pointer);
}

// A list draws its text a pixel in from its edge; one more on either side keeps it clear.
constexpr int kTextMargin = 3;

// Measures lines in the font of a list, as the list lays them out.
class LineMeter {
public:
    explicit LineMeter(HWND list)
        : dc_(CreateCompatibleDC(nullptr)),
          font_(dc_.get(), reinterpret_cast<HGDIOBJ>(SendMessageA(list, WM_GETFONT, 0, 0))) {}

    // Tabs are expanded to these stops, in pixels.
    int Width(std::string_view line, const std::vector<int>& stops = {}) const {
        return LOWORD(GetTabbedTextExtentA(dc_.get(), line.data(), static_cast<int>(line.size()),
                                           static_cast<int>(stops.size()), stops.data()));
    }

    // A list box counts its tab stops in quarters of the font's average character width.
    int AverageCharWidth() const {
        constexpr std::string_view kLetters =
            "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
        SIZE size{};
        GetTextExtentPoint32A(dc_.get(), kLetters.data(), static_cast<int>(kLetters.size()), &size);
        return std::max<int>((size.cx / 26 + 1) / 2, 1);
    }

private:
    UniqueDc dc_;
    SelectedObject font_;
};

std::vector<std::string_view> ColumnsOf(std::string_view line) {
    std::vector<std::string_view> columns;
    for (std::size_t begin = 0;; ++begin) {
        const std::size_t end = std::min(line.find('\t', begin), line.size());
        columns.push_back(line.substr(begin, end - begin));
        if (end == line.size()) return columns;
        begin = end;
    }
}

// Each column begins at its least stop, or a character's width after the widest text of the
// column before it. In dialog units, as the list box takes them.
std::vector<int> ColumnStops(const std::vector<std::string>& lines, const std::vector<int>& least,
                             const LineMeter& meter) {
    std::vector<int> widths(least.size());
    for (const std::string& line : lines) {
        const std::vector<std::string_view> columns = ColumnsOf(line);
        for (std::size_t i = 0; i < std::min(columns.size(), widths.size()); ++i) {
            widths[i] = std::max(widths[i], meter.Width(columns[i]));
        }
    }
    const int unit = meter.AverageCharWidth();
    std::vector<int> stops;
    int begin = 0;
    for (std::size_t i = 0; i < least.size(); ++i) {
        const int end = begin + widths[i] + unit;
        stops.push_back(std::max(least[i], (end * 4 + unit - 1) / unit));
        begin = MulDiv(stops.back(), unit, 4);
    }
    return stops;
}

std::vector<int> InPixels(const std::vector<int>& stops, const LineMeter& meter) {
    std::vector<int> pixels;
    for (const int stop : stops) pixels.push_back(MulDiv(stop, meter.AverageCharWidth(), 4));
    return pixels;
}

}  // namespace

std::string WindowText(HWND window) {
    std::string text(GetWindowTextLengthA(window), '\0');
    text.resize(GetWindowTextA(window, text.data(), static_cast<int>(text.size()) + 1));
    return text;
}

std::string DialogItem::Text() const {
    if (!Handle()) throw DialogGone();
    return WindowText(Handle());
}

void DialogItem::SetText(const std::string& text) const {
    Send(WM_SETTEXT, 0, AsParam(text.c_str()));
}

void DialogItem::Enable(bool enable) const {
    if (!enable) PassFocusOn();
    EnableWindow(Handle(), enable);
}

void DialogItem::Show(bool show) const {
    if (!show) PassFocusOn();
    ShowWindow(Handle(), show ? SW_SHOWNA : SW_HIDE);
}

void DialogItem::Focus() const {
    if (const HWND item = Handle(); IsWindowEnabled(item)) {
        SendMessageA(dialog_->Handle(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(item), TRUE);
    }
}

void DialogItem::PassFocusOn() const {
    const HWND item = Handle();
    if (item && (GetFocus() == item || IsChild(item, GetFocus()))) {
        SendMessageA(dialog_->Handle(), WM_NEXTDLGCTL, 0, FALSE);
    }
}

LRESULT DialogItem::Send(UINT message, WPARAM wParam, LPARAM lParam) const {
    const HWND item = Handle();
    return item ? SendMessageA(item, message, wParam, lParam) : 0;
}

LRESULT DialogItem::Ask(UINT message, WPARAM wParam, LPARAM lParam) const {
    if (!Handle()) throw DialogGone();
    return Send(message, wParam, lParam);
}

Edit::Range Edit::Selection() const {
    Range range{};
    Ask(EM_GETSEL, AsParam(&range.begin), AsParam(&range.end));
    return range;
}

void Edit::ReplaceSelection(const std::string& text) const {
    Send(EM_REPLACESEL, FALSE, AsParam(text.c_str()));
}

RadioGroup::RadioGroup(const Dialog* dialog, std::initializer_list<int> ids) {
    for (const int id : ids) buttons_.emplace_back(dialog, id);
}

std::optional<std::size_t> RadioGroup::Selection() const {
    const auto checked = std::ranges::find_if(buttons_, &Button::IsChecked);
    if (checked == buttons_.end()) return std::nullopt;
    return checked - buttons_.begin();
}

void RadioGroup::Select(std::optional<std::size_t> choice) const {
    for (std::size_t i = 0; i < buttons_.size(); ++i) buttons_[i].SetChecked(choice == i);
}

std::vector<std::string> ItemList::Items() const {
    std::vector<std::string> items(Count());
    for (std::size_t row = 0; row < items.size(); ++row) items[row] = ItemText(row);
    return items;
}

void ItemList::SetItems(const std::vector<std::string>& items) const {
    Send(protocol_->clear);
    for (const std::string& item : items) Send(protocol_->add, 0, AsParam(item.c_str()));
    FitTo(items);
}

// Columns may move for the new line, and then every line has to be measured again.
void ItemList::Add(const std::string& item) const {
    Send(protocol_->add, 0, AsParam(item.c_str()));
    if (!leastTabStops_.empty()) return FitTo(Items());
    const int width = LineMeter(Handle()).Width(item) + Margin();
    if (width > Send(protocol_->width.get)) Send(protocol_->width.set, width);
}

void ItemList::Clear() const {
    Send(protocol_->clear);
    FitTo({});
}

void ItemList::FitTo(const std::vector<std::string>& lines) const {
    const LineMeter meter(Handle());
    std::vector<int> stops;
    if (!leastTabStops_.empty()) {
        const std::vector<int> units = ColumnStops(lines, leastTabStops_, meter);
        Send(LB_SETTABSTOPS, units.size(), AsParam(units.data()));
        stops = InPixels(units, meter);
    }
    int widest = 0;
    for (const std::string& line : lines) widest = std::max(widest, meter.Width(line, stops));
    // Not 0, which a combo box takes for no change.
    Send(protocol_->width.set, widest > 0 ? widest + Margin() : 1);
}

// A combo box's width is that of its dropped list, with its frame and its scroll bar.
int ItemList::Margin() const {
    if (!protocol_->width.framed) return kTextMargin;
    return kTextMargin + 2 * GetSystemMetrics(SM_CXBORDER) + GetSystemMetrics(SM_CXVSCROLL);
}

std::optional<std::size_t> ItemList::Selection() const {
    const LRESULT row = Ask(protocol_->selection);
    if (row < 0) return std::nullopt;
    return row;
}

std::string ItemList::SelectedText() const {
    const auto row = Selection();
    return row ? ItemText(*row) : std::string();
}

void ItemList::Select(std::optional<std::size_t> row) const {
    constexpr auto kNoRow = static_cast<WPARAM>(-1);
    Send(protocol_->select, row && *row < Count() ? *row : kNoRow);
}

void ItemList::SelectNearest(std::size_t row) const {
    if (Count() > 0) Select(std::min(row, Count() - 1));
}

std::string ItemList::ItemText(std::size_t row) const {
    std::string text(std::max<LRESULT>(Send(protocol_->textLength, row), 0), '\0');
    text.resize(std::max<LRESULT>(Send(protocol_->text, row, AsParam(text.data())), 0));
    return text;
}

void ListBox::Replace(std::size_t row, const std::string& item) const {
    const LRESULT selection = Send(LB_GETCURSEL);
    const LRESULT top = Send(LB_GETTOPINDEX);
    Send(LB_DELETESTRING, row);
    Send(LB_INSERTSTRING, row, AsParam(item.c_str()));
    FitTo(Items());
    Send(LB_SETCURSEL, selection);
    Send(LB_SETTOPINDEX, top);
}

void ListBox::SetTabStops(std::initializer_list<int> stops) {
    leastTabStops_ = stops;
    FitTo(Items());
}

void TabControl::UseDialogColour() const {
    SetWindowTheme(Handle(), L" ", L" ");  // Names that match no style.
}

void TabControl::Add(std::string title) const {
    const TCITEMA tab{.mask = TCIF_TEXT, .pszText = title.data()};
    Send(TCM_INSERTITEMA, Send(TCM_GETITEMCOUNT), AsParam(&tab));
}

std::size_t TabControl::Selection() const {
    return std::max<LRESULT>(Ask(TCM_GETCURSEL), 0);
}

}  // namespace velk
