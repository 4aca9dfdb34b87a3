#include "win/clipboard.h"

#include <cstring>

#include "win/handle.h"

namespace velk {
namespace {

class OpenedClipboard {
public:
    explicit OpenedClipboard(HWND window) : open_(OpenClipboard(window)) {}
    OpenedClipboard(const OpenedClipboard&) = delete;
    OpenedClipboard& operator=(const OpenedClipboard&) = delete;
    ~OpenedClipboard() {
        if (open_) CloseClipboard();
    }

    HGLOBAL GetData(UINT format) const { return open_ ? GetClipboardData(format) : nullptr; }

private:
    bool open_;
};

}  // namespace

std::string ReadClipboardText(HWND window) {
    const OpenedClipboard clipboard(window);
    const HGLOBAL memory = clipboard.GetData(CF_TEXT);
    const auto* text = static_cast<const char*>(memory ? GlobalLock(memory) : nullptr);
    if (!text) return {};
    const UniqueHandle<HGLOBAL, GlobalUnlock> lock(memory);
    // Whichever program put the text there may have left out its terminator.
    return {text, strnlen(text, GlobalSize(memory))};
}

}  // namespace velk
