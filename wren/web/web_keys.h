// From the browser's keyboard events to the layer's key events.
#pragma once

#include "../host.h"

#include <emscripten/html5.h>

#include <optional>

namespace wren::web {

// The layer's event for a DOM keydown (pressed) or keyup, or nullopt for keys that give no
// callback (modifier keys alone, dead keys, keys the browser cannot name). position is the
// pointer in view coordinates.
std::optional<KeyEvent> translateKey(const EmscriptenKeyboardEvent &event, bool pressed,
                                     Point position);

// Shift, Control and Alt of a DOM event as the layer's modifier bits.
unsigned modifierBits(bool shift, bool control, bool alt);

} // namespace wren::web
