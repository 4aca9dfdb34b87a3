// The dialog for a validation expression and its message.
#pragma once

#include "dialogs/dialog_frame.h"
#include "model/trigger.h"

namespace velk {

// Changes the validation only when it ends with OK.
class dlgvalidate : public DialogFrame {
public:
    enum class Mode { Table, Field };

    dlgvalidate(DialogContext context, Mode mode, Validation& validation);

private:
    void OnInitDialog() override;

    Validation& validation_;
};

}  // namespace velk
