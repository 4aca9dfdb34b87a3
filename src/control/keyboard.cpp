// The keys: the container hears of each, and a few act on the diagram.
#include "control/velk_ctrl.h"
#include "win/key_state.h"

namespace velk {

void CVelkCtrl::OnKeyDown(WPARAM key) {
    // While the left button is down a key does nothing at all, and the container does not hear of
    // it either.
    if (IsKeyDown(VK_LBUTTON)) return;
    // Read ahead of the event, so that nothing the container's handler does can change the meaning
    // of the key.
    const bool ctrl = WasKeyDown(VK_CONTROL);
    FireKeyIsDown(static_cast<std::int16_t>(key), KeyModifiers());
    // The window is asked for after the event, as the handler may have cost us the window.
    if (Window()) ActOnKey(key, ctrl);
}

void CVelkCtrl::OnSysKeyDown(WPARAM key) {
    FireSysKeyIsDown(static_cast<std::int16_t>(key), KeyModifiers());
}

void CVelkCtrl::ActOnKey(WPARAM key, bool ctrl) {
    const Axis axis = ctrl ? Axis::X : Axis::Y;
    switch (key) {
        case 'F':
            if (ctrl) SetSearch("", "");
            break;
        case VK_F3: SetNextSearch(); break;
        case VK_ADD:
        case VK_OEM_PLUS: GrowSelectedTables(axis, 1); break;
        case VK_SUBTRACT:
        case VK_OEM_MINUS: GrowSelectedTables(axis, -1); break;
        case VK_DELETE:
            if (IsEditable()) DeleteSelection();
            break;
    }
}

// Plus adds 1 to the height of each selected table, and with Ctrl to the width; minus takes 1
// away. Where the view shows no fields, only the width can change.
void CVelkCtrl::GrowSelectedTables(Axis axis, float units) {
    if (axis == Axis::Y && !document_.tableView.ShowsFields()) return;
    for (tabelle* table : document_.GetSelectedTables()) {
        (axis == Axis::X ? table->size.width : table->size.height) += units;
        OnTableResized(*table);
    }
    UpdateExtent();
    MarkModified();
}

}  // namespace velk
