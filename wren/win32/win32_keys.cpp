#include "win32_keys.h"
#include "utf16.h"

#include <initializer_list>

namespace wren::win32 {

namespace {

struct VirtualKey {
    WPARAM code;
    Key key;
};

// The keys without a character and the keypad's, by their virtual-key code. The keys that type
// a character (letters, digits, punctuation) are named by that character instead (keyOfSymbol),
// so that they follow the active layout.
constexpr VirtualKey kVirtualKeys[] = {
    {VK_INSERT, Key::Insert},
    {VK_HELP, Key::Insert},
    {VK_HOME, Key::Home},
    {VK_PRIOR, Key::PageUp},
    {VK_DELETE, Key::ForwardDelete},
    {VK_END, Key::End},
    {VK_NEXT, Key::PageDown},
    {VK_LEFT, Key::Left},
    {VK_RIGHT, Key::Right},
    {VK_DOWN, Key::Down},
    {VK_UP, Key::Up},
    {VK_CLEAR, Key::Clear},
    {VK_TAB, Key::Tab},
    {VK_SPACE, Key::Space},
    {VK_BACK, Key::Backspace},
    {VK_ESCAPE, Key::Escape},
    {VK_NUMPAD0, Key::Keypad0},
    {VK_NUMPAD1, Key::Keypad1},
    {VK_NUMPAD2, Key::Keypad2},
    {VK_NUMPAD3, Key::Keypad3},
    {VK_NUMPAD4, Key::Keypad4},
    {VK_NUMPAD5, Key::Keypad5},
    {VK_NUMPAD6, Key::Keypad6},
    {VK_NUMPAD7, Key::Keypad7},
    {VK_NUMPAD8, Key::Keypad8},
    {VK_NUMPAD9, Key::Keypad9},
    {VK_DECIMAL, Key::KeypadDecimal},
    {VK_MULTIPLY, Key::KeypadMultiply},
    {VK_ADD, Key::KeypadAdd},
    {VK_DIVIDE, Key::KeypadDivide},
    {VK_SUBTRACT, Key::KeypadSubtract},
};

// Keys never reported alone: Shift, Control, Alt, the Windows keys and the locks.
constexpr WPARAM kModifierKeys[] = {VK_SHIFT,    VK_LSHIFT,  VK_RSHIFT, VK_CONTROL, VK_LCONTROL,
                                    VK_RCONTROL, VK_MENU,    VK_LMENU,  VK_RMENU,   VK_LWIN,
                                    VK_RWIN,     VK_CAPITAL, VK_NUMLOCK};

struct SymbolKey {
    wchar_t symbol;
    Key key;
};

constexpr SymbolKey kSymbolKeys[] = {
    {L'=', Key::Equal},        {L'-', Key::Minus},       {L'[', Key::LeftBracket},
    {L']', Key::RightBracket}, {L'\'', Key::Apostrophe}, {L';', Key::Semicolon},
    {L'\\', Key::Backslash},   {L',', Key::Comma},       {L'/', Key::Slash},
    {L'.', Key::Period},       {L'`', Key::Grave},
};

constexpr LPARAM kExtendedKeyBit = LPARAM(1) << 24;
constexpr int kFirstFunctionKeys = 20; // F1 to F20 have names; VK_F1 ... are consecutive

// The key by the unshifted symbol it carries in the active layout.
Key keyOfSymbol(WPARAM virtualKey) {
    const auto symbol = wchar_t(MapVirtualKeyW(UINT(virtualKey), MAPVK_VK_TO_CHAR) & 0xFFFF);
    if (symbol >= L'A' && symbol <= L'Z') return Key(int(Key::A) + (symbol - L'A'));
    if (symbol >= L'a' && symbol <= L'z') return Key(int(Key::A) + (symbol - L'a'));
    if (symbol >= L'0' && symbol <= L'9') return Key(int(Key::Digit0) + (symbol - L'0'));
    for (const SymbolKey &entry : kSymbolKeys) {
        if (entry.symbol == symbol) return entry.key;
    }
    return Key::Unknown;
}

// The main block's keys by scan code (set 1, as Windows reports them; the same on every layout),
// row by row from the digits down: each row's scan codes run on from its first.
struct PlaceRow {
    unsigned firstScanCode;
    std::initializer_list<Key> keys;
};
const PlaceRow kPlaceRows[] = {
    {0x02,
     {Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4, Key::Digit5, Key::Digit6, Key::Digit7,
      Key::Digit8, Key::Digit9, Key::Digit0, Key::Minus, Key::Equal}},
    {0x10,
     {Key::Q, Key::W, Key::E, Key::R, Key::T, Key::Y, Key::U, Key::I, Key::O, Key::P,
      Key::LeftBracket, Key::RightBracket}},
    {0x1E,
     {Key::A, Key::S, Key::D, Key::F, Key::G, Key::H, Key::J, Key::K, Key::L, Key::Semicolon,
      Key::Apostrophe, Key::Grave}},
    {0x2B,
     {Key::Backslash, Key::Z, Key::X, Key::C, Key::V, Key::B, Key::N, Key::M, Key::Comma,
      Key::Period, Key::Slash}},
    {0x39, {Key::Space}},
};

bool held(int virtualKey) {
    return (GetKeyState(virtualKey) & 0x8000) != 0;
}

bool heldNow(int virtualKey) {
    return (GetAsyncKeyState(virtualKey) & 0x8000) != 0;
}

} // namespace

std::optional<Key> keyOf(WPARAM virtualKey, LPARAM lParam) {
    for (WPARAM modifier : kModifierKeys) {
        if (modifier == virtualKey) return std::nullopt;
    }
    if (virtualKey >= VK_F1 && virtualKey < VK_F1 + kFirstFunctionKeys) {
        return Key(int(Key::F1) + int(virtualKey - VK_F1));
    }
    if (virtualKey == VK_RETURN) {
        return (lParam & kExtendedKeyBit) ? Key::KeypadEnter : Key::Return;
    }
    for (const VirtualKey &entry : kVirtualKeys) {
        if (entry.code == virtualKey) return entry.key;
    }
    return keyOfSymbol(virtualKey);
}

Key usLayoutKeyOf(LPARAM lParam) {
    if (lParam & kExtendedKeyBit) return Key::Unknown; // the keypad's and the cursor block's
    const unsigned scanCode = unsigned(lParam >> 16) & 0xFF;
    for (const PlaceRow &row : kPlaceRows) {
        if (scanCode >= row.firstScanCode && scanCode - row.firstScanCode < row.keys.size()) {
            return row.keys.begin()[scanCode - row.firstScanCode];
        }
    }
    return Key::Unknown;
}

char32_t characterWithoutControl(WPARAM virtualKey, LPARAM lParam) {
    BYTE state[256];
    if (!GetKeyboardState(state)) return 0;
    // Control and Alt together are AltGr, which picks the layout's third level: kept.
    const bool altGr = (state[VK_MENU] & 0x80) && (state[VK_CONTROL] & 0x80);
    if (!altGr) state[VK_CONTROL] = state[VK_LCONTROL] = state[VK_RCONTROL] = 0;
    wchar_t text[8] = {};
    const UINT scanCode = UINT((lParam >> 16) & 0xFF);
    // Flag 4: the call leaves the keyboard's dead-key state as it is.
    const int length = ToUnicode(UINT(virtualKey), scanCode, state, text, 8, 4);
    if (length <= 0) return 0;
    return codePointOfUtf16(text[0], length >= 2 ? text[1] : 0);
}

unsigned modifiersOfMessage() {
    unsigned modifiers = 0;
    if (held(VK_SHIFT)) modifiers |= kModifierShift;
    if (held(VK_CONTROL)) modifiers |= kModifierControl;
    if (held(VK_MENU)) modifiers |= kModifierAlt;
    return modifiers;
}

unsigned modifiersNow() {
    unsigned modifiers = 0;
    if (heldNow(VK_SHIFT)) modifiers |= kModifierShift;
    if (heldNow(VK_CONTROL)) modifiers |= kModifierControl;
    if (heldNow(VK_MENU)) modifiers |= kModifierAlt;
    return modifiers;
}

} // namespace wren::win32
