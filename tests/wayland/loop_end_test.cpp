// The ends of the event loop through the Wayland host: Control-Q, glutExit from a callback, and
// the compositor's close request (xdg_toplevel.close, or libdecor's close button), which also
// takes the window off the screen. Each ends glutMainLoop for good, so they share one executable
// with glutInit in between, the close last.
#include "wayland_fixture.h"

#include <linux/input-event-codes.h>
#include <sys/mman.h>
#include <unistd.h>
#include <xkbcommon/xkbcommon.h>

#include <cstdlib>
#include <cstring>

namespace wayland_test {
namespace {

using WaylandLoopEnd = WaylandWindowTest;

// Feeds the host's keyboard listener a US keymap, focus, and Control-Q pressed.
void pressControlQ() {
    wren::wayland::SeatInput &input = waylandHost()->input();
    const wl_keyboard_listener &keyboard = wren::wayland::SeatInput::keyboardListener();
    xkb_context *context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    xkb_rule_names names{};
    names.layout = "us";
    xkb_keymap *keymap = xkb_keymap_new_from_names(context, &names, XKB_KEYMAP_COMPILE_NO_FLAGS);
    char *text = xkb_keymap_get_as_string(keymap, XKB_KEYMAP_FORMAT_TEXT_V1);
    const std::size_t size = std::strlen(text) + 1;
    const int fd = memfd_create("keymap", MFD_CLOEXEC);
    if (write(fd, text, size) != ssize_t(size)) ADD_FAILURE() << "keymap not written";
    keyboard.keymap(&input, nullptr, WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1, fd, std::uint32_t(size));
    const std::uint32_t control = 1u << xkb_keymap_mod_get_index(keymap, XKB_MOD_NAME_CTRL);
    std::free(text);
    xkb_keymap_unref(keymap);
    xkb_context_unref(context);

    wl_array keys{};
    keyboard.enter(&input, nullptr, 1, waylandHost()->windows().front()->surface(), &keys);
    keyboard.modifiers(&input, nullptr, 1, control, 0, 0, 0);
    keyboard.key(&input, nullptr, 1, 0, KEY_Q, WL_KEYBOARD_KEY_STATE_PRESSED);
}

void restartLoop() {
    int argc = 0;
    glutInit(&argc, nullptr);
    registerRecordingCallbacks();
}

TEST_F(WaylandLoopEnd, ControlQExitAndCloseEachReturnFromTheMainLoop) {
    EXPECT_EQ(glutGet(WREN_LOOP_STOPPED), 0);

    // Control-Q, typed while the loop runs, ends it; the program sees no key.
    glutDisplayFunc([] {
        calls.push_back({Call::Display});
        pressControlQ();
    });
    glutPostRedisplay();
    glutMainLoop();
    EXPECT_EQ(glutGet(WREN_LOOP_STOPPED), 1);
    EXPECT_EQ(countOf(Call::Key), 0);

    // glutExit from a callback.
    restartLoop();
    EXPECT_EQ(glutGet(WREN_LOOP_STOPPED), 0);
    glutDisplayFunc([] { glutExit(); });
    glutPostRedisplay();
    glutMainLoop();
    EXPECT_EQ(glutGet(WREN_LOOP_STOPPED), 1);

    // The compositor asks the window to close: the loop ends and the window is gone.
    restartLoop();
    glutDisplayFunc([] { window().toplevel()->onCloseRequested(); });
    glutPostRedisplay();
    glutMainLoop();
    EXPECT_EQ(glutGet(WREN_LOOP_STOPPED), 1);
    EXPECT_EQ(window().toplevel(), nullptr);
    EXPECT_EQ(window().surface(), nullptr);
    // What the layer asks of a closed window does nothing.
    glutSetWindowTitle("after close");
    glutFullScreen();
    glutHideCursor();
    EXPECT_FALSE(waylandHost()->connection().failed());
}

} // namespace
} // namespace wayland_test
