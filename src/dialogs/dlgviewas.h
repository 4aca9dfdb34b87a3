// The dialog for a field's VIEW-AS phrase, with the syntax of each widget type to copy from.
#pragma once

#include <string>

#include "dialogs/dialog_frame.h"
#include "resources/dialogs/details.h"

namespace velk {

// Changes the phrase, which may be the unknown value, only when it ends with OK.
class dlgviewas : public DialogFrame {
public:
    dlgviewas(DialogContext context, std::string& phrase);

private:
    void OnInitDialog() override;
    void OnSelchangeWidget();
    void OnCopySyntax();

    std::string& storedPhrase_;
    ValueEdit phrase_{this, IDC_VIEW_AS_PHRASE};
    ListBox widgets_{this, IDC_VIEW_AS_WIDGETS};
    Edit syntax_{this, IDC_VIEW_AS_SYNTAX};
    Button copy_{this, IDC_VIEW_AS_COPY};
};

}  // namespace velk
