/*
 * Translates X keysyms into the layer's Key values and tells modifier keysyms apart from the rest.
 * A keysym is searched for first among the keys named by function, then among letters, digits and
 * punctuation; a second, base keysym is the last resort before Key::Unknown. The tables are
 * constant and the functions keep no state, so calls may come in any order.
 */
#include "x_keysyms.h"

#include <X11/keysym.h>

#include <optional>

namespace wren::xkeys {

namespace {

struct KeysymKey {
    std::uint32_t keysym;
    Key key;
};

// Keys named by what they do, whatever the layout.
constexpr KeysymKey kFunctionKeys[] = {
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
    {XK_Return, Key::Return},
    {XK_Tab, Key::Tab},
    {XK_ISO_Left_Tab, Key::Tab},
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
    {XK_KP_Separator, Key::KeypadDecimal},
    {XK_KP_Multiply, Key::KeypadMultiply},
    {XK_KP_Add, Key::KeypadAdd},
    {XK_KP_Divide, Key::KeypadDivide},
    {XK_KP_Subtract, Key::KeypadSubtract},
    {XK_KP_Equal, Key::KeypadEqual},
    {XK_KP_Enter, Key::KeypadEnter},
};

// Keys named by the unshifted symbol printed on them, besides letters and digits.
constexpr KeysymKey kSymbolKeys[] = {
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
    {XK_space, Key::Space},
};

// A linear scan that returns the first match. Several keysyms may share one Key (XK_Insert,
// XK_Help and XK_KP_Insert all give Key::Insert), so the table cannot be read backwards to get a
// single keysym. No match gives nullopt rather than Key::Unknown, which lets the caller go on to
// its next lookup.
template <std::size_t N>
std::optional<Key> lookUp(const KeysymKey (&table)[N], std::uint32_t keysym) {
    for (const KeysymKey &entry : table) {
        if (entry.keysym == keysym) return entry.key;
    }
    return std::nullopt;
}

// Letters and digits are computed by offset, which needs A to Z and Digit0 to Digit9 to stay
// consecutive and in order in the Key enum. XK_c is 2 past XK_a, so it gives Key::A + 2, which is
// Key::C; XK_C gives the same key, as case does not matter here.
std::optional<Key> symbolKeyOf(std::uint32_t keysym) {
    if (keysym >= XK_a && keysym <= XK_z) return Key(unsigned(Key::A) + (keysym - XK_a));
    if (keysym >= XK_A && keysym <= XK_Z) return Key(unsigned(Key::A) + (keysym - XK_A));
    if (keysym >= XK_0 && keysym <= XK_9) return Key(unsigned(Key::Digit0) + (keysym - XK_0));
    return lookUp(kSymbolKeys, keysym);
}

} // namespace

// The first range runs over Shift, Control, Caps Lock, Meta, Alt, Super and Hyper, the second over
// the ISO level and group keys, among them ISO_Level3_Shift (AltGr). XK_Mode_switch and
// XK_Num_Lock lie outside both and are tested by themselves. XK_ISO_Left_Tab is above the second
// range, so Shift-Tab still counts as an ordinary key.
bool isModifierKeysym(std::uint32_t keysym) {
    return (keysym >= XK_Shift_L && keysym <= XK_Hyper_R) ||
           (keysym >= XK_ISO_Lock && keysym <= XK_ISO_Level5_Lock) || keysym == XK_Mode_switch ||
           keysym == XK_Num_Lock;
}

Key keyOfKeysyms(std::uint32_t keysym, std::uint32_t baseKeysym) {
    if (std::optional<Key> key = lookUp(kFunctionKeys, keysym)) return *key;
    if (std::optional<Key> key = symbolKeyOf(keysym)) return *key;
    // Reached when keysym names no key of its own: XK_exclam with base XK_1 gives Key::Digit1. The
    // base is looked up among letters, digits and punctuation only, so a function or keypad keysym
    // passed as the base has no effect.
    return symbolKeyOf(baseKeysym).value_or(Key::Unknown);
}

} // namespace wren::xkeys
