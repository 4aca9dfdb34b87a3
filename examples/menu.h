// Menus whose items carry what they do.
#pragma once

#include <windows.h>

#include <functional>
#include <vector>

namespace example {

// One without a text is a separator.
struct Item {
    const char* text = nullptr;
    std::function<void()> run = {};
    std::function<bool()> isChecked = {};
};

using Items = std::vector<Item>;

class Menus {
public:
    // The caller owns the menu.
    HMENU CreatePopup(const Items& items) {
        const HMENU popup = CreatePopupMenu();
        for (const Item& item : items) {
            items_.push_back(item);
            AppendMenuA(popup, item.text ? MF_STRING : MF_SEPARATOR, items_.size(), item.text);
        }
        return popup;
    }

    void UpdateChecks(HMENU popup) const {
        for (UINT id = 1; const Item& item : items_) {
            CheckMenuItem(popup, id++, item.isChecked && item.isChecked() ? MF_CHECKED : 0);
        }
    }

    void Run(UINT id) const {
        if (id > 0 && id <= items_.size()) items_[id - 1].run();
    }

private:
    Items items_;  // an item's id is its place here, from 1
};

}  // namespace example
