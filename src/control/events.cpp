// The events other than those that report the schema.
#include "control/velk_ctrl.h"

namespace velk {

void CVelkCtrl::FireModified() {
    Fire(EventId::Modified);
}

// RunDialog raises this before the dialog's window is created, and only for dialogs run with
// Bracket::Events.
void CVelkCtrl::FireDlgOpened() {
    Fire(EventId::DlgOpened);
}

// Must follow every DlgOpened, even when the dialog failed, because the container waits for it.
void CVelkCtrl::FireDlgClosed() {
    Fire(EventId::DlgClosed);
}

void CVelkCtrl::Firehelp(const std::string& dialog) {
    Fire(EventId::help, dialog);
}

void CVelkCtrl::FireCheckKeyword(const std::string& word) {
    Fire(EventId::CheckKeyword, word);
}

void CVelkCtrl::FireCheckName(const std::string& name, NameKind kind) {
    Fire(EventId::CheckName, name, kind);
}

// Neither this nor the two checks above return anything, so the container's answer cannot be read
// from the call.
void CVelkCtrl::FireGetID() {
    Fire(EventId::GetID);
}

void CVelkCtrl::FireGetString(const std::string& key, const std::string& attr) {
    Fire(EventId::GetString, key, attr);
}

// From here down the events go out through FireFreely, those above through Fire.
void CVelkCtrl::FireEndOfTransmission() {
    FireFreely(EventId::EndOfTransmission);
}

// Adds no table itself; it leaves that to the container.
void CVelkCtrl::FireGetAddFiles() {
    FireFreely(EventId::GetAddFiles);
}

void CVelkCtrl::FireKeyIsDown(std::int16_t key, std::int16_t shiftState) {
    FireFreely(EventId::KeyIsDown, key, shiftState);
}

void CVelkCtrl::FireSysKeyIsDown(std::int16_t key, std::int16_t shiftState) {
    FireFreely(EventId::SysKeyIsDown, key, shiftState);
}

void CVelkCtrl::FireRMouseButtonClick(std::int32_t x, std::int32_t y, const std::string& context,
                                      const std::string& selectedId) {
    FireFreely(EventId::RMouseButtonClick, x, y, context, selectedId);
}

// The one event here with a pointer to write through: `result` must stay valid until the call
// returns.
void CVelkCtrl::FireMessage(std::int32_t message, std::int32_t wParam, std::int32_t lParam,
                            std::int32_t* result) {
    FireFreely(EventId::Message, message, wParam, lParam, result);
}

}  // namespace velk
