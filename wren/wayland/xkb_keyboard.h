// The keyboard as the compositor describes it: an xkbcommon keymap and modifier state, fed from
// wl_keyboard's keymap and modifiers events. Keys are named by the evdev codes Wayland sends.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

struct xkb_context;
struct xkb_keymap;
struct xkb_state;

namespace wren::wayland {

// What one key gives with the current modifiers.
struct KeySymbols {
    std::uint32_t keysym = 0;     // with the modifiers applied; 0 when the key has none
    std::uint32_t baseKeysym = 0; // of the key's first level, without modifiers
    std::string placeName;        // XKB's name of the key's place ("AD01"); empty when unnamed
};

// Modifier bits as the host reports them.
struct ModifierState {
    bool shift = false;
    bool control = false;
    bool alt = false;
};

class XkbKeyboard {
public:
    XkbKeyboard();
    ~XkbKeyboard();
    XkbKeyboard(const XkbKeyboard &) = delete;
    XkbKeyboard &operator=(const XkbKeyboard &) = delete;

    // A keymap in the text format xkbcommon reads (the contents of the keymap event's file),
    // `size` bytes, possibly ending in a NUL. False, with the previous keymap kept, when it
    // does not parse.
    bool loadKeymap(const char *text, std::size_t size);
    // A keymap compiled from RMLVO names (empty or null names take the library's defaults).
    bool loadKeymapFromNames(const char *layout, const char *variant = nullptr,
                             const char *options = nullptr);
    bool ready() const { return state_ != nullptr; }

    void updateModifiers(std::uint32_t depressed, std::uint32_t latched, std::uint32_t locked,
                         std::uint32_t group);

    KeySymbols symbols(std::uint32_t evdevKey) const;
    bool repeats(std::uint32_t evdevKey) const;
    ModifierState modifiers() const;

private:
    bool adopt(xkb_keymap *keymap);

    xkb_context *context_ = nullptr;
    xkb_keymap *keymap_ = nullptr;
    xkb_state *state_ = nullptr;
};

} // namespace wren::wayland
