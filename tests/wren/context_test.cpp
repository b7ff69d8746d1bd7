// A program that knows only wren.h gets a window with an OpenGL 3.2 core-profile context that is
// current right after glutCreateWindow, and a loop that calls its callbacks and can be ended.
#include <gtest/gtest.h>

#include "wren.h"
#include "event_pump.h"
#include "umbrix_test_support.h"
#include "wren_testing.h"

#include <GL/glx.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace {

int reshapeCalls = 0, reshapeWidth = 0, reshapeHeight = 0;
int displayCalls = 0;
int stoppedWhileRunning = -1;

void reshape(int width, int height) {
    ++reshapeCalls;
    reshapeWidth = width;
    reshapeHeight = height;
}

void display() {
    ++displayCalls;
    glClearColor(0.25f, 0.5f, 0.75f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    stoppedWhileRunning = glutGet(WREN_LOOP_STOPPED);
    glutExit();
}

TEST(WrenContext, CreateWindowGivesCurrentCoreContextAndLoopRunsCallbacks) {
    int argc = 1;
    char name[] = "context_test";
    char *argv[] = {name, nullptr};
    glutInit(&argc, argv);
    glutInitDisplayMode(GLUT_RGBA | GLUT_DOUBLE | GLUT_DEPTH | GLUT_STENCIL);
    glutInitContextVersion(3, 2);
    glutInitWindowSize(320, 240);
    EXPECT_EQ(glutCreateWindow("shadow volumes"), 1); // window numbers start at 1; 0: none made

    const char *version = reinterpret_cast<const char *>(glGetString(GL_VERSION));
    ASSERT_NE(version, nullptr) << "no context is current after glutCreateWindow";
    GLint major = 0, minor = 0, profile = 0, stencil = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    glGetIntegerv(GL_MINOR_VERSION, &minor);
    glGetIntegerv(GL_CONTEXT_PROFILE_MASK, &profile);
    EXPECT_GE(major * 10 + minor, 32) << version;
    EXPECT_TRUE(profile & GL_CONTEXT_CORE_PROFILE_BIT) << version;
    glGetFramebufferAttachmentParameteriv(GL_DRAW_FRAMEBUFFER, GL_STENCIL,
                                          GL_FRAMEBUFFER_ATTACHMENT_STENCIL_SIZE, &stencil);
    EXPECT_EQ(stencil, 8);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));

    EXPECT_EQ(glutGet(GLUT_WINDOW_WIDTH), 320);
    EXPECT_EQ(glutGet(GLUT_WINDOW_HEIGHT), 240);
    EXPECT_EQ(glutGet(WREN_LOOP_STOPPED), 0);

    glutReshapeFunc(reshape);
    glutDisplayFunc(display);
    glutMainLoop();

    EXPECT_EQ(reshapeCalls, 1);
    EXPECT_EQ(reshapeWidth, 320);
    EXPECT_EQ(reshapeHeight, 240);
    EXPECT_EQ(displayCalls, 1);
    EXPECT_EQ(stoppedWhileRunning, 0);
    EXPECT_EQ(glutGet(WREN_LOOP_STOPPED), 1);
}

// A program has one window: a second glutCreateWindow says so and makes nothing, and the first
// window stays the one addressed, its context current.
TEST(WrenContext, ASecondWindowIsRefused) {
    umbrix::tools::XDriver driver;
    ASSERT_TRUE(driver.ok()) << driver.error();
    const Window first = wren_test::newestLayerWindow(driver);
    const GLXContext context = glXGetCurrentContext();
    glutInitWindowSize(200, 100);
    umbrix::test::OutputCapture output;
    EXPECT_EQ(glutCreateWindow("second"), 0);
    output.stop();
    EXPECT_EQ(output.err(), "wren: no window: a program has one window, and it was made already\n");
    EXPECT_EQ(output.out(), "");
    EXPECT_EQ(wren_test::newestLayerWindow(driver), first);
    EXPECT_EQ(glXGetCurrentContext(), context);
    EXPECT_EQ(glutGet(GLUT_WINDOW_WIDTH), 320);
    EXPECT_EQ(glutGet(GLUT_WINDOW_HEIGHT), 240);
}

// Sizes the window system cannot make are brought into range, and the queries tell the truth.
TEST(WrenContext, OutOfRangeWindowSizesAreClamped) {
    wren::testing::forgetWindow(); // for a fresh window
    glutInitWindowSize(-20, 0);
    glutCreateWindow("tiny");
    EXPECT_EQ(glutGet(GLUT_WINDOW_WIDTH), 1);
    EXPECT_EQ(glutGet(GLUT_WINDOW_HEIGHT), 1);
    // The top edge still lies where the position asks for it.
    umbrix::tools::XDriver driver;
    ASSERT_TRUE(driver.ok()) << driver.error();
    const umbrix::tools::XDriver::Geometry tiny =
        driver.geometry(wren_test::newestLayerWindow(driver));
    EXPECT_EQ(tiny.x, 30);
    EXPECT_EQ(tiny.y, 60);
    // Wider than anything: as wide as the GL can draw and X can address.
    wren::testing::forgetWindow();
    glutInitWindowSize(100000, 50);
    glutCreateWindow("wide");
    GLint viewport[2] = {}, renderbuffer = 0;
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, viewport);
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &renderbuffer);
    EXPECT_EQ(glutGet(GLUT_WINDOW_WIDTH), std::min({viewport[0], renderbuffer, 32767}));
    EXPECT_EQ(glutGet(GLUT_WINDOW_HEIGHT), 50);
}

int windowsCreatedByDisplay = 0;
int windowMadeInDisplay = -1;

// Callbacks may call any layer function, glutCreateWindow included, even from inside a redraw:
// with a window made, the call is refused there too, and the loop goes on.
TEST(WrenContext, ADisplayCallbackMayCallCreateWindow) {
    int argc = 0;
    glutInit(&argc, nullptr); // the first test ended the loop
    glutReshapeFunc(nullptr);
    glutDisplayFunc([] {
        if (windowsCreatedByDisplay == 0) {
            ++windowsCreatedByDisplay;
            glutInitWindowSize(150, 120);
            windowMadeInDisplay = glutCreateWindow("from display");
        }
        glutExit();
    });
    glutPostRedisplay();
    umbrix::test::OutputCapture output;
    glutMainLoop();
    output.stop();
    EXPECT_EQ(windowsCreatedByDisplay, 1);
    EXPECT_EQ(windowMadeInDisplay, 0);
    EXPECT_EQ(output.err(), "wren: no window: a program has one window, and it was made already\n");
}

} // namespace
