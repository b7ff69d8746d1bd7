// From X key events to the layer's key events.
#pragma once

#include "../host.h"

#include <X11/Xlib.h>

#include <array>
#include <optional>

namespace wren::x11 {

// The key the US layout has at each X key code's place, from the server's XKB key names.
class KeyPlaces {
public:
    // Reads the names again (at start and after the keyboard mapping changed); without the XKB
    // extension every place stays Key::Unknown.
    void load(Display *display);
    Key at(unsigned keyCode) const {
        return keyCode < keys_.size() ? keys_[keyCode] : Key::Unknown;
    }

private:
    std::array<Key, 256> keys_{};
};

// The layer's event for an X key press or release, or nullopt for a modifier key alone.
std::optional<KeyEvent> translateKey(XKeyEvent &event, const KeyPlaces &places);

// Shift, Control and Alt of an X state mask as the layer's modifier bits.
unsigned modifiersOf(unsigned int state);

} // namespace wren::x11
