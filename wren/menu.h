// The application menu. No host shows a menu bar, so the layer keeps the menu as a table and
// performs its key equivalents itself, before the program sees the key: Control stands in for
// the menu's Command key, Alt for its Option key.
#pragma once

#include "host.h"

#include <memory>
#include <string>
#include <vector>

namespace wren {

enum class MenuAction { NoAction, Hide, Terminate };

// Modifier bits of a key equivalent.
enum MenuModifier : unsigned {
    kMenuShift = 1,
    kMenuOption = 4,
    kMenuCommand = 8,
};

struct Menu;

struct MenuItem {
    std::string title;
    MenuAction action = MenuAction::NoAction;
    char keyEquivalent = 0;
    unsigned modifiers = 0; // MenuModifier bits
    std::unique_ptr<Menu> submenu;
};

struct Menu {
    std::string title;
    std::vector<MenuItem> items;

    // The item, in this menu or its submenus, whose key equivalent is `key` with exactly these
    // modifiers, or null.
    const MenuItem *itemForKeyEquivalent(char key, unsigned modifiers) const;
};

// A key press that is a menu item's key equivalent, of an item this host can carry out: the
// item is performed and the key is taken (true). The release of a taken key is taken too.
// Keys are matched by their letter in the active layout, or, where it types no Latin letter
// (Cyrillic, Greek, ...), by the letter at the key's place on the US layout, as desktop menus do.
bool menuTakesKeyPress(const KeyEvent &event);
bool menuTakesKeyRelease(const KeyEvent &event);

} // namespace wren
