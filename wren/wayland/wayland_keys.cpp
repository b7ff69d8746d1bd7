#include "wayland_keys.h"

#include <xkbcommon/xkbcommon.h>

namespace wren::wayland {

namespace {

struct KeyName {
    std::uint32_t keysym;
    Key key;
};

// Keys named by what they do, whatever the layout: looked up with the modifiers applied, so that
// the keypad names digits with Num Lock and arrows without it.
constexpr KeyName kFunctionKeys[] = {
    {XKB_KEY_F1, Key::F1},
    {XKB_KEY_F2, Key::F2},
    {XKB_KEY_F3, Key::F3},
    {XKB_KEY_F4, Key::F4},
    {XKB_KEY_F5, Key::F5},
    {XKB_KEY_F6, Key::F6},
    {XKB_KEY_F7, Key::F7},
    {XKB_KEY_F8, Key::F8},
    {XKB_KEY_F9, Key::F9},
    {XKB_KEY_F10, Key::F10},
    {XKB_KEY_F11, Key::F11},
    {XKB_KEY_F12, Key::F12},
    {XKB_KEY_F13, Key::F13},
    {XKB_KEY_F14, Key::F14},
    {XKB_KEY_F15, Key::F15},
    {XKB_KEY_F16, Key::F16},
    {XKB_KEY_F17, Key::F17},
    {XKB_KEY_F18, Key::F18},
    {XKB_KEY_F19, Key::F19},
    {XKB_KEY_F20, Key::F20},
    {XKB_KEY_Insert, Key::Insert},
    {XKB_KEY_Help, Key::Insert},
    {XKB_KEY_Home, Key::Home},
    {XKB_KEY_Prior, Key::PageUp},
    {XKB_KEY_Delete, Key::ForwardDelete},
    {XKB_KEY_End, Key::End},
    {XKB_KEY_Next, Key::PageDown},
    {XKB_KEY_Left, Key::Left},
    {XKB_KEY_Right, Key::Right},
    {XKB_KEY_Down, Key::Down},
    {XKB_KEY_Up, Key::Up},
    {XKB_KEY_Clear, Key::Clear},
    {XKB_KEY_KP_Insert, Key::Insert},
    {XKB_KEY_KP_Home, Key::Home},
    {XKB_KEY_KP_Prior, Key::PageUp},
    {XKB_KEY_KP_Delete, Key::ForwardDelete},
    {XKB_KEY_KP_End, Key::End},
    {XKB_KEY_KP_Next, Key::PageDown},
    {XKB_KEY_KP_Left, Key::Left},
    {XKB_KEY_KP_Right, Key::Right},
    {XKB_KEY_KP_Down, Key::Down},
    {XKB_KEY_KP_Up, Key::Up},
    {XKB_KEY_KP_Begin, Key::Clear},
    {XKB_KEY_Return, Key::Return},
    {XKB_KEY_Tab, Key::Tab},
    {XKB_KEY_ISO_Left_Tab, Key::Tab},
    {XKB_KEY_BackSpace, Key::Backspace},
    {XKB_KEY_Escape, Key::Escape},
    {XKB_KEY_KP_0, Key::Keypad0},
    {XKB_KEY_KP_1, Key::Keypad1},
    {XKB_KEY_KP_2, Key::Keypad2},
    {XKB_KEY_KP_3, Key::Keypad3},
    {XKB_KEY_KP_4, Key::Keypad4},
    {XKB_KEY_KP_5, Key::Keypad5},
    {XKB_KEY_KP_6, Key::Keypad6},
    {XKB_KEY_KP_7, Key::Keypad7},
    {XKB_KEY_KP_8, Key::Keypad8},
    {XKB_KEY_KP_9, Key::Keypad9},
    {XKB_KEY_KP_Decimal, Key::KeypadDecimal},
    {XKB_KEY_KP_Separator, Key::KeypadDecimal},
    {XKB_KEY_KP_Multiply, Key::KeypadMultiply},
    {XKB_KEY_KP_Add, Key::KeypadAdd},
    {XKB_KEY_KP_Divide, Key::KeypadDivide},
    {XKB_KEY_KP_Subtract, Key::KeypadSubtract},
    {XKB_KEY_KP_Equal, Key::KeypadEqual},
    {XKB_KEY_KP_Enter, Key::KeypadEnter},
};

// Keys named by the unshifted symbol printed on them.
constexpr KeyName kSymbolKeys[] = {
    {XKB_KEY_equal, Key::Equal},
    {XKB_KEY_minus, Key::Minus},
    {XKB_KEY_bracketleft, Key::LeftBracket},
    {XKB_KEY_bracketright, Key::RightBracket},
    {XKB_KEY_apostrophe, Key::Apostrophe},
    {XKB_KEY_semicolon, Key::Semicolon},
    {XKB_KEY_backslash, Key::Backslash},
    {XKB_KEY_comma, Key::Comma},
    {XKB_KEY_slash, Key::Slash},
    {XKB_KEY_period, Key::Period},
    {XKB_KEY_grave, Key::Grave},
    {XKB_KEY_space, Key::Space},
};

template <std::size_t N>
std::optional<Key> lookUp(const KeyName (&table)[N], std::uint32_t keysym) {
    for (const KeyName &entry : table) {
        if (entry.keysym == keysym) return entry.key;
    }
    return std::nullopt;
}

Key keyOfSymbol(std::uint32_t keysym) {
    if (keysym >= XKB_KEY_a && keysym <= XKB_KEY_z) {
        return Key(unsigned(Key::A) + (keysym - XKB_KEY_a));
    }
    if (keysym >= XKB_KEY_A && keysym <= XKB_KEY_Z) {
        return Key(unsigned(Key::A) + (keysym - XKB_KEY_A));
    }
    if (keysym >= XKB_KEY_0 && keysym <= XKB_KEY_9) {
        return Key(unsigned(Key::Digit0) + (keysym - XKB_KEY_0));
    }
    return lookUp(kSymbolKeys, keysym).value_or(Key::Unknown);
}

// Shift, Control, Alt, Super, Hyper, Caps and Num Lock, the group and level shifts.
bool isModifierKeysym(std::uint32_t keysym) {
    return (keysym >= XKB_KEY_Shift_L && keysym <= XKB_KEY_Hyper_R) ||
           (keysym >= XKB_KEY_ISO_Lock && keysym <= XKB_KEY_ISO_Level5_Lock) ||
           keysym == XKB_KEY_Mode_switch || keysym == XKB_KEY_Num_Lock;
}

} // namespace

unsigned modifierBits(const ModifierState &state) {
    return (state.shift ? kModifierShift : 0u) | (state.control ? kModifierControl : 0u) |
           (state.alt ? kModifierAlt : 0u);
}

Key keyOfKeysym(std::uint32_t keysym) {
    if (auto key = lookUp(kFunctionKeys, keysym)) return *key;
    return keyOfSymbol(keysym);
}

std::optional<KeyEvent> translateKey(const KeyInput &input) {
    const KeySymbols &symbols = input.symbols;
    if (isModifierKeysym(symbols.keysym) || isModifierKeysym(symbols.baseKeysym)) {
        return std::nullopt;
    }
    KeyEvent event;
    if (auto key = lookUp(kFunctionKeys, symbols.keysym)) {
        event.key = *key;
    } else {
        event.key = keyOfSymbol(symbols.baseKeysym);
    }
    event.character = xkb_keysym_to_utf32(symbols.keysym);
    event.modifiers = modifierBits(input.modifiers);
    event.position = Point{input.x, input.y};
    event.pressed = input.press;
    return event;
}

} // namespace wren::wayland
