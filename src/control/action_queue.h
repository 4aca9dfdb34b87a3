// Work that the control has put off until its window gets a message.
#pragma once

#include <windows.h>

#include <functional>
#include <list>

namespace velk {

// Carries the action's code and the address of its record.
inline constexpr UINT kActionMessage = WM_APP + 1;
// Asks for the actions that had to wait.
inline constexpr UINT kResumeMessage = WM_APP + 2;

enum class Action {
    TableDialog = 1,
    FieldDialog = 2,
    AssociationDialog = 3,
    NewTable = 4,
    NewAssociation = 6,
    SendSelection = 7,
    EndLoad = 8,
    SendChanges = 9,
    AreaDialog = 10,
    SequenceDialog = 11,
    CreateTable = 12,
};

// An action is first posted, then due once its message has arrived, and then taken.
class ActionQueue {
public:
    using Work = std::function<void()>;

    // Without a window the work is dropped.
    void Post(HWND window, Action action, Work work);

    // Anybody can send the message, so its address is only compared with those of our records. One
    // that we did not post falls due as work that does nothing.
    void Arrive(WPARAM code, LPARAM address);

    // Has a kResumeMessage come if work is due, unless one is on its way; and that it has come.
    void Remind(HWND window);
    void Reminded() { reminderPosted_ = false; }

    bool HasDue() const { return !due_.empty(); }

    // The work that has been due for longest.
    Work TakeDue();

private:
    struct Entry {
        Action action;
        Work work;
        bool hasMessage = false;
    };

    std::list<Entry> posted_;
    std::list<Entry> due_;
    bool reminderPosted_ = false;
};

}  // namespace velk
