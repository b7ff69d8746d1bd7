// Keyboard and pointer through the Wayland host, fed the events a compositor would send to its
// listeners (headless weston has no input devices to inject into): keymaps built from names,
// keys, modifiers, repeat rates, pointer enter, motion and buttons.
#include "wayland_fixture.h"

#include <linux/input-event-codes.h>
#include <sys/mman.h>
#include <unistd.h>
#include <xkbcommon/xkbcommon.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace wayland_test {
namespace {

// A keymap compiled from RMLVO names, as the compositor would send it, with its modifier masks.
class NamedKeymap {
public:
    explicit NamedKeymap(const char *layout) {
        context_ = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
        xkb_rule_names names{};
        names.layout = layout;
        keymap_ = xkb_keymap_new_from_names(context_, &names, XKB_KEYMAP_COMPILE_NO_FLAGS);
    }
    ~NamedKeymap() {
        xkb_keymap_unref(keymap_);
        xkb_context_unref(context_);
    }
    bool ok() const { return keymap_ != nullptr; }
    std::uint32_t mask(const char *modifier) const {
        return 1u << xkb_keymap_mod_get_index(keymap_, modifier);
    }
    // The keymap event: a file holding the text, with its terminating NUL.
    void send(wren::wayland::SeatInput &input) const {
        char *text = xkb_keymap_get_as_string(keymap_, XKB_KEYMAP_FORMAT_TEXT_V1);
        const std::size_t size = std::strlen(text) + 1;
        const int fd = memfd_create("keymap", MFD_CLOEXEC);
        ASSERT_EQ(write(fd, text, size), ssize_t(size));
        std::free(text);
        keyboard().keymap(&input, nullptr, WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1, fd,
                          std::uint32_t(size));
    }

private:
    static const wl_keyboard_listener &keyboard() {
        return wren::wayland::SeatInput::keyboardListener();
    }
    xkb_context *context_ = nullptr;
    xkb_keymap *keymap_ = nullptr;
};

struct KeyCase {
    std::uint32_t evdev;
    const char *modifier; // held with the key, or null
    int code;             // delivered to the keyboard callbacks
};

class WaylandInput : public WaylandWindowTest {
protected:
    void SetUp() override {
        WaylandWindowTest::SetUp();
        if (HasFatalFailure()) return;
        input = &waylandHost()->input();
        wl_array keys{};
        keyboard().enter(input, nullptr, 1, surface(), &keys);
        pointer().enter(input, nullptr, 1, surface(), wl_fixed_from_int(10), wl_fixed_from_int(20));
        calls.clear();
    }
    static const wl_keyboard_listener &keyboard() {
        return wren::wayland::SeatInput::keyboardListener();
    }
    static const wl_pointer_listener &pointer() {
        return wren::wayland::SeatInput::pointerListener();
    }
    void modifiers(std::uint32_t depressed) {
        keyboard().modifiers(input, nullptr, 1, depressed, 0, 0, 0);
    }
    void key(std::uint32_t code, bool press) {
        keyboard().key(input, nullptr, 1, 0, code,
                       press ? WL_KEYBOARD_KEY_STATE_PRESSED : WL_KEYBOARD_KEY_STATE_RELEASED);
    }
    void motion(int x, int y) {
        pointer().motion(input, nullptr, 0, wl_fixed_from_int(x), wl_fixed_from_int(y));
    }
    void button(std::uint32_t code, bool press) {
        pointer().button(input, nullptr, 1, 0, code,
                         press ? WL_POINTER_BUTTON_STATE_PRESSED
                               : WL_POINTER_BUTTON_STATE_RELEASED);
    }

    // Presses and releases each key with its modifier: one press and one release callback with
    // the code, the key held in between.
    void expectKeys(const NamedKeymap &keymap, const char *layout,
                    std::initializer_list<KeyCase> cases) {
        for (const KeyCase &c : cases) {
            calls.clear();
            modifiers(c.modifier ? keymap.mask(c.modifier) : 0);
            key(c.evdev, true);
            const bool heldBetween = glutKeyIsDown(static_cast<unsigned char>(c.code));
            key(c.evdev, false);
            modifiers(0);
            const std::string what = std::string(layout) + " key " + std::to_string(c.evdev) +
                                     (c.modifier ? std::string(" with ") + c.modifier : "");
            // Keyboard callbacks get window coordinates: the pointer rests at (10, 20).
            const int x = 10, y = kHeight - 20;
            EXPECT_EQ(calls,
                      (std::vector<Call>{{Call::Key, c.code, x, y}, {Call::KeyUp, c.code, x, y}}))
                << what;
            EXPECT_TRUE(heldBetween) << what;
            EXPECT_FALSE(glutKeyIsDown(static_cast<unsigned char>(c.code))) << what;
        }
    }

    wren::wayland::SeatInput *input = nullptr;
};

TEST_F(WaylandInput, KeysDeliverTheSameCodesAsOnX11) {
    const NamedKeymap us("us");
    ASSERT_TRUE(us.ok());
    us.send(*input);
    expectKeys(us, "us",
               {
                   {KEY_UP, nullptr, 29},
                   {KEY_DOWN, nullptr, 31},
                   {KEY_LEFT, nullptr, 28},
                   {KEY_RIGHT, nullptr, 30},
                   {KEY_ESC, nullptr, 27},
                   {KEY_ENTER, nullptr, 13},
                   {KEY_TAB, nullptr, 9},
                   {KEY_SPACE, nullptr, 32},
                   {KEY_F1, nullptr, 1},
                   {KEY_F7, nullptr, 7},
                   {KEY_F8, nullptr, 100},
                   {KEY_F12, nullptr, 111},
                   {KEY_HOME, nullptr, 24},
                   {KEY_PAGEUP, nullptr, 22},
                   {KEY_DELETE, nullptr, 26},
                   {KEY_A, nullptr, 'a'},
                   {KEY_A, XKB_MOD_NAME_SHIFT, 'A'},
                   {KEY_A, XKB_MOD_NAME_CTRL, 1},
                   {KEY_1, nullptr, '1'},
                   {KEY_1, XKB_MOD_NAME_SHIFT, '!'},
                   {KEY_TAB, XKB_MOD_NAME_SHIFT, 0x19}, // back-tab
                   {KEY_BACKSPACE, nullptr, WREN_KEY_BACKSPACE},
                   {KEY_KP4, nullptr, 28},           // the keypad's arrow without Num Lock
                   {KEY_KP4, XKB_MOD_NAME_NUM, '4'}, // and its digit with it
                   {KEY_KPENTER, nullptr, 3},        // the keypad's enter key
               });

    // Latin-1 characters of another layout; a new keymap replaces the old one.
    const NamedKeymap de("de");
    ASSERT_TRUE(de.ok());
    de.send(*input);
    expectKeys(de, "de",
               {
                   {KEY_LEFTBRACE, nullptr, 0xFC},            // u with diaeresis
                   {KEY_LEFTBRACE, XKB_MOD_NAME_SHIFT, 0xDC}, // its capital
                   {KEY_MINUS, nullptr, 0xDF},                // sharp s
                   {KEY_Y, nullptr, 'z'},                     // the German layout swaps y and z
               });
    us.send(*input);
}

// A character without a Latin-1 form gives no callback: not the code of the key's US place
// (AltGr-E on the German layout types the euro sign; the Russian group types Cyrillic letters).
TEST_F(WaylandInput, KeysWithoutALatin1CharacterGiveNoCallback) {
    const NamedKeymap de("de");
    ASSERT_TRUE(de.ok());
    de.send(*input);
    modifiers(de.mask("Mod5")); // AltGr: the third level
    key(KEY_E, true);
    key(KEY_E, false);
    modifiers(0);
    EXPECT_TRUE(calls.empty()) << "AltGr-E: " << calls.front();
    calls.clear();

    const NamedKeymap usRu("us,ru");
    ASSERT_TRUE(usRu.ok());
    usRu.send(*input);
    keyboard().modifiers(input, nullptr, 1, 0, 0, 0, 1); // the Russian group
    for (std::uint32_t place : {KEY_Q, KEY_W, KEY_O, KEY_S, KEY_U}) {
        key(place, true);
        key(place, false);
    }
    modifiers(0);
    EXPECT_TRUE(calls.empty()) << "Russian group: " << calls.front();
    NamedKeymap("us").send(*input);
}

TEST_F(WaylandInput, ModifierKeysAloneGiveNoCallbackAndAreHeldFromTheModifierState) {
    const NamedKeymap us("us");
    us.send(*input);
    EXPECT_FALSE(glutKeyIsDown(WREN_KEY_SHIFT));
    key(KEY_LEFTSHIFT, true);
    modifiers(us.mask(XKB_MOD_NAME_SHIFT));
    EXPECT_TRUE(glutKeyIsDown(WREN_KEY_SHIFT));
    EXPECT_FALSE(glutKeyIsDown(WREN_KEY_CONTROL));
    modifiers(us.mask(XKB_MOD_NAME_SHIFT) | us.mask(XKB_MOD_NAME_CTRL) | us.mask(XKB_MOD_NAME_ALT));
    EXPECT_TRUE(glutKeyIsDown(WREN_KEY_CONTROL));
    EXPECT_TRUE(glutKeyIsDown(WREN_KEY_OPTION));
    key(KEY_LEFTSHIFT, false);
    modifiers(0);
    EXPECT_FALSE(glutKeyIsDown(WREN_KEY_SHIFT));
    EXPECT_TRUE(calls.empty()) << calls.front();
}

TEST_F(WaylandInput, HeldKeysRepeatAsPressesAtTheCompositorsRateAndReleaseOnce) {
    const NamedKeymap us("us");
    us.send(*input);
    keyboard().repeat_info(input, nullptr, 100, 30); // every 10 ms after 30 ms
    key(KEY_X, true);
    pumpFor(200);
    EXPECT_TRUE(glutKeyIsDown('x'));
    const int presses = countOf(Call::Key);
    EXPECT_GE(presses, 5);
    EXPECT_EQ(countOf(Call::KeyUp), 0);
    key(KEY_X, false);
    pumpFor(60);
    EXPECT_EQ(countOf(Call::Key), presses) << "no repeat after the release";
    EXPECT_EQ(countOf(Call::KeyUp), 1);
    EXPECT_FALSE(glutKeyIsDown('x'));

    // Focus leaving the window ends the repeat; so does a rate of 0.
    calls.clear();
    key(KEY_X, true);
    keyboard().leave(input, nullptr, 1, surface());
    pumpFor(100);
    EXPECT_EQ(countOf(Call::Key), 1);
    wl_array keys{};
    keyboard().enter(input, nullptr, 1, surface(), &keys);
    key(KEY_X, false);
    calls.clear();
    keyboard().repeat_info(input, nullptr, 0, 30);
    key(KEY_X, true);
    pumpFor(100);
    key(KEY_X, false);
    EXPECT_EQ(countOf(Call::Key), 1);
    keyboard().repeat_info(input, nullptr, 25, 600);
}

// Releases after the keyboard left the window never reach it: the leave reports every held key
// and button released, at the last pointer position.
TEST_F(WaylandInput, KeyboardLeaveReleasesHeldKeysAndButtons) {
    const NamedKeymap us("us");
    us.send(*input);
    key(KEY_X, true);
    button(BTN_LEFT, true);
    calls.clear();
    keyboard().leave(input, nullptr, 1, surface());
    EXPECT_EQ(calls, (std::vector<Call>{{Call::KeyUp, 'x', 10, kHeight - 20},
                                        {Call::Mouse, GLUT_LEFT_BUTTON, GLUT_UP, 10, 20}}));
    EXPECT_FALSE(glutKeyIsDown('x'));
    EXPECT_FALSE(glutMouseIsDown(GLUT_LEFT_BUTTON));
    calls.clear();
    button(BTN_LEFT, false); // the pointer's release: already given
    EXPECT_TRUE(calls.empty()) << calls.front();
    wl_array keys{};
    keyboard().enter(input, nullptr, 1, surface(), &keys);
}

TEST_F(WaylandInput, ControlHIsTakenByTheMenuAndNotDelivered) {
    const NamedKeymap us("us");
    us.send(*input);
    modifiers(us.mask(XKB_MOD_NAME_CTRL));
    key(KEY_H, true);
    key(KEY_H, false);
    modifiers(0);
    EXPECT_TRUE(calls.empty()) << calls.front();
    EXPECT_NE(window().minimizing(), nullptr);
    EXPECT_EQ(window().pointerWarping(), nullptr) << "Wayland clients cannot move the pointer";
    glutWarpPointer(5, 5); // does nothing, says nothing
    pumpFor(20);
    EXPECT_FALSE(waylandHost()->connection().failed());
}

// Under a layout without Latin letters the menu's keys are the keys at their US places.
TEST_F(WaylandInput, ControlQQuitsUnderARussianLayout) {
    const NamedKeymap ru("ru");
    ASSERT_TRUE(ru.ok());
    ru.send(*input);
    modifiers(ru.mask(XKB_MOD_NAME_CTRL));
    key(KEY_Q, true);
    key(KEY_Q, false);
    modifiers(0);
    EXPECT_EQ(glutGet(WREN_LOOP_STOPPED), 1);
    EXPECT_TRUE(calls.empty()) << calls.front();
    glutInit(nullptr, nullptr); // the loop may run again
    NamedKeymap("us").send(*input);
}

TEST_F(WaylandInput, PointerEventsReachTheMouseCallbacksInViewCoordinates) {
    motion(50, 60);
    EXPECT_EQ(calls.back(), (Call{Call::Passive, 50, 60}));
    // The last position without buttons, in window coordinates (origin bottom-left).
    EXPECT_EQ(glutGet(WREN_MOUSE_X), 50);
    EXPECT_EQ(glutGet(WREN_MOUSE_Y), kHeight - 60);

    button(BTN_LEFT, true);
    EXPECT_TRUE(glutMouseIsDown(0));
    motion(70, 80);
    button(BTN_LEFT, false);
    EXPECT_FALSE(glutMouseIsDown(0));
    button(BTN_RIGHT, true);
    EXPECT_TRUE(glutMouseIsDown(2));
    motion(90, 95); // moving with the right button held gives no callback
    button(BTN_RIGHT, false);
    button(BTN_MIDDLE, true);
    EXPECT_TRUE(glutMouseIsDown(1));
    button(BTN_MIDDLE, false);
    EXPECT_EQ(calls, (std::vector<Call>{{Call::Passive, 50, 60},
                                        {Call::Mouse, 0, 0, 50, 60},
                                        {Call::Motion, 70, 80},
                                        {Call::Mouse, 0, 1, 70, 80},
                                        {Call::Mouse, 2, 0, 70, 80},
                                        {Call::Mouse, 2, 1, 90, 95},
                                        {Call::Mouse, 1, 0, 90, 95},
                                        {Call::Mouse, 1, 1, 90, 95}}));
    EXPECT_EQ(glutGet(WREN_MOUSE_X), 50) << "moves with a button held leave the position";

    // A click at the view's top-left corner.
    calls.clear();
    motion(0, 0);
    button(BTN_LEFT, true);
    button(BTN_LEFT, false);
    EXPECT_EQ(calls,
              (std::vector<Call>{
                  {Call::Passive, 0, 0}, {Call::Mouse, 0, 0, 0, 0}, {Call::Mouse, 0, 1, 0, 0}}));

    // Over a surface the host does not own (a decoration's, say) nothing reaches the layer.
    calls.clear();
    wl_surface *other = wl_compositor_create_surface(waylandHost()->connection().compositor);
    pointer().leave(input, nullptr, 1, surface());
    pointer().enter(input, nullptr, 1, other, wl_fixed_from_int(1), wl_fixed_from_int(1));
    motion(5, 5);
    button(BTN_LEFT, true);
    button(BTN_LEFT, false);
    EXPECT_TRUE(calls.empty()) << calls.front();
    pointer().leave(input, nullptr, 1, other);
    wl_surface_destroy(other);
}

TEST_F(WaylandInput, CursorHideAndShowKeepTheConnectionSound) {
    glutHideCursor();
    EXPECT_TRUE(window().cursorHidden());
    glutHideCursor();
    glutShowCursor(); // one show undoes any number of hides
    EXPECT_FALSE(window().cursorHidden());
    pointer().enter(input, nullptr, 2, surface(), wl_fixed_from_int(3), wl_fixed_from_int(3));
    pumpFor(20);
    EXPECT_FALSE(waylandHost()->connection().failed());
}

} // namespace
} // namespace wayland_test
