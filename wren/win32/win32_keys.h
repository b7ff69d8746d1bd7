// From Win32 key messages to the layer's key events.
#pragma once

#include "../host.h"
#include "windows_api.h"

#include <optional>

namespace wren::win32 {

// The layer's key for a virtual-key code (lParam: the message's, for the extended-key bit), or
// nullopt for a modifier key alone.
std::optional<Key> keyOf(WPARAM virtualKey, LPARAM lParam);

// The key the US layout has at this key's place (lParam's scan code, set 1), whatever layout is
// active; Key::Unknown outside the main block.
Key usLayoutKeyOf(LPARAM lParam);

// The character the key of a key-down message types without Control (Shift and AltGr
// applied), from the keyboard's state as the message left it; 0 when it types none.
char32_t characterWithoutControl(WPARAM virtualKey, LPARAM lParam);

// Shift, Control and Alt held, as the layer's modifier bits: as of the message being handled,
// or (live) as the keyboard is now.
unsigned modifiersOfMessage();
unsigned modifiersNow();

} // namespace wren::win32
