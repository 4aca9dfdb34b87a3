// The dialog that asks what to search for.
#pragma once

#include <string>

#include "dialogs/dialog_frame.h"
#include "resources/dialogs/find.h"

namespace velk {

struct FindForm {
    std::string text;
    bool tables = false;
    bool fields = false;
};

// Changes the form only when it ends with OK. It is never read-only.
class dlgfind : public DialogFrame {
public:
    dlgfind(DialogContext context, FindForm& form);

private:
    void OnInitDialog() override;
    void OnTables();
    void OnFields();

    FindForm& form_;
    Edit text_{this, IDC_FIND_TEXT};
    Button tables_{this, IDC_FIND_TABLES};
    Button fields_{this, IDC_FIND_FIELDS};
};

}  // namespace velk
