// The drop-down list from which a table, an index or a large-object field gets its storage area.
#pragma once

#include <optional>

#include "model/erdmodell.h"
#include "win/dialog_items.h"

namespace velk {

class AreaList : public ComboBox {
public:
    AreaList(const Dialog* dialog, int id, const erdmodell& document)
        : ComboBox(dialog, id), document_(document) {}

    // With the data areas, in the document's order.
    void Fill() const;

    // Preselects by the name of the area. A number that no area has selects the first entry.
    void SelectArea(int number) const;

    std::optional<int> SelectedArea() const;

private:
    const erdmodell& document_;
};

}  // namespace velk
