// An open dialog or message box, read and worked by control id as a user would.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

namespace velk::test {

// An action sends the notifications that the user's would, and returns when the dialog has handled
// them. It throws, which fails the script, when its control is missing, hidden or disabled.
class ModalWindow {
public:
    explicit ModalWindow(HWND window) : window_(window) {}

    HWND Window() const { return window_; }
    HWND Item(int id) const;
    // False as soon as the dialog has been told to end.
    bool IsOpen() const { return IsWindowVisible(window_); }
    std::string Caption() const;

    bool Has(int id) const;
    bool IsVisible(int id) const { return IsWindowVisible(Item(id)); }
    bool IsEnabled(int id) const { return IsWindowEnabled(Item(id)); }
    bool IsChecked(int id) const;
    int FocusedId() const;
    int DefaultButton() const;
    // For a list, a drop-down list or a row of tabs, the text of the selected entry.
    std::string Text(int id) const;

    // The entries of a list box, a combo box or a row of tabs. No selection is row -1.
    std::vector<std::string> Entries(int id) const;
    int SelectedRow(int id) const;

    // The text of a message box, and its icon as one of the MB_ICON flags or 0.
    std::string MessageText() const;
    UINT MessageIcon() const;

    void Focus(int id);
    void Click(int id);
    // Clicks the check box or radio button unless it is in that state already.
    void Check(int id, bool checked = true);
    // Replaces the text of an edit or a combo box, as far as its limit allows.
    void Type(int id, std::string_view text);
    void Select(int id, int row);
    void Select(int id, std::string_view entry);
    void DoubleClick(int id, int row);
    void DoubleClick(int id, std::string_view entry);

private:
    HWND UsableItem(int id) const;
    int RowOf(int id, std::string_view entry) const;

    HWND window_;
};

}  // namespace velk::test
