// What the dialogs need from the control that opens them.
#pragma once

#include <windows.h>

#include <string>

#include "text/names.h"
#include "text/sprachen.h"

namespace velk {

// Each of these calls into the container, which may do anything meanwhile.
class DialogHost {
public:
    virtual void Firehelp(const std::string& dialogName) = 0;
    virtual void MarkModified() = 0;
    // Tells the user why, when it refuses the name.
    virtual bool RequestKeywordCheck(const std::string& name, NameRule rule) = 0;
    // Empty after a refusal.
    virtual std::string RequestString(const std::string& key, const std::string& attribute) = 0;

protected:
    ~DialogHost() = default;
};

// What an opener hands to a dialog. It holds for the whole run, whatever the container changes.
struct DialogContext {
    DialogHost& host;
    HWND owner;
    sprachen language;
    bool editable;
};

}  // namespace velk
