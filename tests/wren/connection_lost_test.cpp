// The X server closing the connection while the loop runs (as when it is stopped or killed; here
// it drops the layer's client, xkill's way) ends the loop with one line instead of ending the
// process: the program's code after glutMainLoop runs, and the layer asks nothing more of X.
#include "window_fixture.h"

#include "umbrix_test_support.h"

#include <unistd.h>

namespace wren_test {
namespace {

using WrenConnectionLost = WrenWindowTest;

int framesDrawn = 0;

TEST_F(WrenConnectionLost, EndsTheLoopWithOneLine) {
    runEventsFor(window, 100);
    alarm(60); // a loop that waits for good ends the test instead of the suite's time
    // The first frame drops the connection; the frame is still presented, on a dead connection.
    glutDisplayFunc([] {
        if (framesDrawn++ == 0) {
            XKillClient(driver->display(), window);
            driver->sync();
        }
        glClear(GL_COLOR_BUFFER_BIT);
        glutPostRedisplay();
    });
    glutPostRedisplay();
    umbrix::test::OutputCapture output;
    glutMainLoop();
    output.stop();
    EXPECT_EQ(output.err(), "wren: lost the connection to the X server\n");
    EXPECT_EQ(glutGet(WREN_LOOP_STOPPED), 1);
    EXPECT_GE(framesDrawn, 1);

    // Nothing addresses the window any more, and no loop can wait on the dead connection.
    umbrix::test::OutputCapture after;
    glutSetWindowTitle("gone");
    glutFullScreen();
    glutWarpPointer(5, 5);
    glutHideCursor();
    int argc = 0;
    glutInit(&argc, nullptr);
    glutMainLoop();
    glutCheckEvents();
    after.stop();
    alarm(0);
    EXPECT_EQ(after.err(), "");
}

} // namespace
} // namespace wren_test
