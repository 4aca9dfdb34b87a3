/*
 * Answers modal windows from inside their own message loops. A CBT hook notes each new dialog, a
 * timer waits until it is visible, and Serve hands it to the next expected script, else to the
 * fallback, else reports a failure. Whatever is still open afterwards is dismissed, so that the
 * code that opened it gets control back. The hook, the timer and the public functions meet in one
 * global state.
 */
#include "support/modal.h"

#include <algorithm>
#include <deque>
#include <utility>
#include <vector>

#include "support/language.h"

namespace velk::test {
namespace {

struct Expectation {
    Script script;
    Where where;
};

// Hooks and timers carry no pointer, so this is the thread's and not the watch's.
struct {
    std::deque<Expectation> expected;
    Script fallback;
    std::vector<HWND> unscripted;
    UINT_PTR timer = 0;
    bool dismissing = false;
} state;

std::string Describe(const ModalWindow& window) {
    return "\"" + window.Caption() + "\" (" + window.MessageText() + ")";
}

// Cancel may ask a question first, which is dismissed in its turn.
void Dismiss(const ModalWindow& window) {
    const bool outer = std::exchange(state.dismissing, true);
    // A box with only Yes and No knows no Cancel, so No is preferred where it is shown.
    const int answer = window.Has(IDNO) && window.IsVisible(IDNO) ? IDNO : IDCANCEL;
    SendMessageA(window.Window(), WM_COMMAND, answer, 0);
    // A dialog that ignores the command is ended by force, or its loop would go on waiting.
    if (window.IsOpen()) EndDialog(window.Window(), answer);
    state.dismissing = outer;
}

void Play(const Expectation& expectation, ModalWindow& window) {
    // Sets the later expectations aside while the script runs. With A and B queued, A's script
    // that expects C finds the queue empty, so C is served before B.
    const std::deque<Expectation> later = std::exchange(state.expected, {});
    RunGuarded(
        [&] {
            expectation.script(window);
            if (window.IsOpen())
                Fail("The script left open " + Describe(window), expectation.where);
        },
        expectation.where);
    // What the script expected and did not use up stays ahead of the older entries.
    state.expected.insert(state.expected.end(), later.begin(), later.end());
}

void Serve(ModalWindow window) {
    // Questions raised by a dismissal use up no script.
    if (state.dismissing) return Dismiss(window);
    if (!state.expected.empty()) {
        const Expectation next = std::move(state.expected.front());
        state.expected.pop_front();
        Play(next, window);
    } else if (state.fallback) {
        RunGuarded([&] { state.fallback(window); });
    } else {
        Fail("Nothing expected the window " + Describe(window));
    }
    if (window.IsOpen()) Dismiss(window);
}

// A timer fires only when the modal loop has nothing else to do: the window is ready for its user.
void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD) {
    std::erase_if(state.unscripted, [](HWND window) { return !IsWindow(window); });
    const auto shown = std::ranges::find_if(state.unscripted, IsWindowVisible);
    const HWND window = shown == state.unscripted.end() ? nullptr : *shown;
    // Taken off the list before Serve, whose script may run nested loops in which this timer fires
    // again.
    std::erase(state.unscripted, window);
    if (state.unscripted.empty()) KillTimer(nullptr, std::exchange(state.timer, 0));
    if (window) Serve(ModalWindow(window));
}

LRESULT CALLBACK OnWindowEvent(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_CREATEWND) {
        const auto window = reinterpret_cast<HWND>(wParam);
        const bool child = reinterpret_cast<CBT_CREATEWNDA*>(lParam)->lpcs->style & WS_CHILD;
        if (!child && MAKEINTRESOURCE(GetClassWord(window, GCW_ATOM)) == WC_DIALOG) {
            state.unscripted.push_back(window);
            // An id of 0 makes a new timer and the id of the running one restarts it, so a single
            // timer serves all windows.
            state.timer = SetTimer(nullptr, state.timer, USER_TIMER_MINIMUM, OnTimer);
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

void ExpectDialog(Script script, Where where) {
    state.expected.push_back({std::move(script), where});
}

void ExpectMessage(Message message, int answer, Where where) {
    const auto script = [=](ModalWindow& box) {
        // The link warnings have no caption of their own, and their text is entry 0.
        const std::string key = KeyText(message, 0);
        const bool linkWarning =
            message == Message::FieldLinkWarning || message == Message::TableLinkWarning;
        if (linkWarning
                ? box.MessageText() == key
                : box.Caption() == key && box.MessageText().starts_with(KeyText(message, 1))) {
            return box.Click(answer);
        }
        Fail("Expected the message " + key + ", but got " + Describe(box), where);
        // Closed here, so that Play does not report it a second time as left open.
        Dismiss(box);
    };
    ExpectDialog(script, where);
}

void VerifyModals() {
    // The queue is emptied first, so that a second call reports nothing twice.
    for (const Expectation& left : std::exchange(state.expected, {})) {
        Fail("The window expected here never came", left.where);
    }
}

ModalWatch::ModalWatch(Script fallback)
    : hook_(SetWindowsHookExA(WH_CBT, OnWindowEvent, nullptr, GetCurrentThreadId())) {
    state.fallback = std::move(fallback);
}

ModalWatch::~ModalWatch() {
    UnhookWindowsHookEx(hook_);
    state.fallback = {};
    VerifyModals();
}

}  // namespace velk::test
