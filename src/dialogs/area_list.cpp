#include "dialogs/area_list.h"

#include "dialogs/dialog_frame.h"

namespace velk {

void AreaList::Fill() const {
    Clear();
    for (const area& storage : document_.GetAreas()) {
        if (storage.type == AreaType::Data) Add(storage.name);
    }
}

void AreaList::SelectArea(int number) const {
    if (const area* storage = document_.FindAreaByNumber(number)) {
        Preselect(*this, storage->name);
    } else {
        Select(std::nullopt);
    }
}

std::optional<int> AreaList::SelectedArea() const {
    const area* storage = Selection() ? document_.FindAreaByName(SelectedText()) : nullptr;
    if (!storage) return std::nullopt;
    return storage->number;
}

}  // namespace velk
