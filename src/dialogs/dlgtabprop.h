// The dialog for a table's properties, from which all the parts of the table are edited too.
#pragma once

#include <vector>

#include "dialogs/area_list.h"
#include "dialogs/attribute_tab.h"
#include "dialogs/dialog_frame.h"
#include "dialogs/table_rules.h"
#include "model/tabelle.h"
#include "resources/dialogs/table.h"

namespace velk {

// The properties go into the form, which means something only after OK. Fields, indexes, triggers,
// the validation and the string attributes change in the table at once, whatever the result.
class dlgtabprop : public DialogFrame {
public:
    dlgtabprop(DialogContext context, tabelle& table, TableForm& form);

    // Whether a trigger, the validation or a string attribute changed. For these the dialog leaves
    // it to its opener to mark the control modified.
    bool ChangedDetails() const { return changedDetails_; }

private:
    void OnInitDialog() override;
    void OnOK() override;

    void ExchangeValues();
    void FillTypeList();
    void UpdateControls() const;
    void OnSelchangeTableType();
    void OnSelchangeArea() { form_.areaNumber = area_.SelectedArea(); }
    void OnLinkedTable();
    void OnNameEdited() { nameEdited_ = true; }
    void OnKillfocusName();

    void FillFieldList();
    void OnCreateField() { EditField(nullptr); }
    void OnFieldProperties();
    void OnDeleteField();
    void EditField(feld* field);

    void FillIndexList();
    void OnCreateIndex();
    void OnIndexProperties();
    void OnDeleteIndex();
    void EditIndex(index* key);

    void OnTriggers();
    void OnValidation();
    void OnStringAttrs();
    void NoteDetailChanged();

    tabelle& table_;
    TableForm& form_;
    const bool linked_ = table_.HasLink();
    const bool logicalView_ = table_.GetDocument().logical;
    bool nameEdited_ = false;
    bool linkWarningShown_ = false;
    bool changedDetails_ = false;

    // What the rows of the lists stand for: the container may add to the table meanwhile.
    std::vector<const TableType*> listedTypes_;
    std::vector<feld*> listedFields_;
    std::vector<index*> listedIndexes_;

    Edit name_{this, IDC_TABLE_NAME};
    ComboBox type_{this, IDC_TABLE_TYPE};
    DialogItem areaLabel_{this, IDC_TABLE_AREA_LABEL};
    AreaList area_{this, IDC_TABLE_AREA, table_.GetDocument()};
    DialogItem linkLabel_{this, IDC_TABLE_LINK_LABEL};
    DialogItem linkName_{this, IDC_TABLE_LINK_NAME};
    Button link_{this, IDC_TABLE_LINKED};
    ListBox fields_{this, IDC_TABLE_FIELDS};
    Button createField_{this, IDC_TABLE_CREATE_FIELD};
    Button fieldProperties_{this, IDC_TABLE_FIELD_PROPERTIES};
    Button deleteField_{this, IDC_TABLE_DELETE_FIELD};
    ListBox indexes_{this, IDC_TABLE_INDEXES};
    Button createIndex_{this, IDC_TABLE_CREATE_INDEX};
    Button indexProperties_{this, IDC_TABLE_INDEX_PROPERTIES};
    Button deleteIndex_{this, IDC_TABLE_DELETE_INDEX};
    ValueEdit label_{this, IDC_TABLE_LABEL};
    ValueEdit replication_{this, IDC_TABLE_REPLICATION};
    DialogItem dumpNameLabel_{this, IDC_TABLE_DUMP_NAME_LABEL};
    Edit dumpName_{this, IDC_TABLE_DUMP_NAME};
    Button hidden_{this, IDC_TABLE_HIDDEN};
    Button frozen_{this, IDC_TABLE_FROZEN};
    Button validation_{this, IDC_TABLE_VALIDATION};
    Button triggers_{this, IDC_TABLE_TRIGGERS};
    Button stringAttrs_{this, IDC_TABLE_STRING_ATTRS};
    ValueEdit description_{this, IDC_TABLE_DESCRIPTION};
    AttributeTab tabs_;
};

}  // namespace velk
