// From X key events to the layer's key events.
#pragma once

#include "../host.h"

#include <X11/Xlib.h>

#include <optional>

namespace wren::x11 {

// The layer's event for an X key press or release, or nullopt for a modifier key alone.
std::optional<KeyEvent> translateKey(XKeyEvent &event);

// Shift, Control and Alt of an X state mask as the layer's modifier bits.
unsigned modifiersOf(unsigned int state);

} // namespace wren::x11
