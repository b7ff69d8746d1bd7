// The application menu, as a table the host shows (or, without a menu bar, only matches keys
// against).
#pragma once

#include "host.h"

#include <memory>
#include <string>
#include <vector>

namespace wren {

struct Menu;

struct MenuItem {
    std::string title;
    MenuAction action = MenuAction::NoAction;
    std::string keyEquivalent;
    unsigned long modifierMask = 0;
    std::unique_ptr<Menu> submenu;
};

struct Menu {
    std::string title;
    std::vector<MenuItem> items;

    // The item, in this menu or its submenus, whose key equivalent is `key` with exactly these
    // modifiers (Shift, Control, Option, Command), or null.
    const MenuItem *itemForKeyEquivalent(char key, unsigned long modifierFlags) const;
};

// Built by CreateMenu.
extern std::unique_ptr<Menu> gMainMenu;

} // namespace wren
