// The application object and the timer target.
#include "menu.h"
#include "state.h"

namespace wren {

WrenApplication &WrenApplication::sharedApplication() {
    // Built on the first call and shared by every later one. The class has no fields of its own;
    // its methods work through host() and the layer's globals, such as gRunning and gMainMenu.
    static WrenApplication instance;
    return instance;
}

void WrenApplication::setActivationPolicyRegular() {
    host().setRegularActivationPolicy();
}
void WrenApplication::finishLaunching() {
    host().finishLaunching();
}
void WrenApplication::activateIgnoringOtherApps() {
    host().activateIgnoringOtherApps();
}
void WrenApplication::setMainMenu(const Menu *menu) {
    host().setMainMenu(menu);
}

// Only stops the event loop; glutMainLoop then returns to the program.
void WrenApplication::terminate() {
    gRunning = 0;
}

void WrenApplication::sendAction(MenuAction action) {
    switch (action) {
    case MenuAction::Hide:
        host().hideApplication();
        break;
    case MenuAction::HideOtherApplications:
        host().hideOtherApplications();
        break;
    case MenuAction::UnhideAllApplications:
        host().unhideAllApplications();
        break;
    // The one action handled inside the layer: it clears gRunning instead of calling the host.
    case MenuAction::Terminate:
        terminate();
        break;
    case MenuAction::NoAction:
        break;
    }
}

bool WrenApplication::performKeyEquivalent(char key, unsigned long modifierFlags) {
    if (!gMainMenu) return false;
    const MenuItem *item = gMainMenu->itemForKeyEquivalent(key, modifierFlags);
    // The host is asked before anything is sent, so a matching item it cannot perform leaves the
    // key press to the view.
    if (!item || !host().canPerform(item->action)) return false;
    sendAction(item->action);
    return true;
}

void TimerController::timerFireMethod() {
    // Requests a redraw rather than drawing here; a tick while theView is null does nothing.
    if (theView) theView->setNeedsDisplay();
}

} // namespace wren
