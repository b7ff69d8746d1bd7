// X keysyms to the layer's key names, for the hosts that deliver X keysyms (X11, and Wayland
// through xkbcommon, whose symbols are the same numbers).
#pragma once

#include "../host.h"

#include <cstdint>

namespace wren::xkeys {

// Shift, Control, Alt, Super, Hyper, Caps and Num Lock, the group and level shifts.
bool isModifierKeysym(std::uint32_t keysym);

// The Key of a key event: a key named by what it does (function keys, page keys, arrows, the
// keypad, Return, Tab, Backspace, Escape) by `keysym`, the symbol with the modifiers applied, so
// that the keypad names digits with Num Lock and arrows without it; any other key by the symbol
// printed on it (letters in either case, digits, punctuation), `keysym` when it names one, else
// `baseKeysym`, the key's first level. Key::Unknown when neither names a key.
Key keyOfKeysyms(std::uint32_t keysym, std::uint32_t baseKeysym);

} // namespace wren::xkeys
