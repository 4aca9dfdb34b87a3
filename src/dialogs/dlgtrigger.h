// The dialog for the triggers of a table, or the one trigger of a field.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "dialogs/dialog_frame.h"
#include "model/tabelle.h"
#include "model/trigger.h"
#include "resources/dialogs/details.h"

namespace velk {

// Store and Delete change the triggers at once, whatever the result; it never marks the control
// modified.
class dlgtrigger : public DialogFrame {
public:
    dlgtrigger(DialogContext context, tabelle& table);
    dlgtrigger(DialogContext context, const std::string& tableName, const std::string& fieldName,
               Trigger& trigger);

private:
    dlgtrigger(DialogContext context, bool ofTable, std::string subject,
               std::span<const std::string_view> events, std::span<Trigger> triggers);

    void OnInitDialog() override;
    void OnOK() override;
    void OnSelchangeEvent();
    void OnEdited() { unsaved_ = true; }
    void OnStore();
    void OnDelete();
    void ShowTrigger();
    std::string Skeleton() const;

    std::string subject_;
    std::span<const std::string_view> events_;  // in alphabetical order, as the list sorts them
    std::span<Trigger> triggers_;
    std::size_t current_ = 0;
    bool unsaved_ = false;

    ComboBox event_{this, IDC_TRIGGER_EVENT};
    Edit file_{this, IDC_TRIGGER_FILE};
    Button checkCrc_{this, IDC_TRIGGER_CHECK_CRC};
    Button overridable_{this, IDC_TRIGGER_OVERRIDABLE};
    Edit code_{this, IDC_TRIGGER_CODE};
    Button store_{this, IDC_TRIGGER_STORE};
    Button delete_{this, IDC_TRIGGER_DELETE};
    Button revert_{this, IDC_TRIGGER_REVERT};
};

}  // namespace velk
