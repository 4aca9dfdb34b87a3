// The dialog for a validation expression and its message.
#pragma once

#include <string>

#include "dialogs/dialog_frame.h"
#include "resources/dialogs/details.h"

namespace velk {

// Changes the two texts, which may be the unknown value, only when it ends with OK.
class dlgvalidate : public DialogFrame {
public:
    enum class Mode { Table, Field };

    dlgvalidate(DialogContext context, Mode mode, std::string& expression, std::string& message);

private:
    void OnInitDialog() override;

    std::string& expression_;
    std::string& message_;
};

}  // namespace velk
