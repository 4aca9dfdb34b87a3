#include "win/dialog_items.h"

#include <uxtheme.h>

#include <algorithm>

namespace velk {
namespace {

LPARAM AsParam(const void* pointer) {
    return reinterpret_cast<LPARAM>(pointer);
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
    Clear();
    for (const std::string& item : items) Add(item);
}

void ItemList::Add(const std::string& item) const {
    Send(protocol_->add, 0, AsParam(item.c_str()));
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
    Send(LB_SETCURSEL, selection);
    Send(LB_SETTOPINDEX, top);
}

void ListBox::SetTabStops(std::initializer_list<int> stops) const {
    Send(LB_SETTABSTOPS, stops.size(), AsParam(stops.begin()));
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
