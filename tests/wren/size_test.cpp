// No size a window can be given, by the program or from outside, is more than the GL can draw
// and the server can show: sizes are bounded, the window manager is told, and drawing survives.
#include "window_fixture.h"

#include <X11/Xutil.h>

#include <algorithm>

namespace wren_test {
namespace {

using WrenSize = WrenWindowTest;

// The largest side the layer gives a window here: the GL's viewport and renderbuffer limits
// and X's 16-bit coordinates. Asked with the layer's context current.
int largestSide() {
    GLint viewport[2] = {}, renderbuffer = 0;
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, viewport);
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &renderbuffer);
    return std::min({viewport[0], viewport[1], renderbuffer, 32767});
}

int framesDrawn = 0;

// Draws two frames with the stencil and depth buffers in use, then ends the loop.
void drawTwoFramesThenStop() {
    glClearColor(0.2f, 0.4f, 0.6f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    if (++framesDrawn >= 2) {
        glutExit();
    } else {
        glutPostRedisplay();
    }
}

void drawFrames() {
    framesDrawn = 0;
    glutDisplayFunc(drawTwoFramesThenStop);
    glutPostRedisplay();
    glutMainLoop();
    int argc = 0;
    glutInit(&argc, nullptr); // runnable again
    registerRecordingCallbacks();
}

TEST_F(WrenSize, AProgramsHugeSizeIsBoundedAndToldToTheWindowManager) {
    openWindow(100000, 100000);
    const int side = largestSide();
    EXPECT_EQ(glutGet(GLUT_WINDOW_WIDTH), side);
    EXPECT_EQ(glutGet(GLUT_WINDOW_HEIGHT), side);
    const XDriver::Geometry g = driver->geometry(window);
    EXPECT_EQ(g.width, side);
    EXPECT_EQ(g.height, side);

    XSizeHints hints{};
    long supplied = 0;
    ASSERT_TRUE(XGetWMNormalHints(driver->display(), window, &hints, &supplied));
    EXPECT_TRUE(hints.flags & PMaxSize);
    EXPECT_EQ(hints.max_width, side);
    EXPECT_EQ(hints.max_height, side);

    drawFrames();
    EXPECT_EQ(framesDrawn, 2);
}

TEST_F(WrenSize, ALargerResizeFromOutsideIsBroughtBackBeforeDrawing) {
    openWindow(kWidth, kHeight);
    const int side = largestSide();
    driver->resize(window, 32767, 32767); // as another client (xdotool windowsize) would
    ASSERT_TRUE(waitFor(Call::Reshape));
    EXPECT_EQ(lastOf(Call::Reshape), (Call{Call::Reshape, side, side}));
    const XDriver::Geometry g = driver->geometry(window);
    EXPECT_EQ(g.width, side);
    EXPECT_EQ(g.height, side);
    EXPECT_EQ(glutGet(GLUT_WINDOW_WIDTH), side);

    drawFrames();
    EXPECT_EQ(framesDrawn, 2);
}

} // namespace
} // namespace wren_test
