// Searching for tables, and bringing each hit into view.
#include "control/velk_ctrl.h"

#include "dialogs/dlgfind.h"

namespace velk {

// An empty type keeps the scope, and an empty pattern asks the user.
bool CVelkCtrl::SetSearch(const std::string& pattern, const std::string& type) {
    if (!type.empty()) search_.scope = ParseSearchScope(type);
    if (!pattern.empty()) {
        search_.pattern = pattern;
    } else if (!RunFindDialog()) {
        return false;
    }
    if (document_.Search(search_.pattern, search_.scope)) {
        CenterOnFoundTable();
    } else {
        InvalidateOCX();
        ShowWarning(Message::NothingFound);
    }
    return true;
}

bool CVelkCtrl::RunFindDialog() {
    FindForm form = {search_.pattern, search_.scope.tables, search_.scope.fields};
    const bool accepted = RunDialog(Bracket::Events, [&](const DialogContext& context) {
        return dlgfind(context, form).Run();
    });
    if (accepted) search_ = {form.text, {form.tables, form.fields}};
    return accepted;
}

bool CVelkCtrl::SetNextSearch() {
    document_.FindNext();
    CenterOnFoundTable();
    return true;
}

void CVelkCtrl::CenterOnFoundTable() {
    document_.CenterOnFoundTable(GetClientSize());
    SettleView();
    InvalidateOCX();
}

}  // namespace velk
