// The dialogs for the string attributes of a table and of a field.
#pragma once

#include <string>
#include <vector>

#include "dialogs/dialog_frame.h"
#include "model/feld.h"
#include "model/tabelle.h"

namespace velk {

class StringAttributeDialog : private DialogFrame {
public:
    // Reopens the dialog, at the first invalid entry, until all are valid or the user cancels.
    // The attributes change only when the result is true.
    bool Run();

protected:
    struct Attribute {
        int edit;
        std::string* stored;
        std::string entered = *stored;
    };

    // The attributes are tested in the order given.
    StringAttributeDialog(DialogContext context, DialogIdentity identity,
                          std::vector<Attribute> attributes);

private:
    void OnInitDialog() override;

    HWND opener_;
    std::vector<Attribute> attributes_;
    int focus_;
};

class dlgtabstringattrs : public StringAttributeDialog {
public:
    dlgtabstringattrs(DialogContext context, TableStringAttributes& attributes);
};

class dlgfieldstringattrs : public StringAttributeDialog {
public:
    dlgfieldstringattrs(DialogContext context, FieldStringAttributes& attributes);
};

}  // namespace velk
