// From X key events to the layer's key events.
//
// Keys are named to the layer by the virtual key codes of its reference keyboard (a US layout
// Apple keyboard), so that each key delivers the same code as on that platform.
#pragma once

#include "../host.h"

#include <X11/Xlib.h>

#include <optional>

namespace wren::x11 {

// The reference key code of a keysym, or nullopt for keys that keyboard does not have.
std::optional<unsigned short> referenceKeyCode(KeySym keysym);

// The layer's event for an X key press or release, or nullopt for keys that give no callback
// (modifier keys alone, keys without a character that the reference keyboard lacks).
std::optional<KeyEvent> translateKey(XKeyEvent &event, int viewHeight);

// Shift, Control and Alt of an X state mask as the layer's modifier flags.
unsigned long modifierFlags(unsigned int state);

// The same with Control standing in for Command, for menu key equivalents.
unsigned long keyEquivalentFlags(unsigned int state);

// The character a key gives without modifiers (for key equivalents), or 0.
char unmodifiedCharacter(XKeyEvent &event);

} // namespace wren::x11
