// The dialog in which sequences are created, changed and deleted.
#pragma once

#include "dialogs/dialog_frame.h"
#include "dialogs/sequence_rules.h"
#include "model/erdmodell.h"
#include "resources/dialogs/sequence.h"

namespace velk {

// Save and Delete change the document at once; neither OK nor Cancel stores anything.
class dlgsequence : public DialogFrame {
public:
    dlgsequence(DialogContext context, erdmodell& document);

private:
    void OnInitDialog() override;
    void OnOK() override;
    void OnSelchangeSequence();
    void OnSave();
    void OnNew();
    void OnDelete();
    void OnLimitActive();
    void OnKillfocusIncrement();

    void FillSequenceCombo() const;
    void ClearFields();
    void ShowSequence(sequenz* sequence);
    SequenceForm ReadForm() const;
    bool IsModified() const;
    bool Validate() const;
    sequenz* FindSequence(const std::string& name) const;

    erdmodell& document_;
    sequenz* shown_ = nullptr;  // none while a new sequence is typed

    ComboBox list_{this, IDC_SEQUENCE_LIST};
    Button new_{this, IDC_SEQUENCE_NEW};
    Button delete_{this, IDC_SEQUENCE_DELETE};
    Edit name_{this, IDC_SEQUENCE_NAME};
    Edit initial_{this, IDC_SEQUENCE_INITIAL};
    Edit increment_{this, IDC_SEQUENCE_INCREMENT};
    Edit limit_{this, IDC_SEQUENCE_LIMIT};
    Button limitActive_{this, IDC_SEQUENCE_LIMIT_ACTIVE};
    Button cycle_{this, IDC_SEQUENCE_CYCLE};
    Button save_{this, IDC_SEQUENCE_SAVE};
};

}  // namespace velk
