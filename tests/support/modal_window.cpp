/*
 * Reads and works the controls of a dialog through window messages. Reading goes from an id to its
 * window by Item; actions go through UsableItem, which insists that a user could reach the
 * control. Both end in Refuse when that fails, and its exception stops the script. List boxes,
 * combo boxes and tabs share one table, whose row for a window class tells how to count, read and
 * choose entries. Messages are sent and not posted, so their handlers have run when an action
 * returns.
 */
#include "support/modal_window.h"

#include <commctrl.h>

#include <algorithm>
#include <array>
#include <stdexcept>

#include "text/strings.h"

namespace velk::test {
namespace {

[[noreturn]] void Refuse(int id, const std::string& why) {
    throw std::runtime_error("Control " + std::to_string(id) + " " + why);
}

int Ask(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    return static_cast<int>(SendMessageA(window, message, wParam, lParam));
}

bool IsA(HWND window, std::string_view className) {
    std::array<char, 64> name{};
    GetClassNameA(window, name.data(), name.size());
    return EqualsIgnoreCase(name.data(), className);
}

std::string TextOf(HWND window) {
    // The length excludes the terminator, so "Name" needs 5 characters of room; the copied count
    // of 4 then cuts the string to size.
    std::string text(GetWindowTextLengthA(window) + 1, '\0');
    text.resize(GetWindowTextA(window, text.data(), text.size()));
    return text;
}

std::vector<HWND> Descendants(HWND window) {
    std::vector<HWND> found;
    const auto collect = [](HWND child, LPARAM list) WINAPI -> BOOL {
        reinterpret_cast<std::vector<HWND>*>(list)->push_back(child);
        return TRUE;
    };
    EnumChildWindows(window, collect, reinterpret_cast<LPARAM>(&found));
    return found;
}

// GetDlgItem sees direct children only, so controls inside a nested page are looked for among all
// descendants.
HWND FindItem(HWND dialog, int id) {
    if (const HWND child = GetDlgItem(dialog, id)) return child;
    const std::vector<HWND> all = Descendants(dialog);
    const auto found = std::ranges::find(all, id, GetDlgCtrlID);
    return found == all.end() ? nullptr : *found;
}

void SendCommand(HWND item, WORD code) {
    // Goes to the control's own parent, as a real notification does, which need not be the dialog
    // itself.
    Ask(GetParent(item), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(item), code),
        reinterpret_cast<LPARAM>(item));
}

int SendNotify(HWND item, UINT code) {
    const NMHDR header{item, static_cast<UINT_PTR>(GetDlgCtrlID(item)), code};
    return Ask(GetParent(item), WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header));
}

std::string ReadRow(HWND list, int row, UINT lengthMessage, UINT textMessage) {
    std::string text(Ask(list, lengthMessage, row) + 1, '\0');
    text.resize(Ask(list, textMessage, row, reinterpret_cast<LPARAM>(text.data())));
    return text;
}

// What differs between the controls that offer a choice of rows.
struct Chooser {
    const char* className;
    UINT countMessage;
    UINT selectionMessage;
    std::string (*read)(HWND, int row);
    void (*choose)(HWND, int row);
};

constexpr Chooser kChoosers[] = {
    {WC_LISTBOXA, LB_GETCOUNT, LB_GETCURSEL,
     [](HWND list, int row) { return ReadRow(list, row, LB_GETTEXTLEN, LB_GETTEXT); },
     [](HWND list, int row) {
         // Setting the selection by message notifies no one, so the notification is sent by hand,
         // if the list's style asks for it.
         Ask(list, LB_SETCURSEL, row);
         if (GetWindowLongA(list, GWL_STYLE) & LBS_NOTIFY) SendCommand(list, LBN_SELCHANGE);
     }},
    {WC_COMBOBOXA, CB_GETCOUNT, CB_GETCURSEL,
     [](HWND combo, int row) { return ReadRow(combo, row, CB_GETLBTEXTLEN, CB_GETLBTEXT); },
     [](HWND combo, int row) {
         Ask(combo, CB_SETCURSEL, row);
         SendCommand(combo, CBN_SELENDOK);
         SendCommand(combo, CBN_SELCHANGE);
     }},
    {WC_TABCONTROLA, TCM_GETITEMCOUNT, TCM_GETCURSEL,
     [](HWND tabs, int row) {
         std::array<char, 256> text{};
         TCITEMA item{.mask = TCIF_TEXT, .pszText = text.data(), .cchTextMax = text.size()};
         Ask(tabs, TCM_GETITEMA, row, reinterpret_cast<LPARAM>(&item));
         return std::string(text.data());
     },
     [](HWND tabs, int row) {
         // Choosing the current tab changes nothing and notifies no one. A nonzero answer to
         // TCN_SELCHANGING is the parent's veto, after which the selection must stay.
         if (Ask(tabs, TCM_GETCURSEL) == row || SendNotify(tabs, TCN_SELCHANGING)) return;
         Ask(tabs, TCM_SETCURSEL, row);
         SendNotify(tabs, TCN_SELCHANGE);
     }},
};

const Chooser& ChooserOf(HWND item) {
    for (const Chooser& chooser : kChoosers) {
        if (IsA(item, chooser.className)) return chooser;
    }
    Refuse(GetDlgCtrlID(item), "has no rows");
}

}  // namespace

HWND ModalWindow::Item(int id) const {
    if (const HWND item = FindItem(window_, id)) return item;
    Refuse(id, "does not exist in \"" + Caption() + "\"");
}

HWND ModalWindow::UsableItem(int id) const {
    // The order decides which reason is given: an ended dialog is hidden and its controls with it,
    // so without this check they would be reported as hidden themselves.
    if (!IsOpen()) Refuse(id, "belongs to a dialog that has ended");
    if (!IsVisible(id)) Refuse(id, "is hidden");
    // The dialog itself is disabled while a modal box that it owns is open.
    if (!IsEnabled(id) || !IsWindowEnabled(window_)) Refuse(id, "is disabled");
    return Item(id);
}

std::string ModalWindow::Caption() const {
    return TextOf(window_);
}

bool ModalWindow::Has(int id) const {
    return FindItem(window_, id) != nullptr;
}

bool ModalWindow::IsChecked(int id) const {
    return Ask(Item(id), BM_GETCHECK) == BST_CHECKED;
}

int ModalWindow::FocusedId() const {
    const HWND focus = GetFocus();
    // In an editable combo box the focus is on the inner edit, so the id of the combo box around
    // it is given.
    return GetDlgCtrlID(IsA(GetParent(focus), WC_COMBOBOXA) ? GetParent(focus) : focus);
}

int ModalWindow::DefaultButton() const {
    for (const HWND child : Descendants(window_)) {
        const bool marked = Ask(child, WM_GETDLGCODE) & DLGC_DEFPUSHBUTTON;
        if (marked && IsWindowVisible(child)) return GetDlgCtrlID(child);
    }
    return 0;
}

std::string ModalWindow::Text(int id) const {
    const HWND item = Item(id);
    // The window text of a combo box already is its selected entry, or what was typed.
    if (!IsA(item, WC_LISTBOXA) && !IsA(item, WC_TABCONTROLA)) return TextOf(item);
    const int row = SelectedRow(id);
    return row < 0 ? "" : ChooserOf(item).read(item, row);
}

std::vector<std::string> ModalWindow::Entries(int id) const {
    const HWND item = Item(id);
    const Chooser& chooser = ChooserOf(item);
    std::vector<std::string> entries(Ask(item, chooser.countMessage));
    for (int row = 0; std::string & entry : entries) entry = chooser.read(item, row++);
    return entries;
}

int ModalWindow::SelectedRow(int id) const {
    return Ask(Item(id), ChooserOf(Item(id)).selectionMessage);
}

int ModalWindow::RowOf(int id, std::string_view entry) const {
    const std::vector<std::string> entries = Entries(id);
    // The match is exact, case included, and the first of equal entries wins.
    const auto found = std::ranges::find(entries, entry);
    if (found != entries.end()) return static_cast<int>(found - entries.begin());
    std::string offered;
    for (const std::string& each : entries) AppendToList(offered, each, " | ");
    Refuse(id, "does not offer \"" + std::string(entry) + "\", only: " + offered);
}

std::string ModalWindow::MessageText() const {
    constexpr int kTextId = 0xFFFF;
    // A window without this control gives an empty text and no exception, so that a failure can
    // describe any modal window.
    return GetDlgItem(window_, kTextId) ? Text(kTextId) : "";
}

UINT ModalWindow::MessageIcon() const {
    const std::pair<LPCTSTR, UINT> icons[] = {{IDI_ERROR, MB_ICONERROR},
                                              {IDI_QUESTION, MB_ICONQUESTION},
                                              {IDI_WARNING, MB_ICONWARNING},
                                              {IDI_INFORMATION, MB_ICONINFORMATION}};
    for (const HWND child : Descendants(window_)) {
        const auto shown = reinterpret_cast<HICON>(SendMessageA(child, STM_GETICON, 0, 0));
        for (const auto& [name, flag] : icons) {
            // The system's icons are shared, so loading one again yields the same handle and the
            // handles can be compared.
            if (shown == LoadIcon(nullptr, name)) return flag;
        }
    }
    return 0;
}

void ModalWindow::Focus(int id) {
    SetFocus(UsableItem(id));
}

void ModalWindow::Click(int id) {
    // A radio button would take the focus alone for a click, and be clicked twice.
    if (!(Ask(UsableItem(id), WM_GETDLGCODE) & DLGC_RADIOBUTTON)) Focus(id);
    // Checked again, as the change of focus may have made the dialog hide or disable the control.
    Ask(UsableItem(id), BM_CLICK);
}

void ModalWindow::Check(int id, bool checked) {
    if (IsChecked(id) != checked) Click(id);
}

void ModalWindow::Type(int id, std::string_view text) {
    Focus(id);
    // The first child of an editable combo box is its edit. A drop-down list has none, and the
    // null window then fails the class check.
    const HWND edit = IsA(Item(id), WC_COMBOBOXA) ? GetWindow(Item(id), GW_CHILD) : Item(id);
    if (!IsA(edit, WC_EDITA) || GetWindowLongA(edit, GWL_STYLE) & ES_READONLY) {
        Refuse(id, "takes no text");
    }
    Ask(edit, EM_SETSEL, 0, -1);
    // Replacing the selection respects the text limit and tells the parent of the change, as
    // typing does; setting the window text would ignore the limit.
    Ask(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(std::string(text).c_str()));
}

void ModalWindow::Select(int id, int row) {
    Focus(id);
    const HWND item = Item(id);
    const Chooser& chooser = ChooserOf(item);
    // With three rows, 0 to 2 are valid; -1, which would clear the selection, is refused.
    if (row < 0 || row >= Ask(item, chooser.countMessage)) {
        Refuse(id, "has no row " + std::to_string(row));
    }
    chooser.choose(item, row);
}

void ModalWindow::Select(int id, std::string_view entry) {
    Select(id, RowOf(id, entry));
}

void ModalWindow::DoubleClick(int id, int row) {
    Select(id, row);
    // The first click of a real double click selects the row, hence Select before this. Its
    // handlers may have disabled the control, hence the second check.
    SendCommand(UsableItem(id), LBN_DBLCLK);
}

void ModalWindow::DoubleClick(int id, std::string_view entry) {
    DoubleClick(id, RowOf(id, entry));
}

}  // namespace velk::test
