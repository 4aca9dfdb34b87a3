// Rounds of create, load, paint, open a dialog and destroy leave nothing behind: no GDI handle, no
// window, no object of the module and no memory.
#include "support/fixture.h"

namespace velk::test {
namespace {

// Emulated 32-bit code runs ten times slower.
constexpr int kRounds = sizeof(void*) == 8 ? 300 : 60;
constexpr int kWarmUpRounds = 5;
// What the heaps may grow by while the rounds run: their own bookkeeping, not a lost object a
// round.
constexpr std::size_t kHeapSlack = 64 * 1024;

BOOL CALLBACK CountWindow(HWND, LPARAM counter) {
    ++*reinterpret_cast<int*>(counter);
    return TRUE;
}

BOOL CALLBACK CountWithChildren(HWND window, LPARAM counter) {
    CountWindow(window, counter);
    EnumChildWindows(window, CountWindow, counter);
    return TRUE;
}

int WindowsOfThisThread() {
    int count = 0;
    EnumThreadWindows(GetCurrentThreadId(), CountWithChildren, reinterpret_cast<LPARAM>(&count));
    return count;
}

// The bytes in use in every heap of the process.
std::size_t HeapBytes() {
    std::vector<HANDLE> heaps(GetProcessHeaps(0, nullptr));
    heaps.resize(GetProcessHeaps(static_cast<DWORD>(heaps.size()), heaps.data()));
    std::size_t bytes = 0;
    for (const HANDLE heap : heaps) {
        if (!HeapLock(heap)) continue;
        PROCESS_HEAP_ENTRY entry = {};
        while (HeapWalk(heap, &entry)) {
            if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) bytes += entry.cbData;
        }
        HeapUnlock(heap);
    }
    return bytes;
}

struct Footprint {
    int gdiHandles;
    int windows;
    std::size_t heapBytes;
};

Footprint Measure() {
    Pump();
    return {CountFreeGdiHandles(), WindowsOfThisThread(), HeapBytes()};
}

class Rounds : public WindowTest {
protected:
    static void Cancel(ModalWindow& dialog) {
        SendMessageA(dialog.Window(), WM_COMMAND, IDCANCEL, 0);
    }

    static void Round() {
        Container container;
        Load(container,
             {.tables = {{.id = 1, .fields = {{11}, {12}}, .indexes = {{15, "i", {{11}}}}},
                         {.id = 2, .x = 20, .fields = {{21}}}},
              .associations = {{.id = 31, .parent = {1, {{11}}}, .child = {2, {{21}}}}}});
        UpdateWindow(container.Window());
        ExpectDialog(Cancel);
        container.Run("ShowTableDialog", 1);
        ExpectDialog(Cancel);
        container.Run("areas");
    }
};

TEST_F(Rounds, LeaveNothingBehind) {
    for (int round = 0; round < kWarmUpRounds; ++round) Round();
    const Footprint before = Measure();
    for (int round = 0; round < kRounds && !HasFailure(); ++round) Round();
    const Footprint after = Measure();

    EXPECT_TRUE(Server::Get().CanUnloadNow()) << "An object of the module is still alive";
    EXPECT_EQ(after.gdiHandles, before.gdiHandles);
    EXPECT_EQ(after.windows, before.windows);
    EXPECT_LE(after.heapBytes, before.heapBytes + kHeapSlack)
        << "The heaps grew by " << after.heapBytes - before.heapBytes << " bytes in " << kRounds
        << " rounds";
}

}  // namespace
}  // namespace velk::test
