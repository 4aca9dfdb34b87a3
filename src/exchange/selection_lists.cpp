/*
 * Collects the ids or names of selected objects into one text. Tables and fields come from
 * selections that the document keeps, while ends are found by testing each one in each table. An
 * empty selection gives an empty text.
 */
#include "exchange/selection_lists.h"

#include "text/strings.h"

namespace velk {

std::string ListSelectedTables(const erdmodell& document, TableListing listing) {
    using enum TableListing;
    std::string list;
    for (const tabelle* table : document.GetSelectedTables()) {
        if (listing == Names) {
            AppendToList(list, table->GetName());
        } else if (listing == Ids || (listing == UnlinkedIds && !table->HasLink())) {
            // Ids takes linked tables too; only UnlinkedIds leaves them out.
            AppendToList(list, table->GetId().Format());
        }
    }
    return list;
}

std::string ListSelectedFields(const erdmodell& document) {
    std::string list;
    for (const feld* field : document.GetFieldSelection()) {
        AppendToList(list, field->GetId().Format());
    }
    return list;
}

std::string ListSelectedEnds(const erdmodell& document) {
    std::string list;
    for (const tabelle& table : document.GetTables()) {
        for (const assoziation& end : table.GetEnds()) {
            if (end.IsSelected()) AppendToList(list, end.GetId().Format());
        }
    }
    return list;
}

}  // namespace velk
