// The controls in which the field dialog shows one field.
#pragma once

#include "dialogs/area_list.h"
#include "dialogs/dialog_frame.h"
#include "dialogs/field_form.h"
#include "dialogs/field_layout.h"
#include "resources/dialogs/field.h"

namespace velk {

class FieldControls {
    const Dialog* dialog_;  // first, for the members below

public:
    FieldControls(const Dialog* dialog, const erdmodell& document)
        : dialog_(dialog), areas(dialog, IDC_FIELD_AREA, document) {}

    // The edits and the check boxes. The lists may not offer what the form holds.
    void Show(const FieldForm& form) const;
    void Take(FieldForm& form) const;

    // The field is null for a new one.
    void Arrange(const FieldLayout& layout, const tabelle& table, const feld* field) const;
    void ArrangeExtentCount(NumberStyle style) const;

    Edit name{dialog_, IDC_FIELD_NAME};
    ComboBox types{dialog_, IDC_FIELD_TYPE};
    AreaList areas;
    ComboBox codePages{dialog_, IDC_FIELD_CODE_PAGE};
    ComboBox collations{dialog_, IDC_FIELD_COLLATION};
    Button hasExtent{dialog_, IDC_FIELD_EXTENT};
    Edit extent{dialog_, IDC_FIELD_EXTENT_COUNT};

private:
    void SetVisible(std::initializer_list<int> ids, bool visible) const;
    void SetEnabled(std::initializer_list<int> ids, bool enabled) const;
    void ArrangeNumber(int edit, int text, NumberStyle style) const;
    void ArrangeEntries(const FieldLayout& layout) const;
    void ArrangeNumbers(const FieldLayout& layout) const;
    void ArrangeLink(const feld* field) const;
};

}  // namespace velk
