// The texts that the container fetches: what is selected, and the lines of the clipboard.
#include "control/velk_ctrl.h"
#include "win/clipboard.h"

namespace velk {

std::string CVelkCtrl::GetSelFiles(TableListing mode) const {
    return ListSelectedTables(document_, mode);
}

std::string CVelkCtrl::GetSelFields(std::int16_t /*mode*/) const {
    return ListSelectedFields(document_);
}

std::string CVelkCtrl::GetSelReferences(std::int16_t /*mode*/) const {
    return ListSelectedEnds(document_);
}

void CVelkCtrl::OnClipboardChanged() {
    const ClipboardRequest request = properties_.clipboard;
    if (request == ClipboardRequest::Forget) clipboardLines_ = {};
    if (request == ClipboardRequest::Read)
        clipboardLines_ = LineBuffer(ReadClipboardText(Window()));
    SetDirty();
}

std::string CVelkCtrl::GetClipboardLine() {
    return clipboardLines_.TakeLine().value_or(kUnknown);
}

}  // namespace velk
