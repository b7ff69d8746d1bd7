#include "x11_keys.h"

#include <X11/Xutil.h>
#include <X11/keysym.h>

namespace wren::x11 {

namespace {

struct KeysymKey {
    KeySym keysym;
    Key key;
};

// Letters are looked up in lower case.
constexpr KeysymKey kKeys[] = {
    {XK_F1, Key::F1},
    {XK_F2, Key::F2},
    {XK_F3, Key::F3},
    {XK_F4, Key::F4},
    {XK_F5, Key::F5},
    {XK_F6, Key::F6},
    {XK_F7, Key::F7},
    {XK_F8, Key::F8},
    {XK_F9, Key::F9},
    {XK_F10, Key::F10},
    {XK_F11, Key::F11},
    {XK_F12, Key::F12},
    {XK_F13, Key::F13},
    {XK_F14, Key::F14},
    {XK_F15, Key::F15},
    {XK_F16, Key::F16},
    {XK_F17, Key::F17},
    {XK_F18, Key::F18},
    {XK_F19, Key::F19},
    {XK_F20, Key::F20},
    {XK_Insert, Key::Insert},
    {XK_Help, Key::Insert},
    {XK_Home, Key::Home},
    {XK_Prior, Key::PageUp},
    {XK_Delete, Key::ForwardDelete},
    {XK_End, Key::End},
    {XK_Next, Key::PageDown},
    {XK_Left, Key::Left},
    {XK_Right, Key::Right},
    {XK_Down, Key::Down},
    {XK_Up, Key::Up},
    {XK_Clear, Key::Clear},
    {XK_KP_Insert, Key::Insert},
    {XK_KP_Home, Key::Home},
    {XK_KP_Prior, Key::PageUp},
    {XK_KP_Delete, Key::ForwardDelete},
    {XK_KP_End, Key::End},
    {XK_KP_Next, Key::PageDown},
    {XK_KP_Left, Key::Left},
    {XK_KP_Right, Key::Right},
    {XK_KP_Down, Key::Down},
    {XK_KP_Up, Key::Up},
    {XK_KP_Begin, Key::Clear},
    {XK_a, Key::A},
    {XK_b, Key::B},
    {XK_c, Key::C},
    {XK_d, Key::D},
    {XK_e, Key::E},
    {XK_f, Key::F},
    {XK_g, Key::G},
    {XK_h, Key::H},
    {XK_i, Key::I},
    {XK_j, Key::J},
    {XK_k, Key::K},
    {XK_l, Key::L},
    {XK_m, Key::M},
    {XK_n, Key::N},
    {XK_o, Key::O},
    {XK_p, Key::P},
    {XK_q, Key::Q},
    {XK_r, Key::R},
    {XK_s, Key::S},
    {XK_t, Key::T},
    {XK_u, Key::U},
    {XK_v, Key::V},
    {XK_w, Key::W},
    {XK_x, Key::X},
    {XK_y, Key::Y},
    {XK_z, Key::Z},
    {XK_0, Key::Digit0},
    {XK_1, Key::Digit1},
    {XK_2, Key::Digit2},
    {XK_3, Key::Digit3},
    {XK_4, Key::Digit4},
    {XK_5, Key::Digit5},
    {XK_6, Key::Digit6},
    {XK_7, Key::Digit7},
    {XK_8, Key::Digit8},
    {XK_9, Key::Digit9},
    {XK_equal, Key::Equal},
    {XK_minus, Key::Minus},
    {XK_bracketleft, Key::LeftBracket},
    {XK_bracketright, Key::RightBracket},
    {XK_apostrophe, Key::Apostrophe},
    {XK_semicolon, Key::Semicolon},
    {XK_backslash, Key::Backslash},
    {XK_comma, Key::Comma},
    {XK_slash, Key::Slash},
    {XK_period, Key::Period},
    {XK_grave, Key::Grave},
    {XK_Return, Key::Return},
    {XK_Tab, Key::Tab},
    {XK_ISO_Left_Tab, Key::Tab},
    {XK_space, Key::Space},
    {XK_BackSpace, Key::Backspace},
    {XK_Escape, Key::Escape},
    {XK_KP_0, Key::Keypad0},
    {XK_KP_1, Key::Keypad1},
    {XK_KP_2, Key::Keypad2},
    {XK_KP_3, Key::Keypad3},
    {XK_KP_4, Key::Keypad4},
    {XK_KP_5, Key::Keypad5},
    {XK_KP_6, Key::Keypad6},
    {XK_KP_7, Key::Keypad7},
    {XK_KP_8, Key::Keypad8},
    {XK_KP_9, Key::Keypad9},
    {XK_KP_Decimal, Key::KeypadDecimal},
    {XK_KP_Multiply, Key::KeypadMultiply},
    {XK_KP_Add, Key::KeypadAdd},
    {XK_KP_Divide, Key::KeypadDivide},
    {XK_KP_Subtract, Key::KeypadSubtract},
    {XK_KP_Equal, Key::KeypadEqual},
    {XK_KP_Enter, Key::KeypadEnter},
};

Key keyOf(KeySym keysym) {
    if (keysym >= XK_A && keysym <= XK_Z) keysym += XK_a - XK_A;
    for (const KeysymKey &entry : kKeys) {
        if (entry.keysym == keysym) return entry.key;
    }
    return Key::Unknown;
}

// The code point the UTF-8 text starts with, or -1 when it does not start with a valid one.
long firstUtf8CodePoint(const unsigned char *text, int length) {
    const unsigned char lead = text[0];
    if (lead < 0x80) return lead;
    const int extra = lead >= 0xF5   ? -1
                      : lead >= 0xF0 ? 3
                      : lead >= 0xE0 ? 2
                      : lead >= 0xC2 ? 1
                                     : -1;
    if (extra < 0 || length < extra + 1) return -1;
    long code = lead & (0x3F >> extra);
    for (int i = 1; i <= extra; ++i) {
        if ((text[i] & 0xC0) != 0x80) return -1;
        code = (code << 6) | (text[i] & 0x3F);
    }
    return code;
}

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
    const long code = firstUtf8CodePoint(reinterpret_cast<const unsigned char *>(buffer), length);
    return code >= 0 ? char32_t(code) : characterOfKeysym(keysym);
}

} // namespace

std::optional<KeyEvent> translateKey(XKeyEvent &event) {
    const KeySym base = XLookupKeysym(&event, 0);
    if (IsModifierKey(base)) return std::nullopt;

    // The character without Control: the layer makes control codes itself.
    XKeyEvent withoutControl = event;
    withoutControl.state &= ~ControlMask;
    char buffer[16];
    KeySym keysym = NoSymbol;
    const int length = XLookupString(&withoutControl, buffer, sizeof buffer, &keysym, nullptr);
    if (keysym == NoSymbol) keysym = base;

    KeyEvent key;
    key.key = keyOf(keysym);
    if (key.key == Key::Unknown) key.key = keyOf(base);
    key.character = characterOf(buffer, length, keysym);
    key.modifiers = modifiersOf(event.state);
    key.position = Point{double(event.x), double(event.y)};
    key.pressed = event.type == KeyPress;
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
