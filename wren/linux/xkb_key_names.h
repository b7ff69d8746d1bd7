// XKB's names of the places on a keyboard ("AD01" is the key right of Tab, "AC01" the key right
// of Caps Lock), the same whatever layout is active: the X server and xkbcommon name keys so.
#pragma once

#include "../host.h"

#include <cstddef>

namespace wren::xkeys {

// The key the US layout has at the place XKB calls `name` (length bytes, at most 4; not
// necessarily NUL-terminated): letters, digits and the punctuation of the main block, Space.
// Key::Unknown for other names.
Key usLayoutKeyOfXkbName(const char *name, std::size_t length);

} // namespace wren::xkeys
