#include "x11_keys.h"
#include "../linux/x_keysyms.h"
#include "../linux/xkb_key_names.h"
#include "../utf8.h"

#include <X11/XKBlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

namespace wren::x11 {

namespace {

// The character a keysym stands for (Latin-1 and Unicode keysyms), or 0.
char32_t characterOfKeysym(KeySym keysym) {
    if (keysym >= 0x20 && keysym <= 0xFF) return char32_t(keysym);
    if ((keysym & 0xFF000000UL) == 0x01000000UL) return char32_t(keysym & 0x00FFFFFFUL);
    return 0;
}

// XLookupString writes in the encoding of the program's locale: one byte in the C and Latin-1
// locales, UTF-8 in a UTF-8 locale. Another multi-byte encoding falls back to the keysym.
char32_t characterOf(const char *buffer, int length, KeySym keysym) {
    if (length <= 0) return characterOfKeysym(keysym);
    if (length == 1) return static_cast<unsigned char>(buffer[0]);
    std::size_t end = 0;
    const std::optional<char32_t> code =
        decodeUtf8(reinterpret_cast<const unsigned char *>(buffer), std::size_t(length), end);
    return code ? *code : characterOfKeysym(keysym);
}

} // namespace

void KeyPlaces::load(Display *display) {
    keys_.fill(Key::Unknown);
    XkbDescPtr keyboard = XkbGetMap(display, 0, XkbUseCoreKbd);
    if (!keyboard) return;
    if (XkbGetNames(display, XkbKeyNamesMask, keyboard) == Success && keyboard->names &&
        keyboard->names->keys) {
        for (unsigned code = keyboard->min_key_code;
             code <= keyboard->max_key_code && code < keys_.size(); ++code) {
            keys_[code] =
                xkeys::usLayoutKeyOfXkbName(keyboard->names->keys[code].name, XkbKeyNameLength);
        }
    }
    XkbFreeKeyboard(keyboard, 0, True);
}

std::optional<KeyEvent> translateKey(XKeyEvent &event, const KeyPlaces &places) {
    const KeySym base = XLookupKeysym(&event, 0);
    if (xkeys::isModifierKeysym(std::uint32_t(base))) return std::nullopt;

    // The character without Control: the layer makes control codes itself.
    XKeyEvent withoutControl = event;
    withoutControl.state &= ~ControlMask;
    char buffer[16];
    KeySym keysym = NoSymbol;
    const int length = XLookupString(&withoutControl, buffer, sizeof buffer, &keysym, nullptr);
    if (keysym == NoSymbol) keysym = base;

    KeyEvent key;
    key.key = xkeys::keyOfKeysyms(std::uint32_t(keysym), std::uint32_t(base));
    key.character = characterOf(buffer, length, keysym);
    key.modifiers = modifiersOf(event.state);
    key.position = Point{double(event.x), double(event.y)};
    key.pressed = event.type == KeyPress;
    key.usLayoutKey = places.at(event.keycode);
    return key;
}

unsigned modifiersOf(unsigned int state) {
    unsigned modifiers = 0;
    if (state & ShiftMask) modifiers |= kModifierShift;
    if (state & ControlMask) modifiers |= kModifierControl;
    if (state & Mod1Mask) modifiers |= kModifierAlt;
    return modifiers;
}

} // namespace wren::x11
