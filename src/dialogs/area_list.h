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

    // Preselects by the name of the area. A number that no area has selects nothing: the list shows
    // no area that would be stored in its place.
    void SelectArea(int number) const;

    // A stored area that the list does not offer stays until the user picks another, so a dialog
    // takes this only when the user has picked, or when it chooses an entry itself.
    std::optional<int> SelectedArea() const;

private:
    const erdmodell& document_;
};

}  // namespace velk
