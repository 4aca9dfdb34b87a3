// A dialog made from a template of this module, whose notifications are bound to member functions.
#pragma once

#include <windows.h>

#include <compare>
#include <functional>
#include <map>

namespace velk {

// What a control of a dialog reports, through WM_COMMAND or WM_NOTIFY.
struct Notification {
    int control;
    UINT code;

    auto operator<=>(const Notification&) const = default;
};

// The window may be destroyed under a running handler, by whatever that handler calls. Changing a
// control then does nothing, and reading one abandons the handler (see win/dialog_items.h).
class Dialog {
public:
    explicit Dialog(int templateId) : templateId_(templateId) {}
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;
    virtual ~Dialog();

    // Runs the dialog centred on the top-level window of `owner`, which is disabled meanwhile.
    // True when it ended with OK. The same object may be run again.
    bool DoModal(HWND owner);

    // Creates the dialog without a loop of its own, from a template with the style WS_CHILD.
    bool CreateChild(HWND parent);
    void Destroy();

    // Null while there is no window.
    HWND Handle() const { return window_; }

    // A notification has one handler, the last that was bound. A disabled button runs none.
    void On(Notification notification, std::function<void()> handler);

    template <typename Derived>
    void On(Notification notification, void (Derived::*handler)()) {
        On(notification, std::bind_front(handler, static_cast<Derived*>(this)));
    }

protected:
    // The first control gets the focus, unless this gives it to another.
    virtual void OnInitDialog() {}
    virtual void OnOK() { End(IDOK); }
    virtual void OnCancel() { End(IDCANCEL); }

    // Ends a modal run with IDOK or IDCANCEL. No further handler is called.
    void End(int result);

private:
    enum class State { Closed, Modal, Child };

    static INT_PTR CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    bool Initialise();
    bool Dispatch(Notification notification);

    int templateId_;
    HWND window_ = nullptr;
    State state_ = State::Closed;
    std::map<Notification, std::function<void()>> handlers_;
};

}  // namespace velk
