// Lets the container see, and answer, the messages of one of its own windows.
#pragma once

#include <windows.h>

#include <array>
#include <cstdint>
#include <optional>

namespace velk {

class CVelkCtrl;

// When the Message event is fired. The container may write any other number, which fires none.
enum class Passage : std::int16_t {
    After = -1,   // the window's procedure, whose result the container may change
    Instead = 0,  // of it: the container gives the result
    Before = 1,
};

// A member of its control. It subclasses the window, in whichever character set that uses.
class WindowHook {
public:
    explicit WindowHook(CVelkCtrl& control) : control_(control) {}
    WindowHook(const WindowHook&) = delete;
    WindowHook& operator=(const WindowHook&) = delete;
    ~WindowHook() { Unhook(); }

    HWND Target() const { return target_; }
    // Null unhooks. What is no window, or is hooked already, changes nothing. A window of another
    // thread, or one too many for the process, becomes the target without being hooked.
    void SetTarget(HWND window);
    // Forgets the target too, if it was hooked.
    void Unhook();

    // An index beyond the list reads as 0 and cannot be written. Message 0 ends the list.
    std::int32_t GetMsgList(int index) const;
    void SetMsgList(int index, std::int32_t message);
    Passage GetMsgPassage(int index) const;
    void SetMsgPassage(int index, Passage passage);

private:
    static constexpr int kListLength = 32;

    struct Watch {
        std::int32_t message = 0;
        Passage passage = Passage::Instead;
    };

    struct Call;

    static bool IsInList(int index) { return index >= 0 && index < kListLength; }

    template <bool unicode>
    static LRESULT CALLBACK TargetWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static bool Subclass(HWND window);
    static void Unsubclass(HWND window);
    static LRESULT Deliver(const Call& call);

    // None when the message is to go on to the window's own procedure.
    std::optional<LRESULT> Intercept(const Call& call);
    LRESULT Report(const Call& call, LRESULT result);

    CVelkCtrl& control_;
    HWND target_ = nullptr;
    std::array<Watch, kListLength> list_;
};

}  // namespace velk
