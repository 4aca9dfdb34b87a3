// The dialog in which the indexes of one table are created and edited.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/area_list.h"
#include "dialogs/dialog_frame.h"
#include "dialogs/index_rules.h"
#include "model/tabelle.h"
#include "resources/dialogs/index.h"

namespace velk {

// OK, or a switch to another index, saves into the table at once; Cancel undoes none of that. The
// indexes of a linked table can only be looked at.
class dlgindizes : public DialogFrame {
public:
    // Without an index it starts with a new one.
    dlgindizes(DialogContext context, tabelle& table, index* shown);

private:
    enum Direction : std::size_t { kAscending, kDescending };

    void OnInitDialog() override;
    void OnOK() override;

    void SwitchIndex();
    void FillNavigationList();
    void LoadIndex(index* key);
    IndexForm ReadForm() const;
    bool HasEdits() const;
    bool SaveEdits();
    bool ValidateIndex(const IndexForm& form) const;
    bool CheckIndexName() const;
    void SaveIndex(IndexForm form);

    void OnAddField();
    void OnRemoveField();
    void OnMoveUp();
    void OnMoveDown();
    void MoveEntry(std::size_t from, std::size_t to);
    void OnDirection();
    void OnWordIndex();
    void OnExcludingFlag(const Button& flag);

    void FillTableFields();
    void FillIndexFields(std::size_t selectedRow);
    void ShowDirection();
    void EnableFieldButtons() const;
    void EnableDirection(bool enable) const;
    std::string NewIndexEntry() const { return Language().GetDefaultName("newindex"); }

    tabelle& table_;
    index* shown_;
    std::optional<int> areaNumber_;  // as stored, until the user picks another
    IndexFields fields_;

    // What the rows of two lists stand for: the container may add to the table meanwhile.
    std::vector<index*> listedIndexes_;
    std::vector<feld*> addableFields_;

    ListBox navigation_{this, IDC_INDEX_NAVIGATION};
    Edit name_{this, IDC_INDEX_NAME};
    AreaList area_{this, IDC_INDEX_AREA, table_.GetDocument()};
    Button primary_{this, IDC_INDEX_PRIMARY};
    Button active_{this, IDC_INDEX_ACTIVE};
    Button unique_{this, IDC_INDEX_UNIQUE};
    Button word_{this, IDC_INDEX_WORD_INDEX};
    Button abbreviated_{this, IDC_INDEX_ABBREVIATED};
    ListBox tableFields_{this, IDC_INDEX_TABLE_FIELDS};
    ListBox indexFields_{this, IDC_INDEX_FIELDS};
    Button add_{this, IDC_INDEX_ADD};
    Button remove_{this, IDC_INDEX_REMOVE};
    Button moveUp_{this, IDC_INDEX_MOVE_UP};
    Button moveDown_{this, IDC_INDEX_MOVE_DOWN};
    RadioGroup direction_{this, {IDC_INDEX_ASCENDING, IDC_INDEX_DESCENDING}};
    ValueEdit description_{this, IDC_INDEX_DESCRIPTION};
};

}  // namespace velk
