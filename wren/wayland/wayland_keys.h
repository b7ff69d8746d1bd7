// From xkbcommon's key symbols to the layer's key values. The symbols are X keysyms: the X11
// host's table (linux/x_keysyms.h) names their keys.
#pragma once

#include "../host.h"
#include "seat_input.h"

#include <optional>

namespace wren::wayland {

// The layer's event for a key going down, repeating or going up; nullopt for a modifier key
// alone. The key is named as on X11 (xkeys::keyOfKeysyms); the character is the symbol's with
// Shift and the layout applied, Control not.
std::optional<KeyEvent> translateKey(const KeyInput &input);

// The layer's Modifier bits for the keyboard's modifier state.
unsigned modifierBits(const ModifierState &state);

} // namespace wren::wayland
