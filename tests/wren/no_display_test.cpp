// Without an X display the layer says so once and every call returns; nothing hangs.
#include "wren.h"

#include "umbrix_test_support.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(WrenWithoutDisplay, ReportsOnceAndEveryCallReturns) {
    // Unset before the first layer call, so that none of them finds a display.
    unsetenv("DISPLAY");
    umbrix::test::OutputCapture capture;
    int argc = 0;
    glutInit(&argc, nullptr);
    EXPECT_EQ(glutCreateWindow("no display"), 0);
    glutDisplayFunc([] {});
    glutPostRedisplay();
    glutSetWindowTitle("still none");
    glutFullScreen();
    glutExitFullScreen();
    glutWarpPointer(10, 10);
    glutHideCursor();
    glutShowCursor();
    glutRepeatingTimer(10);
    glutCheckEvents();
    glutMainLoop();
    glutRepeatingTimer(0);
    // Still inside the capture, so a second report from this call would be counted too.
    const char shift = glutKeyIsDown(WREN_KEY_SHIFT);
    capture.stop();

    EXPECT_EQ(shift, 0);
    EXPECT_EQ(glutGet(GLUT_WINDOW_WIDTH), 0);
    const std::string message = "wren: cannot open the X display";
    const size_t first = capture.err().find(message);
    EXPECT_NE(first, std::string::npos) << capture.err();
    // If the message never came, first is npos and first + 1 wraps to 0: the search covers the
    // whole text and finds nothing, so only the check above fails.
    EXPECT_EQ(capture.err().find(message, first + 1), std::string::npos) << "reported twice";
}

} // namespace
