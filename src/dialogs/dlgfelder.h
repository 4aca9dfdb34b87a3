// The dialog for the fields of one table.
#pragma once

#include <string>
#include <vector>

#include "dialogs/attribute_tab.h"
#include "dialogs/dialog_frame.h"
#include "dialogs/field_controls.h"
#include "dialogs/field_form.h"
#include "model/tabelle.h"
#include "resources/dialogs/field.h"

namespace velk {

// Each save changes the table at once and marks the control modified, whatever the result.
// Throughout, a null field stands for a new one.
class dlgfelder : public DialogFrame {
public:
    dlgfelder(DialogContext context, tabelle& table, feld* field);

private:
    void OnInitDialog() override;
    void OnOK() override;
    void OnSelchangeNavigation();
    void OnSelchangeType();
    void OnSelchangeArea();
    void OnSelchangeCodePage();
    void OnSelchangeCollation();
    void OnExtent();
    void OnLinkCheck();
    void OnTriggers();
    void OnValidation();
    void OnStringAttrs();
    void OnViewAs();

    void FillNavigationList();
    void FillCollationList();
    std::vector<std::string> RequestList(const std::string& key, const std::string& attribute);

    void SwitchField(feld* field);
    void LoadField();
    void SelectStoredChoices();
    void SelectNewChoices();
    void ApplyTypeDefaults();
    void LayoutForType();

    // Those that follow work on the form as this leaves it.
    void TakeEntries();
    bool IsFieldModified() const;
    bool ValidateField();
    bool CheckNumbers() const;
    void SaveField();

    tabelle& table_;
    feld* field_;
    // Also holds what no control shows: the values of the further dialogs, and a stored data type,
    // code page or collation that its list does not offer.
    FieldForm form_;
    std::vector<feld*> listedFields_;
    bool firstLinkClick_ = true;

    ListBox navigation_{this, IDC_FIELD_NAVIGATION};
    FieldControls controls_;
    AttributeTab attributes_;
};

}  // namespace velk
