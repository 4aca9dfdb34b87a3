// The controls of a dialog, each a small value that names its window by dialog and id.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "win/dialog.h"

namespace velk {

// Thrown by reading what the user entered after the dialog's window was destroyed, so that a
// handler cannot store empty values in its place. The dialog procedure catches it.
struct DialogGone : std::runtime_error {
    DialogGone() : runtime_error("The dialog's window no longer exists") {}
};

// Any control; a label needs no more than this.
class DialogItem {
public:
    DialogItem(const Dialog* dialog, int id) : dialog_(dialog), id_(id) {}

    int Id() const { return id_; }
    HWND Handle() const { return GetDlgItem(dialog_->Handle(), id_); }

    std::string Text() const;
    void SetText(const std::string& text) const;

    bool IsEnabled() const { return IsWindowEnabled(Handle()); }
    // True also while the dialog itself is not yet on the screen.
    bool IsShown() const { return GetWindowLongA(Handle(), GWL_STYLE) & WS_VISIBLE; }

    // A control that is disabled or hidden passes the focus on, so that the keyboard still works.
    void Enable(bool enable) const;
    void Show(bool show) const;

    // As the Tab key would: the text of an edit is selected.
    void Focus() const;

protected:
    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    // Like Send, but throws DialogGone.
    LRESULT Ask(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;

private:
    void PassFocusOn() const;

    const Dialog* dialog_;
    int id_;
};

class Edit : public DialogItem {
public:
    struct Range {
        DWORD begin;
        DWORD end;
    };

    using DialogItem::DialogItem;

    Notification Changed() const { return {Id(), EN_CHANGE}; }
    Notification LostFocus() const { return {Id(), EN_KILLFOCUS}; }

    // Limits typing only, not SetText; 0 lifts the limit.
    void SetLimit(std::size_t characters) const { Send(EM_SETLIMITTEXT, characters); }

    Range Selection() const;
    void Select(Range range) const { Send(EM_SETSEL, range.begin, range.end); }
    void ReplaceSelection(const std::string& text) const;
};

// A push button, a check box or a single radio button.
class Button : public DialogItem {
public:
    using DialogItem::DialogItem;

    Notification Clicked() const { return {Id(), BN_CLICKED}; }

    bool IsChecked() const { return Ask(BM_GETCHECK) == BST_CHECKED; }
    void SetChecked(bool checked) const { Send(BM_SETCHECK, checked); }
};

// Radio buttons, numbered from 0 in the order given. Their ids need not be consecutive.
class RadioGroup {
public:
    RadioGroup(const Dialog* dialog, std::initializer_list<int> ids);

    const Button& operator[](std::size_t choice) const { return buttons_.at(choice); }
    auto begin() const { return buttons_.begin(); }
    auto end() const { return buttons_.end(); }

    std::optional<std::size_t> Selection() const;
    // No choice, or one that does not exist, clears all the buttons.
    void Select(std::optional<std::size_t> choice) const;

private:
    std::vector<Button> buttons_;
};

// What list boxes and combo boxes share. Each line can be read to its end: a list box scrolls
// sideways as far as its widest line reaches, and a combo box drops a list that wide.
class ItemList : public DialogItem {
public:
    Notification SelectionChanged() const { return {Id(), protocol_->selectionChanged}; }

    std::size_t Count() const { return Send(protocol_->count); }
    std::vector<std::string> Items() const;
    void SetItems(const std::vector<std::string>& items) const;
    void Add(const std::string& item) const;
    void Clear() const;

    std::optional<std::size_t> Selection() const;
    // Empty without a selection.
    std::string SelectedText() const;
    // No row, or one that does not exist, clears the selection. No notification follows.
    void Select(std::optional<std::size_t> row) const;
    // The last row stands in for one that no longer exists.
    void SelectNearest(std::size_t row) const;

protected:
    struct Protocol {
        // The width in pixels that keeps the lines readable: how to read and set it, and whether
        // it holds a frame and a scroll bar too.
        struct Width {
            UINT get, set;
            bool framed;
        };

        UINT add, clear, count, textLength, text, selection, select, selectionChanged;
        Width width;
    };

    ItemList(const Dialog* dialog, int id, const Protocol& protocol)
        : DialogItem(dialog, id), protocol_(&protocol) {}

    // Measures the columns and the width afresh for these lines, which are all that the list holds.
    void FitTo(const std::vector<std::string>& lines) const;
    int Margin() const;

    // In dialog units: where the columns of a line begin at the least, one stop for each tab.
    std::vector<int> leastTabStops_;

private:
    std::string ItemText(std::size_t row) const;

    const Protocol* protocol_;
};

class ListBox : public ItemList {
public:
    ListBox(const Dialog* dialog, int id) : ItemList(dialog, id, kProtocol) {}

    Notification DoubleClicked() const { return {Id(), LBN_DBLCLK}; }

    // Leaves the selection and the scroll position as they are.
    void Replace(std::size_t row, const std::string& item) const;

    // In dialog units; the list needs the style LBS_USETABSTOPS. A column whose widest text
    // reaches beyond its stop pushes the stops after it further out.
    void SetTabStops(std::initializer_list<int> stops);

private:
    static constexpr Protocol kProtocol{
        LB_ADDSTRING,  LB_RESETCONTENT, LB_GETCOUNT,
        LB_GETTEXTLEN, LB_GETTEXT,      LB_GETCURSEL,
        LB_SETCURSEL,  LBN_SELCHANGE,   {LB_GETHORIZONTALEXTENT, LB_SETHORIZONTALEXTENT, false}};
};

// Text() is what the box shows, which in one with an edit may have been typed.
class ComboBox : public ItemList {
public:
    ComboBox(const Dialog* dialog, int id) : ItemList(dialog, id, kProtocol) {}

private:
    static constexpr Protocol kProtocol{
        CB_ADDSTRING,    CB_RESETCONTENT, CB_GETCOUNT,
        CB_GETLBTEXTLEN, CB_GETLBTEXT,    CB_GETCURSEL,
        CB_SETCURSEL,    CBN_SELCHANGE,   {CB_GETDROPPEDWIDTH, CB_SETDROPPEDWIDTH, true}};
};

class TabControl : public DialogItem {
public:
    using DialogItem::DialogItem;

    Notification SelectionChanged() const { return {Id(), TCN_SELCHANGE}; }

    // A visual style would paint the page in another colour than the labels that lie on it.
    void UseDialogColour() const;

    void Add(std::string title) const;
    // 0 when no tab is selected.
    std::size_t Selection() const;
    void Select(std::size_t tab) const { Send(TCM_SETCURSEL, tab); }
};

// The title of a window, or the text of a control.
std::string WindowText(HWND window);

}  // namespace velk
