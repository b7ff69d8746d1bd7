// Keyboard and mouse translation into the registered callbacks, and the key and button tables.
#include "wren.h"
#include "menu.h"
#include "state.h"

#include <optional>

namespace wren {

namespace {

struct KeyCode {
    Key key;
    unsigned char code; // delivered to the keyboard callbacks
};

// The codes of the keys without a character (and of Backspace and the keypad's Enter, which
// deliver these whatever they type): the named special keys (arrows 28-31, F1-F7 1-7, ...) and,
// for the others, their key code on the layer's reference keyboard reduced to 8 bits (F8 100).
constexpr KeyCode kKeyCodes[] = {
    {Key::F1, 1},
    {Key::F2, 2},
    {Key::F3, 3},
    {Key::F4, 4},
    {Key::F5, 5},
    {Key::F6, 6},
    {Key::F7, 7},
    {Key::F8, 100},
    {Key::F9, 101},
    {Key::F10, 109},
    {Key::F11, 103},
    {Key::F12, 111},
    {Key::F13, 105},
    {Key::F14, 107},
    {Key::F15, 113},
    {Key::F16, 106},
    {Key::F17, 64},
    {Key::F18, 79},
    {Key::F19, 80},
    {Key::F20, 90},
    {Key::Insert, 114},
    {Key::Home, WREN_KEY_HOME},
    {Key::PageUp, WREN_KEY_PAGE_UP},
    {Key::ForwardDelete, WREN_KEY_DELETE},
    {Key::End, WREN_KEY_END},
    {Key::PageDown, WREN_KEY_PAGE_DOWN},
    {Key::Left, WREN_KEY_LEFT},
    {Key::Right, WREN_KEY_RIGHT},
    {Key::Down, WREN_KEY_DOWN},
    {Key::Up, WREN_KEY_UP},
    {Key::Clear, 71},
    {Key::Backspace, WREN_KEY_BACKSPACE}, // the reference keyboard's delete-backward key
    {Key::KeypadEnter, 3},                // its keypad enter key
};

constexpr unsigned char kBackTab = 0x19; // Shift-Tab on the reference keyboard

const KeyCode *keyCodeOf(Key key) {
    for (const KeyCode &entry : kKeyCodes) {
        if (entry.key == key) return &entry;
    }
    return nullptr;
}

// Control with a letter or one of @ [ \ ] ^ _ types that character's control code.
char32_t withControl(char32_t character) {
    if (character >= 'a' && character <= 'z') return character - 'a' + 1;
    if (character >= '@' && character <= '_') return character - '@';
    return character;
}

// The code a key event delivers, or nothing: a key whose character has no 8-bit form (Cyrillic
// letters, the euro sign) gives no code rather than one another key gives.
std::optional<unsigned char> deliveredCode(const KeyEvent &event) {
    if (const KeyCode *entry = keyCodeOf(event.key)) return entry->code;
    if (event.key == Key::Tab && (event.modifiers & kModifierShift)) return kBackTab;
    const char32_t character = event.character;
    if (character == 0 || character > 0xFF) return std::nullopt;
    // Control-@ gives NUL (0), a code like the others.
    if (event.modifiers & kModifierControl)
        return static_cast<unsigned char>(withControl(character));
    return static_cast<unsigned char>(character);
}

} // namespace

void NanoView::key(const KeyEvent &event) {
    makeContextCurrent();
    pointer_ = event.position;
    // Menu key equivalents are taken before the program sees the key, and so is the release of
    // a key whose press the menu took.
    if (event.pressed ? menuTakesKeyPress(event) : menuTakesKeyRelease(event)) return;
    const std::optional<unsigned char> code = deliveredCode(event);
    if (!code) return;
    const Point location = windowPoint(event.position);
    const KeyFunc func = event.pressed ? layer.gKey : layer.gKeyUp;
    if (func) func(*code, clampedInt(location.x), clampedInt(location.y));
    layer.gKeymap[*code] = event.pressed ? 1 : 0;
}

void NanoView::mouseButton(const MouseButtonEvent &event) {
    makeContextCurrent();
    pointer_ = event.position;
    const int button = event.button == MouseButton::Left    ? GLUT_LEFT_BUTTON
                       : event.button == MouseButton::Right ? GLUT_RIGHT_BUTTON
                                                            : GLUT_MIDDLE_BUTTON;
    // A button released on focus loss gave its release then; its real release gives none.
    const unsigned bit = 1u << button;
    const bool releasedAlready = (releasedOnFocusLoss_ & bit) != 0;
    releasedOnFocusLoss_ &= ~bit;
    if (!event.pressed && releasedAlready) return;
    layer.gButtonPressed[button] = event.pressed ? 1 : 0;
    if (layer.gMouseFunc) {
        layer.gMouseFunc(button, event.pressed ? GLUT_DOWN : GLUT_UP, clampedInt(event.position.x),
                         clampedInt(event.position.y));
    }
}

// Motion with the left button held drags; with no button held it is passive; other buttons
// give nothing.
void NanoView::mouseMoved(const MotionEvent &event) {
    makeContextCurrent();
    pointer_ = event.position;
    const int x = clampedInt(event.position.x), y = clampedInt(event.position.y);
    if (event.leftHeld) {
        if (layer.gMouseDragged) layer.gMouseDragged(x, y);
    } else if (!event.buttonHeld) {
        layer.gMousePosition = windowPoint(event.position);
        if (layer.gMouseMoved) layer.gMouseMoved(x, y);
    }
}

// Keys in code order, then buttons, each at the last pointer position seen.
void NanoView::focusLost() {
    makeContextCurrent();
    layer.keysTakenByMenu.reset();
    const Point location = windowPoint(pointer_);
    for (int code = 0; code < 256; ++code) {
        if (!layer.gKeymap[code]) continue;
        layer.gKeymap[code] = 0;
        if (layer.gKeyUp) {
            layer.gKeyUp(static_cast<unsigned char>(code), clampedInt(location.x),
                         clampedInt(location.y));
        }
    }
    for (int button = 0; button < int(sizeof layer.gButtonPressed); ++button) {
        if (!layer.gButtonPressed[button]) continue;
        layer.gButtonPressed[button] = 0;
        releasedOnFocusLoss_ |= 1u << button;
        if (layer.gMouseFunc) {
            layer.gMouseFunc(button, GLUT_UP, clampedInt(pointer_.x), clampedInt(pointer_.y));
        }
    }
}

} // namespace wren

extern "C" {

char glutKeyIsDown(unsigned char c) {
    using namespace wren;
    const auto held = [](unsigned modifier) {
        Host *h = host();
        return h && (h->heldModifiers() & modifier) ? 1 : 0;
    };
    switch (c) {
    case WREN_KEY_SHIFT:
        return held(kModifierShift);
    case WREN_KEY_CONTROL:
        return held(kModifierControl);
    case WREN_KEY_OPTION:
        return held(kModifierAlt);
    default:
        return layer.gKeymap[c];
    }
}

// Buttons 10 and above do not exist: they are never down.
char glutMouseIsDown(unsigned char c) {
    return c < sizeof wren::layer.gButtonPressed ? wren::layer.gButtonPressed[c] : 0;
}

} // extern "C"
