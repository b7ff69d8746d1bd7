// From xkbcommon's key symbols to the layer's key values. The symbols are X keysyms, so the same
// key names the same Key as on the X11 host.
#pragma once

#include "../host.h"
#include "seat_input.h"

#include <optional>

namespace wren::wayland {

// The Key a symbol names; Key::Unknown for symbols the layer does not name.
Key keyOfKeysym(std::uint32_t keysym);

// The layer's event for a key going down, repeating or going up; nullopt for a modifier key
// alone. The key is named by its function (function keys, arrows, the keypad without Num Lock)
// or else by the symbol of its first level; the character is the symbol's with Shift and the
// layout applied, Control not.
std::optional<KeyEvent> translateKey(const KeyInput &input);

// The layer's Modifier bits for the keyboard's modifier state.
unsigned modifierBits(const ModifierState &state);

} // namespace wren::wayland
