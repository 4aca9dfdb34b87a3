// Scripts for the dialogs and message boxes that a test is about to open.
#pragma once

#include <functional>

#include "support/failure.h"
#include "support/modal_window.h"
#include "text/message.h"

namespace velk::test {

using Script = std::function<void(ModalWindow&)>;

// Say what is to come, then cause it. Scripts run in the order given, each inside the modal loop of
// its window, which it must end. What a script expects comes before what was expected outside it.
//
//     ExpectDialog([&](ModalWindow& dialog) {
//         dialog.Type(IDC_FIELD_NAME, "");
//         ExpectMessage(Message::FieldNameMissing);
//         dialog.Click(IDOK);
//         dialog.Click(IDCANCEL);
//     });
//     Run("CreateNewField", 1);
void ExpectDialog(Script script, Where where = Where::current());

// Expects the box of this message, as the key language file words it, and clicks the button.
void ExpectMessage(Message message, int answer = IDOK, Where where = Where::current());

// Fails for every script whose window has not come, and forgets it.
void VerifyModals();

// While one lives, a modal window that no script waits for is given to the fallback, which by
// default fails. A window that its script leaves open fails too and is dismissed.
class ModalWatch {
public:
    explicit ModalWatch(Script fallback = {});
    ModalWatch(const ModalWatch&) = delete;
    ModalWatch& operator=(const ModalWatch&) = delete;
    ~ModalWatch();

private:
    HHOOK hook_;
};

}  // namespace velk::test
