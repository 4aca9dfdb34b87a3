// The selected fields of a document.
#pragma once

#include <vector>

#include "model/feld.h"

namespace velk {

// In the order of selection. Nothing else writes a field's selected flag, so a field is in the
// list exactly when it is selected.
class SelectionList {
public:
    auto begin() const { return fields_.begin(); }
    auto end() const { return fields_.end(); }

    void Add(feld& field) {
        if (field.IsSelected()) return;
        fields_.push_back(&field);
        field.SetSelected(true);
    }

    void Remove(feld& field) {
        if (!field.IsSelected()) return;
        std::erase(fields_, &field);
        field.SetSelected(false);
    }

    void Clear() {
        for (feld* field : fields_) field->SetSelected(false);
        fields_.clear();
    }

private:
    std::vector<feld*> fields_;
};

}  // namespace velk
