// Control-Q, the menu's "Quit", ends glutMainLoop; the keys never reach the keyboard callback.
#include "window_fixture.h"

#include <X11/keysym.h>

namespace wren_test {
namespace {

using WrenQuit = WrenWindowTest;

TEST_F(WrenQuit, ControlQEndsTheMainLoop) {
    runEventsFor(window, 100); // mapped, focused and drawn once
    calls.clear();
    // Queued before the loop starts: the loop handles them in order and ends after Control-Q.
    driver->tap(XK_x);
    driver->key(XK_Control_L, true);
    driver->tap(XK_q);
    driver->key(XK_Control_L, false);
    glutMainLoop();

    EXPECT_EQ(glutGet(WREN_LOOP_STOPPED), 1);
    EXPECT_EQ(calls.front(), (Call{Call::Reshape, kWidth, kHeight}));
    int keys = 0;
    for (const Call &call : calls) {
        if (call.kind != Call::Key && call.kind != Call::KeyUp) continue;
        ++keys;
        EXPECT_EQ(call.a, 'x') << call;
    }
    EXPECT_EQ(keys, 2);
}

} // namespace
} // namespace wren_test
