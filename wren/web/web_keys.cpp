#include "web_keys.h"
#include "../utf8.h"

#include <cstring>

namespace wren::web {

namespace {

struct NamedKey {
    const char *name; // DOM KeyboardEvent.key or .code
    Key key;
};

// Keys without a character, by their DOM key value: the function they have in the active
// layout (the keypad's keys without Num Lock give these too, as on X11).
constexpr NamedKey kFunctionKeys[] = {
    {"F1", Key::F1},
    {"F2", Key::F2},
    {"F3", Key::F3},
    {"F4", Key::F4},
    {"F5", Key::F5},
    {"F6", Key::F6},
    {"F7", Key::F7},
    {"F8", Key::F8},
    {"F9", Key::F9},
    {"F10", Key::F10},
    {"F11", Key::F11},
    {"F12", Key::F12},
    {"F13", Key::F13},
    {"F14", Key::F14},
    {"F15", Key::F15},
    {"F16", Key::F16},
    {"F17", Key::F17},
    {"F18", Key::F18},
    {"F19", Key::F19},
    {"F20", Key::F20},
    {"Insert", Key::Insert},
    {"Help", Key::Insert},
    {"Home", Key::Home},
    {"PageUp", Key::PageUp},
    {"Delete", Key::ForwardDelete},
    {"End", Key::End},
    {"PageDown", Key::PageDown},
    {"ArrowLeft", Key::Left},
    {"ArrowRight", Key::Right},
    {"ArrowDown", Key::Down},
    {"ArrowUp", Key::Up},
    {"Clear", Key::Clear},
};

// Keys with a character, by their DOM code (the key's place on the keyboard): the unshifted
// symbol of the layer's names is the one such a key carries on the common layouts. Letters are
// named by their character instead, so that they follow the active layout.
constexpr NamedKey kCharacterKeys[] = {
    {"Digit0", Key::Digit0},
    {"Digit1", Key::Digit1},
    {"Digit2", Key::Digit2},
    {"Digit3", Key::Digit3},
    {"Digit4", Key::Digit4},
    {"Digit5", Key::Digit5},
    {"Digit6", Key::Digit6},
    {"Digit7", Key::Digit7},
    {"Digit8", Key::Digit8},
    {"Digit9", Key::Digit9},
    {"Equal", Key::Equal},
    {"Minus", Key::Minus},
    {"BracketLeft", Key::LeftBracket},
    {"BracketRight", Key::RightBracket},
    {"Quote", Key::Apostrophe},
    {"Semicolon", Key::Semicolon},
    {"Backslash", Key::Backslash},
    {"Comma", Key::Comma},
    {"Slash", Key::Slash},
    {"Period", Key::Period},
    {"Backquote", Key::Grave},
    {"Enter", Key::Return},
    {"Tab", Key::Tab},
    {"Space", Key::Space},
    {"Backspace", Key::Backspace},
    {"Escape", Key::Escape},
    {"Numpad0", Key::Keypad0},
    {"Numpad1", Key::Keypad1},
    {"Numpad2", Key::Keypad2},
    {"Numpad3", Key::Keypad3},
    {"Numpad4", Key::Keypad4},
    {"Numpad5", Key::Keypad5},
    {"Numpad6", Key::Keypad6},
    {"Numpad7", Key::Keypad7},
    {"Numpad8", Key::Keypad8},
    {"Numpad9", Key::Keypad9},
    {"NumpadDecimal", Key::KeypadDecimal},
    {"NumpadMultiply", Key::KeypadMultiply},
    {"NumpadAdd", Key::KeypadAdd},
    {"NumpadDivide", Key::KeypadDivide},
    {"NumpadSubtract", Key::KeypadSubtract},
    {"NumpadEqual", Key::KeypadEqual},
    {"NumpadEnter", Key::KeypadEnter},
};

// Characters of keys whose DOM key value is a name, not the character they type.
struct NamedCharacter {
    const char *name;
    char32_t character;
};
constexpr NamedCharacter kNamedCharacters[] = {
    {"Enter", U'\r'},    {"Tab", U'\t'},      {"Backspace", U'\b'},
    {"Escape", U'\x1b'}, {"Delete", U'\x7f'},
};

template <std::size_t N> std::optional<Key> lookUp(const NamedKey (&table)[N], const char *name) {
    for (const NamedKey &entry : table) {
        if (std::strcmp(entry.name, name) == 0) return entry.key;
    }
    return std::nullopt;
}

// The code point of a key value that is exactly one character, not a control character, or 0.
char32_t singleCharacter(const char *utf8) {
    const std::size_t length = std::strlen(utf8);
    if (length == 0) return 0;
    std::size_t end = 0;
    const std::optional<char32_t> code =
        decodeUtf8(reinterpret_cast<const unsigned char *>(utf8), length, end);
    return code && end == length && *code >= 0x20 ? *code : 0;
}

Key letterKey(char32_t character) {
    if (character >= U'a' && character <= U'z')
        return Key(unsigned(Key::A) + unsigned(character - U'a'));
    if (character >= U'A' && character <= U'Z')
        return Key(unsigned(Key::A) + unsigned(character - U'A'));
    return Key::Unknown;
}

// The key the US layout has at the place a DOM code names ("KeyQ", "BracketLeft", ...).
Key usLayoutKeyOf(const char *code) {
    if (std::strncmp(code, "Key", 3) == 0 && code[3] >= 'A' && code[3] <= 'Z' && code[4] == '\0') {
        return Key(unsigned(Key::A) + unsigned(code[3] - 'A'));
    }
    // The main block's digits and punctuation, and Space; not Return, Tab, Escape or the keypad.
    const Key key = lookUp(kCharacterKeys, code).value_or(Key::Unknown);
    const bool mainBlock = (key >= Key::Digit0 && key <= Key::Grave) || key == Key::Space;
    return mainBlock ? key : Key::Unknown;
}

} // namespace

unsigned modifierBits(bool shift, bool control, bool alt) {
    return (shift ? kModifierShift : 0u) | (control ? kModifierControl : 0u) |
           (alt ? kModifierAlt : 0u);
}

std::optional<KeyEvent> translateKey(const EmscriptenKeyboardEvent &event, bool pressed,
                                     Point position) {
    KeyEvent key;
    key.pressed = pressed;
    key.position = position;
    key.modifiers = modifierBits(event.shiftKey, event.ctrlKey, event.altKey);

    for (const NamedCharacter &named : kNamedCharacters) {
        if (std::strcmp(named.name, event.key) == 0) key.character = named.character;
    }
    if (std::optional<Key> function = lookUp(kFunctionKeys, event.key)) {
        key.key = *function;
        return key;
    }
    if (!key.character) key.character = singleCharacter(event.key);
    if (!key.character) return std::nullopt; // a modifier, a dead key or an unnamed key
    key.usLayoutKey = usLayoutKeyOf(event.code);
    key.key = letterKey(key.character);
    if (key.key == Key::Unknown)
        key.key = lookUp(kCharacterKeys, event.code).value_or(Key::Unknown);
    return key;
}

} // namespace wren::web
