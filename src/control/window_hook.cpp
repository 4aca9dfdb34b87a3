#include "control/window_hook.h"

#include <algorithm>
#include <mutex>
#include <utility>

#include "control/velk_ctrl.h"
#include "win/module.h"

namespace velk {
namespace {

// The hooked windows of the process. Only a window's own thread may use the hook that it finds.
class TargetHookTable {
public:
    WindowHook* Find(HWND window) {
        const std::lock_guard lock(mutex_);
        const auto entry = std::ranges::find(entries_, window, &Entry::window);
        return entry == entries_.end() ? nullptr : entry->hook;
    }

    // False when the table is full.
    bool Add(HWND window, WindowHook* hook) { return Replace(nullptr, {window, hook}); }
    // False when the hook has no entry.
    bool Remove(const WindowHook* hook) { return Replace(hook, {}); }

private:
    struct Entry {
        HWND window = nullptr;
        WindowHook* hook = nullptr;
    };

    // Needs no destructor, so that it still serves a window that closes while the process ends.
    struct Mutex {
        void lock() { AcquireSRWLockExclusive(&state); }
        void unlock() { ReleaseSRWLockExclusive(&state); }

        SRWLOCK state = SRWLOCK_INIT;
    };

    bool Replace(const WindowHook* hook, Entry replacement) {
        const std::lock_guard lock(mutex_);
        const auto entry = std::ranges::find(entries_, hook, &Entry::hook);
        if (entry == entries_.end()) return false;
        *entry = replacement;
        return true;
    }

    Mutex mutex_;
    std::array<Entry, 32> entries_;
};

constinit TargetHookTable hookTable;

// The window itself keeps its previous procedure, as it may need it for longer than any hook lives.
constexpr char kPreviousProcedure[] = "Velk.PreviousProcedure";

WNDPROC PreviousProcedure(HWND window) {
    return reinterpret_cast<WNDPROC>(GetPropA(window, kPreviousProcedure));
}

WNDPROC GetProcedure(HWND window, bool unicode) {
    const auto get = unicode ? GetWindowLongPtrW : GetWindowLongPtrA;
    return reinterpret_cast<WNDPROC>(get(window, GWLP_WNDPROC));
}

void SetProcedure(HWND window, bool unicode, WNDPROC procedure) {
    const auto set = unicode ? SetWindowLongPtrW : SetWindowLongPtrA;
    set(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure));
}

// The messages of any other window would fire events outside the control's apartment.
bool BelongsToThisThread(HWND window) {
    return GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId();
}

}  // namespace

struct WindowHook::Call {
    HWND window;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    WNDPROC previous;
    bool unicode;

    // A handler may have destroyed the window since the message came.
    LRESULT PassOn() const {
        if (!previous || !IsWindow(window)) return 0;
        const auto call = unicode ? CallWindowProcW : CallWindowProcA;
        return call(previous, window, message, wParam, lParam);
    }
};

template <bool unicode>
LRESULT CALLBACK WindowHook::TargetWndProc(HWND window, UINT message, WPARAM wParam,
                                           LPARAM lParam) {
    const ModuleLock loaded;
    return Deliver({window, message, wParam, lParam, PreviousProcedure(window), unicode});
}

void WindowHook::SetTarget(HWND window) {
    if (window && (!IsWindow(window) || hookTable.Find(window))) return;
    Unhook();
    target_ = window;
    if (!BelongsToThisThread(window) || !hookTable.Add(window, this)) return;
    if (!Subclass(window)) hookTable.Remove(this);
}

// A window that cannot be rid of our procedure may call it at any time, even after OLE has shut
// down and freed its servers without asking them.
void WindowHook::Unhook() {
    if (!hookTable.Remove(this)) return;
    const HWND window = std::exchange(target_, nullptr);
    Unsubclass(window);
    if (PreviousProcedure(window)) PinModule();
}

bool WindowHook::Subclass(HWND window) {
    if (PreviousProcedure(window)) return true;
    const bool unicode = IsWindowUnicode(window);
    const auto previous = reinterpret_cast<HANDLE>(GetProcedure(window, unicode));
    if (!SetPropA(window, kPreviousProcedure, previous)) return false;
    SetProcedure(window, unicode, unicode ? TargetWndProc<true> : TargetWndProc<false>);
    return true;
}

// Whoever has subclassed the window after us must not be cut off. Our procedure then stays and
// passes everything on, until it finds that it is the outermost again.
void WindowHook::Unsubclass(HWND window) {
    const bool unicode = IsWindowUnicode(window);
    const WNDPROC ours = unicode ? TargetWndProc<true> : TargetWndProc<false>;
    if (GetProcedure(window, unicode) != ours) return;
    SetProcedure(window, unicode, PreviousProcedure(window));
    RemovePropA(window, kPreviousProcedure);
}

// Every call out may change the window's hook, so the table is asked afresh each time.
LRESULT WindowHook::Deliver(const Call& call) {
    std::optional<LRESULT> answer;
    if (WindowHook* hook = hookTable.Find(call.window)) answer = hook->Intercept(call);
    const LRESULT result = answer ? *answer : call.PassOn();

    WindowHook* hook = hookTable.Find(call.window);
    if (!hook) Unsubclass(call.window);
    if (hook && !answer && call.message == WM_DESTROY) hook->Unhook();
    if (call.message == WM_NCDESTROY) RemovePropA(call.window, kPreviousProcedure);
    return result;
}

std::optional<LRESULT> WindowHook::Intercept(const Call& call) {
    const ComPtr<CVelkCtrl> alive(&control_);
    for (const Watch& watch : list_) {
        if (watch.message == 0 || target_ != call.window) break;
        if (static_cast<UINT>(watch.message) != call.message) continue;
        switch (watch.passage) {
            case Passage::After: return Report(call, call.PassOn());
            case Passage::Instead: return Report(call, 0);
            case Passage::Before: Report(call, 0);
        }
    }
    return std::nullopt;
}

// The event carries 32 bits; a result that the container leaves alone keeps all of its own.
LRESULT WindowHook::Report(const Call& call, LRESULT result) {
    return WindowBoundary([&]() -> LRESULT {
        const auto offered = static_cast<std::int32_t>(result);
        std::int32_t answer = offered;
        control_.FireMessage(call.message, call.wParam, call.lParam, &answer);
        return answer == offered ? result : answer;
    });
}

std::int32_t WindowHook::GetMsgList(int index) const {
    return IsInList(index) ? list_[index].message : 0;
}

void WindowHook::SetMsgList(int index, std::int32_t message) {
    if (IsInList(index)) list_[index].message = message;
}

Passage WindowHook::GetMsgPassage(int index) const {
    return IsInList(index) ? list_[index].passage : Passage{};
}

void WindowHook::SetMsgPassage(int index, Passage passage) {
    if (IsInList(index)) list_[index].passage = passage;
}

std::int32_t CVelkCtrl::GetHWndTarget() const {
    return HandleToLong(hook_.Target());
}

void CVelkCtrl::SetHWndTarget(std::int32_t window) {
    if (IsUserMode()) hook_.SetTarget(static_cast<HWND>(LongToHandle(window)));
}

}  // namespace velk
