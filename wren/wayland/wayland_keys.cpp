/*
 * Turns the seat's key input into the layer's key events, combining the key's symbols, modifier
 * state, pointer position and press flag.
 */
#include "wayland_keys.h"
#include "../linux/x_keysyms.h"
#include "../linux/xkb_key_names.h"

#include <xkbcommon/xkbcommon.h>

namespace wren::wayland {

unsigned modifierBits(const ModifierState &state) {
    return (state.shift ? kModifierShift : 0u) | (state.control ? kModifierControl : 0u) |
           (state.alt ? kModifierAlt : 0u);
}

std::optional<KeyEvent> translateKey(const KeyInput &input) {
    const KeySymbols &symbols = input.symbols;
    // Held modifiers can change the first symbol, so the base symbol is tested too.
    if (xkeys::isModifierKeysym(symbols.keysym) || xkeys::isModifierKeysym(symbols.baseKeysym)) {
        return std::nullopt;
    }
    KeyEvent event;
    event.key = xkeys::keyOfKeysyms(symbols.keysym, symbols.baseKeysym);
    // Gives 0 for keys without a character, such as the arrows.
    event.character = xkb_keysym_to_utf32(symbols.keysym);
    event.modifiers = modifierBits(input.modifiers);
    event.position = Point{input.x, input.y};
    event.pressed = input.press;
    event.usLayoutKey =
        xkeys::usLayoutKeyOfXkbName(symbols.placeName.c_str(), symbols.placeName.size());
    return event;
}

} // namespace wren::wayland
