// A window destroyed by another client (xdotool windowclose) ends the loop as a close does, and
// the layer leaves the window alone from then on.
#include "window_fixture.h"

#include <unistd.h>

namespace wren_test {
namespace {

using WrenDestroy = WrenWindowTest;

TEST_F(WrenDestroy, AWindowDestroyedFromOutsideEndsTheLoop) {
    runEventsFor(window, 100);
    alarm(60); // a loop that waits for good ends the test instead of the suite's time
    XDestroyWindow(driver->display(), window);
    driver->sync();
    glutPostRedisplay(); // a frame asked for the window that is going away
    glutMainLoop();
    EXPECT_EQ(glutGet(WREN_LOOP_STOPPED), 1);

    // Calls that would address the window have no effect now.
    glutSetWindowTitle("gone");
    glutFullScreen();
    glutExitFullScreen();
    glutWarpPointer(5, 5);
    glutHideCursor();
    glutShowCursor();
    glutPostRedisplay();

    // Nothing is left that could wake a loop: it returns at once.
    int argc = 0;
    glutInit(&argc, nullptr);
    glutMainLoop();
    glutCheckEvents();
    alarm(0);
    EXPECT_EQ(glutGet(WREN_LOOP_STOPPED), 0);
}

} // namespace
} // namespace wren_test
