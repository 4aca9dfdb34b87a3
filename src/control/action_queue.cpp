#include "control/action_queue.h"

#include <algorithm>
#include <utility>

namespace velk {

// A thread's queue holds only so many messages, and a large schema has more tables. Work that
// gets no message of its own falls due together with the work before it.
void ActionQueue::Post(HWND window, Action action, Work work) {
    if (!window) return;
    Entry& entry = posted_.emplace_back(Entry{action, std::move(work)});
    entry.hasMessage = PostMessageA(window, kActionMessage, static_cast<WPARAM>(action),
                                    reinterpret_cast<LPARAM>(&entry));
    if (!entry.hasMessage && posted_.size() == 1) due_.splice(due_.end(), posted_);
}

void ActionQueue::Arrive(WPARAM code, LPARAM address) {
    const auto named = std::ranges::find_if(posted_, [&](const Entry& entry) {
        return reinterpret_cast<LPARAM>(&entry) == address &&
               static_cast<WPARAM>(entry.action) == code;
    });
    if (named == posted_.end()) {
        due_.push_back({.work = [] {}});
        return;
    }
    const auto next = std::ranges::find_if(std::next(named), posted_.end(), &Entry::hasMessage);
    due_.splice(due_.end(), posted_, named, next);
}

void ActionQueue::Remind(HWND window) {
    if (window && HasDue() && !reminderPosted_) {
        reminderPosted_ = PostMessageA(window, kResumeMessage, 0, 0);
    }
}

ActionQueue::Work ActionQueue::TakeDue() {
    Work work = std::move(due_.front().work);
    due_.pop_front();
    return work;
}

}  // namespace velk
