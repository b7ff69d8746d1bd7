/*
 * Sets the layouts through a setxkbmap child process and the group through the driver's own
 * connection, and sends keys by key code, which still names the same key after a layout switch.
 */
#include "keyboard_layout.h"
#include "x_driver.h"

#include <X11/XKBlib.h>
#include <X11/extensions/XTest.h>

#include <cstdlib>

namespace wren_test {

namespace {

bool setLayouts(umbrix::tools::XDriver &driver, const std::string &layouts) {
    const std::string command = "setxkbmap -layout " + layouts;
    const bool done = std::system(command.c_str()) == 0;
    driver.sync();
    return done;
}

} // namespace

KeyboardLayout::KeyboardLayout(umbrix::tools::XDriver &driver, const std::string &layouts,
                               int group)
    : driver_(driver) {
    // The group is locked only once setxkbmap has succeeded, as it counts within the new layout
    // list.
    ok_ = setLayouts(driver, layouts) &&
          XkbLockGroup(driver.display(), XkbUseCoreKbd, unsigned(group)) == True;
    driver.sync();
}

KeyboardLayout::~KeyboardLayout() {
    setLayouts(driver_, "us");
}

unsigned keyCodeOnUsLayout(umbrix::tools::XDriver &driver, unsigned long keysym) {
    // 0 when no key has the keysym.
    return XKeysymToKeycode(driver.display(), keysym);
}

void keyByCode(umbrix::tools::XDriver &driver, unsigned keyCode, bool down) {
    XTestFakeKeyEvent(driver.display(), keyCode, down ? True : False, CurrentTime);
    driver.sync();
}

} // namespace wren_test
