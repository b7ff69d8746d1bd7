// The application menu: its table, and the key equivalents the layer performs.
#include "wren.h"
#include "menu.h"
#include "state.h"

namespace wren {

const MenuItem *Menu::itemForKeyEquivalent(char key, unsigned modifiers) const {
    for (const MenuItem &item : items) {
        if (item.keyEquivalent != 0 && item.keyEquivalent == key && item.modifiers == modifiers) {
            return &item;
        }
        if (item.submenu) {
            if (const MenuItem *found = item.submenu->itemForKeyEquivalent(key, modifiers)) {
                return found;
            }
        }
    }
    return nullptr;
}

namespace {

MenuItem makeItem(const char *title, MenuAction action, char key, unsigned modifiers) {
    MenuItem item;
    item.title = title;
    item.action = action;
    item.keyEquivalent = key;
    item.modifiers = modifiers;
    return item;
}

bool isLetter(Key key) {
    return key >= Key::A && key <= Key::Z;
}

// The letter key a key equivalent is matched with: the active layout's, else the US layout's at
// the same place; Key::Unknown when neither is a letter.
Key menuKeyOf(const KeyEvent &event) {
    if (isLetter(event.key)) return event.key;
    if (isLetter(event.usLayoutKey)) return event.usLayoutKey;
    return Key::Unknown;
}

unsigned menuModifiers(unsigned held) {
    unsigned modifiers = 0;
    if (held & kModifierShift) modifiers |= kMenuShift;
    if (held & kModifierControl) modifiers |= kMenuCommand;
    if (held & kModifierAlt) modifiers |= kMenuOption;
    return modifiers;
}

// "Hide" minimises the windows where the host can; elsewhere its key goes on to the program.
bool perform(MenuAction action) {
    switch (action) {
    case MenuAction::Hide: {
        HostWindow *newest = currentWindow();
        if (!newest || !newest->minimizing()) return false;
        for (NanoView *view : layer.gViews) {
            if (HostWindow *w = view->window()) {
                if (Minimizing *m = w->minimizing()) m->minimize();
            }
        }
        return true;
    }
    case MenuAction::Terminate:
        terminate();
        return true;
    case MenuAction::NoAction:
        return false;
    }
    return false;
}

} // namespace

bool menuTakesKeyPress(const KeyEvent &event) {
    if (!layer.gMainMenu || !(event.modifiers & kModifierControl)) return false;
    const Key key = menuKeyOf(event);
    if (key == Key::Unknown) return false;
    const char letter = char('a' + (static_cast<int>(key) - static_cast<int>(Key::A)));
    const MenuItem *item =
        layer.gMainMenu->itemForKeyEquivalent(letter, menuModifiers(event.modifiers));
    if (!item || !perform(item->action)) return false;
    layer.keysTakenByMenu.set(static_cast<unsigned char>(key));
    return true;
}

bool menuTakesKeyRelease(const KeyEvent &event) {
    const auto index = static_cast<unsigned char>(menuKeyOf(event));
    if (!layer.keysTakenByMenu.test(index)) return false;
    layer.keysTakenByMenu.reset(index);
    return true;
}

} // namespace wren

extern "C" {

void CreateMenu(void) {
    using namespace wren;
    auto miniMenu = std::make_unique<Menu>();
    miniMenu->title = "The MiniMenu";
    miniMenu->items.push_back(makeItem("Hide", MenuAction::Hide, 'h', kMenuCommand));
    // No "Hide others" or "Show all": they act on other programs' windows, which no host lets
    // a program hide or show (and no key reaches a hidden window to show it again).
    miniMenu->items.push_back(makeItem("Quit", MenuAction::Terminate, 'q', kMenuCommand));

    MenuItem applicationItem = makeItem("", MenuAction::NoAction, 0, 0);
    applicationItem.submenu = std::move(miniMenu);
    auto mainMenu = std::make_unique<Menu>();
    mainMenu->items.push_back(std::move(applicationItem));
    layer.gMainMenu = std::move(mainMenu);
}

} // extern "C"
