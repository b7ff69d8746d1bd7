// Other keyboard layouts on the test's private X server, set with setxkbmap, and keys pressed by
// their place on the keyboard (their key code) rather than by a symbol of the active layout.
#pragma once

#include <string>

namespace umbrix::tools {
class XDriver;
}

namespace wren_test {

// Sets the layouts (setxkbmap's -layout list, "us,ru") and locks the given group (0 the first
// layout) for the object's life; the US layout alone afterwards.
class KeyboardLayout {
public:
    KeyboardLayout(umbrix::tools::XDriver &driver, const std::string &layouts, int group = 0);
    ~KeyboardLayout();
    KeyboardLayout(const KeyboardLayout &) = delete;
    KeyboardLayout &operator=(const KeyboardLayout &) = delete;
    bool ok() const { return ok_; }

private:
    umbrix::tools::XDriver &driver_;
    bool ok_ = false;
};

// The key code of a key of the US layout (XK_q: the key right of Tab), whatever layout is active
// later; read while the US layout is set.
unsigned keyCodeOnUsLayout(umbrix::tools::XDriver &driver, unsigned long keysym);

// Presses or releases the key with that key code.
void keyByCode(umbrix::tools::XDriver &driver, unsigned keyCode, bool down);

} // namespace wren_test
