// The application menu and the start-up directory.
#include "wren.h"
#include "menu.h"
#include "state.h"

#include <unistd.h>

namespace wren {

std::unique_ptr<Menu> gMainMenu;

const MenuItem *Menu::itemForKeyEquivalent(char key, unsigned long modifierFlags) const {
    const unsigned long relevant =
        modifierFlags & (kShiftKeyMask | kControlKeyMask | kOptionKeyMask | kCommandKeyMask);
    for (const MenuItem &item : items) {
        if (item.keyEquivalent.size() == 1 && item.keyEquivalent[0] == key &&
            item.modifierMask == relevant) {
            return &item;
        }
        if (item.submenu) {
            if (const MenuItem *found = item.submenu->itemForKeyEquivalent(key, modifierFlags)) {
                return found;
            }
        }
    }
    return nullptr;
}

namespace {

MenuItem makeItem(const char *title, MenuAction action, const char *key, unsigned long mask) {
    MenuItem item;
    item.title = title;
    item.action = action;
    item.keyEquivalent = key;
    item.modifierMask = mask;
    return item;
}

} // namespace

} // namespace wren

extern "C" {

void CreateMenu(void) {
    using namespace wren;
    auto mainMenu = std::make_unique<Menu>();
    auto miniMenu = std::make_unique<Menu>();
    miniMenu->title = "The MiniMenu";
    miniMenu->items.push_back(makeItem("Hide", MenuAction::Hide, "h", kCommandKeyMask));
    // "Hide others" and "Show all" act on other applications; X11 has no counterpart, so the
    // host leaves their keys to the program (see X11Host::canPerform).
    miniMenu->items.push_back(makeItem("Hide others", MenuAction::HideOtherApplications, "h",
                                       kCommandKeyMask | kOptionKeyMask));
    miniMenu->items.push_back(makeItem("Show all", MenuAction::UnhideAllApplications, "h",
                                       kCommandKeyMask | kControlKeyMask));
    miniMenu->items.push_back(makeItem("Quit", MenuAction::Terminate, "q", kCommandKeyMask));

    MenuItem applicationItem = makeItem("", MenuAction::NoAction, "", 0);
    applicationItem.submenu = std::move(miniMenu);
    mainMenu->items.push_back(std::move(applicationItem));

    gMainMenu = std::move(mainMenu);
    WrenApplication::sharedApplication().setMainMenu(gMainMenu.get());
}

void home(void) {
    char path[1024];
    if (!wren::host().resourcesDirectory(path, sizeof path)) return;
    // A failing change of directory leaves the inherited one, as documented.
    if (chdir(path) != 0) return;
}

} // extern "C"
