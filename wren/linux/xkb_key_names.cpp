/*
 * Finds which key the US layout has at a place on the keyboard, given that place's XKB name. The
 * lookup walks a constant table and keeps no state, so its answer does not depend on the active
 * layout. A name outside the table yields Key::Unknown.
 */
#include "xkb_key_names.h"

#include <cstring>

namespace wren::xkeys {

namespace {

struct PlaceKey {
    const char *name;
    Key key;
};

// The main block of the US layout, row by row from the digits down.
constexpr PlaceKey kPlaces[] = {
    {"TLDE", Key::Grave},
    {"AE01", Key::Digit1},
    {"AE02", Key::Digit2},
    {"AE03", Key::Digit3},
    {"AE04", Key::Digit4},
    {"AE05", Key::Digit5},
    {"AE06", Key::Digit6},
    {"AE07", Key::Digit7},
    {"AE08", Key::Digit8},
    {"AE09", Key::Digit9},
    {"AE10", Key::Digit0},
    {"AE11", Key::Minus},
    {"AE12", Key::Equal},
    {"AD01", Key::Q},
    {"AD02", Key::W},
    {"AD03", Key::E},
    {"AD04", Key::R},
    {"AD05", Key::T},
    {"AD06", Key::Y},
    {"AD07", Key::U},
    {"AD08", Key::I},
    {"AD09", Key::O},
    {"AD10", Key::P},
    {"AD11", Key::LeftBracket},
    {"AD12", Key::RightBracket},
    {"BKSL", Key::Backslash},
    {"AC01", Key::A},
    {"AC02", Key::S},
    {"AC03", Key::D},
    {"AC04", Key::F},
    {"AC05", Key::G},
    {"AC06", Key::H},
    {"AC07", Key::J},
    {"AC08", Key::K},
    {"AC09", Key::L},
    {"AC10", Key::Semicolon},
    {"AC11", Key::Apostrophe},
    {"AB01", Key::Z},
    {"AB02", Key::X},
    {"AB03", Key::C},
    {"AB04", Key::V},
    {"AB05", Key::B},
    {"AB06", Key::N},
    {"AB07", Key::M},
    {"AB08", Key::Comma},
    {"AB09", Key::Period},
    {"AB10", Key::Slash},
    {"SPCE", Key::Space},
};

} // namespace

Key usLayoutKeyOfXkbName(const char *name, std::size_t length) {
    // A four-byte name may come without a NUL, so the scan stops at length; a shorter name padded
    // with NULs counts only its own bytes.
    const std::size_t used = strnlen(name, length);
    for (const PlaceKey &place : kPlaces) {
        // Equal lengths are required first, so "AD0" does not match "AD01" and memcmp stays inside
        // both names.
        if (std::strlen(place.name) == used && std::memcmp(place.name, name, used) == 0) {
            return place.key;
        }
    }
    return Key::Unknown;
}

} // namespace wren::xkeys
