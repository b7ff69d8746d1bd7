/*
 * Turns Wayland key codes into keysyms, place names, repeat flags and modifier state through
 * xkbcommon. Both loaders compile a keymap and hand it to adopt, which installs it together with a
 * fresh state. updateModifiers feeds the compositor's masks into that state, and symbols and
 * modifiers read it back. Until a keymap loads, updates are dropped and queries give empty or
 * false results.
 */
#include "xkb_keyboard.h"

#include <xkbcommon/xkbcommon.h>

#include <cstring>

namespace wren::wayland {

namespace {

// Wayland sends evdev key codes; xkbcommon's keycodes are those plus 8, as in X.
constexpr std::uint32_t kEvdevOffset = 8;

} // namespace

XkbKeyboard::XkbKeyboard() : context_(xkb_context_new(XKB_CONTEXT_NO_FLAGS)) {}

XkbKeyboard::~XkbKeyboard() {
    xkb_state_unref(state_);
    xkb_keymap_unref(keymap_);
    xkb_context_unref(context_);
}

// Takes over the caller's keymap reference, even on failure. The old pair is released only once
// the new state exists, so a failed load leaves the previous keymap working. The new state starts
// with no modifiers set.
bool XkbKeyboard::adopt(xkb_keymap *keymap) {
    if (!keymap) return false;
    xkb_state *state = xkb_state_new(keymap);
    if (!state) {
        xkb_keymap_unref(keymap);
        return false;
    }
    xkb_state_unref(state_);
    xkb_keymap_unref(keymap_);
    keymap_ = keymap;
    state_ = state;
    return true;
}

bool XkbKeyboard::loadKeymap(const char *text, std::size_t size) {
    if (!context_ || !text) return false;
    // The file may carry its terminating NUL; xkbcommon wants the text without it.
    const std::size_t length = strnlen(text, size);
    return adopt(xkb_keymap_new_from_buffer(context_, text, length, XKB_KEYMAP_FORMAT_TEXT_V1,
                                            XKB_KEYMAP_COMPILE_NO_FLAGS));
}

bool XkbKeyboard::loadKeymapFromNames(const char *layout, const char *variant,
                                      const char *options) {
    if (!context_) return false;
    xkb_rule_names names{};
    names.layout = layout;
    names.variant = variant;
    names.options = options;
    return adopt(xkb_keymap_new_from_names(context_, &names, XKB_KEYMAP_COMPILE_NO_FLAGS));
}

void XkbKeyboard::updateModifiers(std::uint32_t depressed, std::uint32_t latched,
                                  std::uint32_t locked, std::uint32_t group) {
    // Wayland sends one layout group, passed as the locked layout; the zeros are the depressed and
    // latched layouts.
    if (state_) xkb_state_update_mask(state_, depressed, latched, locked, 0, 0, group);
}

KeySymbols XkbKeyboard::symbols(std::uint32_t evdevKey) const {
    KeySymbols result;
    if (!state_) return result;
    // For example, evdev 30 becomes keycode 38.
    const xkb_keycode_t code = evdevKey + kEvdevOffset;
    result.keysym = xkb_state_key_get_one_sym(state_, code);
    const xkb_layout_index_t layout = xkb_state_key_get_layout(state_, code);
    const xkb_keysym_t *base = nullptr;
    // Level 0 of the active layout ignores Shift: on a US layout, Shift+A gives keysym 0x41 but
    // baseKeysym 0x61.
    if (layout != XKB_LAYOUT_INVALID &&
        xkb_keymap_key_get_syms_by_level(keymap_, code, layout, 0, &base) > 0) {
        result.baseKeysym = base[0];
    }
    if (const char *name = xkb_keymap_key_get_name(keymap_, code)) result.placeName = name;
    return result;
}

bool XkbKeyboard::repeats(std::uint32_t evdevKey) const {
    return keymap_ && xkb_keymap_key_repeats(keymap_, evdevKey + kEvdevOffset);
}

ModifierState XkbKeyboard::modifiers() const {
    ModifierState result;
    if (!state_) return result;
    auto active = [this](const char *name) {
        // The call returns -1 for a modifier the keymap lacks, so only a positive result counts as
        // held.
        return xkb_state_mod_name_is_active(state_, name, XKB_STATE_MODS_EFFECTIVE) > 0;
    };
    result.shift = active(XKB_MOD_NAME_SHIFT);
    result.control = active(XKB_MOD_NAME_CTRL);
    result.alt = active(XKB_MOD_NAME_ALT);
    return result;
}

} // namespace wren::wayland
