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
    bool fixed;         // always this code; otherwise only when the key types no 8-bit character
};

// The codes of the layer's reference keyboard: the named special keys (arrows 28-31, F1-F7
// 1-7, ...) and, for the others, their key code on that keyboard reduced to 8 bits (F8 100).
constexpr KeyCode kKeyCodes[] = {
    {Key::F1, 1, true},
    {Key::F2, 2, true},
    {Key::F3, 3, true},
    {Key::F4, 4, true},
    {Key::F5, 5, true},
    {Key::F6, 6, true},
    {Key::F7, 7, true},
    {Key::F8, 100, true},
    {Key::F9, 101, true},
    {Key::F10, 109, true},
    {Key::F11, 103, true},
    {Key::F12, 111, true},
    {Key::F13, 105, true},
    {Key::F14, 107, true},
    {Key::F15, 113, true},
    {Key::F16, 106, true},
    {Key::F17, 64, true},
    {Key::F18, 79, true},
    {Key::F19, 80, true},
    {Key::F20, 90, true},
    {Key::Insert, 114, true},
    {Key::Home, WREN_KEY_HOME, true},
    {Key::PageUp, WREN_KEY_PAGE_UP, true},
    {Key::ForwardDelete, WREN_KEY_DELETE, true},
    {Key::End, WREN_KEY_END, true},
    {Key::PageDown, WREN_KEY_PAGE_DOWN, true},
    {Key::Left, WREN_KEY_LEFT, true},
    {Key::Right, WREN_KEY_RIGHT, true},
    {Key::Down, WREN_KEY_DOWN, true},
    {Key::Up, WREN_KEY_UP, true},
    {Key::Clear, 71, true},
    {Key::Backspace, WREN_KEY_BACKSPACE, true}, // the reference keyboard's delete-backward key
    {Key::KeypadEnter, 3, true},                // its keypad enter key
    {Key::A, 0, false},
    {Key::S, 1, false},
    {Key::D, 2, false},
    {Key::F, 3, false},
    {Key::H, 4, false},
    {Key::G, 5, false},
    {Key::Z, 6, false},
    {Key::X, 7, false},
    {Key::C, 8, false},
    {Key::V, 9, false},
    {Key::B, 11, false},
    {Key::Q, 12, false},
    {Key::W, 13, false},
    {Key::E, 14, false},
    {Key::R, 15, false},
    {Key::Y, 16, false},
    {Key::T, 17, false},
    {Key::Digit1, 18, false},
    {Key::Digit2, 19, false},
    {Key::Digit3, 20, false},
    {Key::Digit4, 21, false},
    {Key::Digit6, 22, false},
    {Key::Digit5, 23, false},
    {Key::Equal, 61, false},
    {Key::Digit9, 25, false},
    {Key::Digit7, 26, false},
    {Key::Minus, 27, false},
    {Key::Digit8, 28, false},
    {Key::Digit0, 29, false},
    {Key::RightBracket, 93, false},
    {Key::O, 31, false},
    {Key::U, 32, false},
    {Key::LeftBracket, 91, false},
    {Key::I, 34, false},
    {Key::P, 35, false},
    {Key::Return, WREN_KEY_RETURN, false},
    {Key::L, 37, false},
    {Key::J, 38, false},
    {Key::Apostrophe, 39, false},
    {Key::K, 40, false},
    {Key::Semicolon, 59, false},
    {Key::Backslash, 92, false},
    {Key::Comma, 44, false},
    {Key::Slash, 47, false},
    {Key::N, 45, false},
    {Key::M, 46, false},
    {Key::Period, 46, false},
    {Key::Tab, WREN_KEY_TAB, false},
    {Key::Space, 32, false},
    {Key::Grave, 96, false},
    {Key::Escape, WREN_KEY_ESCAPE, false},
    {Key::KeypadDecimal, 65, false},
    {Key::KeypadMultiply, 67, false},
    {Key::KeypadAdd, 69, false},
    {Key::KeypadDivide, 75, false},
    {Key::KeypadSubtract, 78, false},
    {Key::KeypadEqual, 61, false},
    {Key::Keypad0, 82, false},
    {Key::Keypad1, 83, false},
    {Key::Keypad2, 84, false},
    {Key::Keypad3, 85, false},
    {Key::Keypad4, 86, false},
    {Key::Keypad5, 87, false},
    {Key::Keypad6, 88, false},
    {Key::Keypad7, 89, false},
    {Key::Keypad8, 91, false},
    {Key::Keypad9, 92, false},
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

// The code a key event delivers, or nothing (a key without an 8-bit character that the layer
// does not name).
std::optional<unsigned char> deliveredCode(const KeyEvent &event) {
    const KeyCode *entry = keyCodeOf(event.key);
    if (entry && entry->fixed) return entry->code;
    if (event.key == Key::Tab && (event.modifiers & kModifierShift)) return kBackTab;
    char32_t character = event.character;
    if (character != 0 && (event.modifiers & kModifierControl)) character = withControl(character);
    if (character != 0 && character <= 0xFF) return static_cast<unsigned char>(character);
    if (entry) return entry->code;
    return std::nullopt;
}

} // namespace

void NanoView::key(const KeyEvent &event) {
    makeContextCurrent();
    // Menu key equivalents are taken before the program sees the key, and so is the release of
    // a key whose press the menu took.
    if (event.pressed ? menuTakesKeyPress(event) : menuTakesKeyRelease(event.key)) return;
    const std::optional<unsigned char> code = deliveredCode(event);
    if (!code) return;
    const Point location = windowPoint(event.position);
    const KeyFunc func = event.pressed ? layer.gKey : layer.gKeyUp;
    if (func) func(*code, clampedInt(location.x), clampedInt(location.y));
    layer.gKeymap[*code] = event.pressed ? 1 : 0;
}

void NanoView::mouseButton(const MouseButtonEvent &event) {
    makeContextCurrent();
    const int button = event.button == MouseButton::Left    ? GLUT_LEFT_BUTTON
                       : event.button == MouseButton::Right ? GLUT_RIGHT_BUTTON
                                                            : GLUT_MIDDLE_BUTTON;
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
    const int x = clampedInt(event.position.x), y = clampedInt(event.position.y);
    if (event.leftHeld) {
        if (layer.gMouseDragged) layer.gMouseDragged(x, y);
    } else if (!event.buttonHeld) {
        layer.gMousePosition = windowPoint(event.position);
        if (layer.gMouseMoved) layer.gMouseMoved(x, y);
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
