// The dialog in which both ends of an association are defined or changed.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "dialogs/association_rules.h"
#include "dialogs/attribute_tab.h"
#include "dialogs/dialog_frame.h"
#include "model/erdmodell.h"
#include "resources/dialogs/association.h"

namespace velk {

// It changes nothing in the document: the opener applies the tables and the draft after OK.
class dlg1asso : public DialogFrame {
public:
    // Only for a new association may the user choose other tables.
    enum class Mode { New, Existing };

    using Tables = std::array<tabelle*, 2>;

    // Tables and draft are kept as references, so both have to outlive the dialog. Whatever is
    // written through them lands in the opener's own objects.
    dlg1asso(DialogContext context, Mode mode, Tables& tables, AssociationDraft& draft);

private:
    // An aggregate filled by position in controls_, so the order of these members has to match the
    // order of the initializers there. tableLabel, tableName and role share one type, so swapping
    // two of them would still compile and bind the wrong controls.
    struct SideControls {
        DialogItem tableLabel;
        ComboBox tableList;
        DialogItem tableName;
        DialogItem role;
        RadioGroup cardinality;
        ValueEdit name;
        ComboBox fieldList;
    };

    void OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    // Here and below, side is an index into the arrays of two, so only 0 and 1 are valid.
    void OnSelchangeTable(std::size_t side);
    void OnCardinality(std::size_t side);
    void OnSwapButton();
    void OnAddFields();
    void OnRemoveFields();
    void OnMoveUp();
    void OnMoveDown();

    void OpenSide(std::size_t side);
    void SelectTable(std::size_t side) const;
    void ShowCardinalities() const;
    void FillFieldCombo(std::size_t side);
    void FillFirstFields();
    void FillSecondFields();
    void FillOperatorCombo() const;
    Operand GetOperand(std::size_t side) const;
    void MovePair(std::size_t from, std::size_t to);
    void RefillPairList() const;

    Mode mode_;
    Tables& tables_;
    AssociationDraft& draft_;
    // What the rows of the lists stand for, as names need not be unique.
    std::vector<tabelle*> offeredTables_;
    // Indexed by side, then by row of that side's fieldList. The pointers are not owned, and a
    // list and its vector have to change together, or a row would stand for another field.
    std::array<std::vector<feld*>, 2> offeredFields_;
    Cardinalities cardinalities_;
    Pairings pairings_;
    AttributeTab tabs_;

    // Element 0 takes the controls whose identifiers are numbered 1, element 1 those numbered 2.
    // One handler can thus serve both ends by taking the side as its parameter.
    std::array<SideControls, 2> controls_{{
        {{this, IDC_ASSO_TABLE1_LABEL},
         {this, IDC_ASSO_TABLE1},
         {this, IDC_ASSO_TABLE1_NAME},
         {this, IDC_ASSO_ROLE1},
         {this, {IDC_ASSO_ONE1, IDC_ASSO_ZERO_OR_ONE1, IDC_ASSO_ZERO_OR_MANY1, IDC_ASSO_MANY1}},
         {this, IDC_ASSO_NAME1},
         {this, IDC_ASSO_FIELD1}},
        {{this, IDC_ASSO_TABLE2_LABEL},
         {this, IDC_ASSO_TABLE2},
         {this, IDC_ASSO_TABLE2_NAME},
         {this, IDC_ASSO_ROLE2},
         {this, {IDC_ASSO_ONE2, IDC_ASSO_ZERO_OR_ONE2, IDC_ASSO_ZERO_OR_MANY2, IDC_ASSO_MANY2}},
         {this, IDC_ASSO_NAME2},
         {this, IDC_ASSO_FIELD2}},
    }};
    // Deleting has four choices and writing three: onWrite_ has no set-null button, so a position
    // in one group need not exist in the other.
    RadioGroup onDelete_{this,
                         {IDC_ASSO_ON_DELETE_DELETE, IDC_ASSO_ON_DELETE_RESTRICT,
                          IDC_ASSO_ON_DELETE_CASCADE, IDC_ASSO_ON_DELETE_SET_NULL}};
    RadioGroup onWrite_{
        this, {IDC_ASSO_ON_WRITE_WRITE, IDC_ASSO_ON_WRITE_RESTRICT, IDC_ASSO_ON_WRITE_CASCADE}};
    Button swap_{this, IDC_ASSO_SWAP};
    Button changeParent_{this, IDC_ASSO_CHANGE_PARENT};
    Button active_{this, IDC_ASSO_ACTIVE};
    ComboBox operator_{this, IDC_ASSO_OPERATOR};
    ListBox pairList_{this, IDC_ASSO_PAIRS};
    Button add_{this, IDC_ASSO_ADD_FIELDS};
    Button remove_{this, IDC_ASSO_REMOVE_FIELDS};
    Button moveUp_{this, IDC_ASSO_MOVE_UP};
    Button moveDown_{this, IDC_ASSO_MOVE_DOWN};
    ValueEdit description_{this, IDC_ASSO_DESCRIPTION};
    Button ok_{this, IDOK};
};

}  // namespace velk
