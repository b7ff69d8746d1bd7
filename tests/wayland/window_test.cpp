// The window tests that need no input, through the Wayland host: context and framebuffer,
// redisplay coalescing and frame pacing, the repeating timer, resizes from the compositor, title
// and full screen.
#include "wayland_fixture.h"

#include "umbrix_test_support.h"

#include <chrono>
#include <string>

namespace wayland_test {
namespace {

using WaylandWindow = WaylandWindowTest;

// Full screen first: it relies on no title having been set yet.
TEST_F(WaylandWindow, FullScreenCoversTheOutputIsIdempotentAndRestoresSizeAndTitle) {
    const wren::wayland::Connection &connection = waylandHost()->connection();
    ASSERT_GT(connection.outputWidth, kWidth);
    EXPECT_EQ(window().toplevel()->title(), "shadow volumes");

    umbrix::test::OutputCapture capture;
    glutFullScreen();
    ASSERT_TRUE(pumpUntil([] { return countOf(Call::Reshape) == 1; }));
    glutFullScreen(); // already full screen: nothing changes
    pumpFor(100);
    capture.stop();
    EXPECT_EQ(countOf(Call::Reshape), 1);
    EXPECT_EQ(calls.back().kind, Call::Display) << "the resized view is drawn";
    const Call fullScreen{Call::Reshape, connection.outputWidth, connection.outputHeight};
    for (const Call &call : calls) {
        if (call.kind == Call::Reshape) {
            EXPECT_EQ(call, fullScreen);
        }
    }
    EXPECT_EQ(glutGet(GLUT_WINDOW_WIDTH), connection.outputWidth);
    EXPECT_EQ(capture.out(), "Resize to " + std::to_string(double(connection.outputWidth)) + " " +
                                 std::to_string(double(connection.outputHeight)) + "\n");

    calls.clear();
    glutExitFullScreen();
    ASSERT_TRUE(pumpUntil([] { return countOf(Call::Reshape) == 1; }));
    pumpFor(100);
    EXPECT_EQ(countOf(Call::Reshape), 1);
    EXPECT_EQ(glutGet(GLUT_WINDOW_WIDTH), kWidth);
    EXPECT_EQ(glutGet(GLUT_WINDOW_HEIGHT), kHeight);
    // The title passed to glutCreateWindow is not kept.
    EXPECT_EQ(window().toplevel()->title(), "Wren window");

    // Toggling after glutSetWindowTitle goes there and back and keeps that title.
    glutSetWindowTitle("shadow volumes, full");
    calls.clear();
    glutToggleFullScreen();
    ASSERT_TRUE(pumpUntil([] { return countOf(Call::Reshape) == 1; }));
    glutToggleFullScreen();
    ASSERT_TRUE(pumpUntil([] { return countOf(Call::Reshape) == 2; }));
    EXPECT_EQ(calls.back(), (Call{Call::Reshape, kWidth, kHeight}));
    EXPECT_EQ(window().toplevel()->title(), "shadow volumes, full");
}

int viewportSeen[4] = {};

TEST_F(WaylandWindow, ResizeFromTheCompositorPrintsItsLineSetsTheViewportAndCallsReshape) {
    glutReshapeFunc([](int w, int h) {
        glGetIntegerv(GL_VIEWPORT, viewportSeen);
        calls.push_back({Call::Reshape, w, h});
    });
    // Maximising makes the compositor configure a size of its choosing.
    umbrix::test::OutputCapture capture;
    window().toplevel()->setMaximized(true);
    const bool resized = pumpUntil([] { return countOf(Call::Reshape) == 1; });
    capture.stop();
    ASSERT_TRUE(resized);
    const Call reshape = calls.back();
    EXPECT_GT(reshape.a, kWidth);
    EXPECT_GT(reshape.b, kHeight);
    EXPECT_EQ(capture.out(), "Resize to " + std::to_string(double(reshape.a)) + " " +
                                 std::to_string(double(reshape.b)) + "\n");
    EXPECT_EQ(viewportSeen[2], reshape.a);
    EXPECT_EQ(viewportSeen[3], reshape.b);
    EXPECT_EQ(glutGet(GLUT_WINDOW_WIDTH), reshape.a);
    EXPECT_EQ(glutGet(GLUT_WINDOW_HEIGHT), reshape.b);
    EXPECT_EQ(window().toplevel()->width(), reshape.a);
    pumpFor(50);
    EXPECT_EQ(countOf(Call::Display), 1) << "the resized view is drawn once";

    calls.clear();
    window().toplevel()->setMaximized(false);
    ASSERT_TRUE(pumpUntil([] { return countOf(Call::Reshape) == 1; }));
    EXPECT_EQ(calls.back(), (Call{Call::Reshape, kWidth, kHeight}));
    registerRecordingCallbacks();
}

// What the context and its window's framebuffer offer, read while the view draws.
struct ContextFacts {
    GLint major = 0, minor = 0, profile = 0, samples = -1, doubleBuffer = 0;
    GLint red = -1, alpha = -1, depth = -1, stencil = -1;
    GLenum error = GL_NO_ERROR;
};
ContextFacts contextFacts;

void readContextFacts() {
    ContextFacts &f = contextFacts;
    glGetIntegerv(GL_MAJOR_VERSION, &f.major);
    glGetIntegerv(GL_MINOR_VERSION, &f.minor);
    glGetIntegerv(GL_CONTEXT_PROFILE_MASK, &f.profile);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    auto attachment = [](GLenum which, GLenum what) {
        GLint value = -1;
        glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, which, what, &value);
        return value;
    };
    f.red = attachment(GL_BACK_LEFT, GL_FRAMEBUFFER_ATTACHMENT_RED_SIZE);
    f.alpha = attachment(GL_BACK_LEFT, GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE);
    f.depth = attachment(GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE);
    f.stencil = attachment(GL_STENCIL, GL_FRAMEBUFFER_ATTACHMENT_STENCIL_SIZE);
    glGetIntegerv(GL_SAMPLES, &f.samples);
    glGetIntegerv(GL_DOUBLEBUFFER, &f.doubleBuffer);
    f.error = glGetError();
}

TEST_F(WaylandWindow, ContextIsCore32WithDepthStencilAndFourSamples) {
    glutDisplayFunc(readContextFacts);
    glutPostRedisplay();
    pumpFor(50);
    registerRecordingCallbacks();
    const ContextFacts &f = contextFacts;
    EXPECT_GE(f.major * 10 + f.minor, 32);
    EXPECT_TRUE(f.profile & GL_CONTEXT_CORE_PROFILE_BIT);
    EXPECT_EQ(f.red, 8);
    EXPECT_EQ(f.alpha, 8);
    EXPECT_EQ(f.depth, 24);
    EXPECT_EQ(f.stencil, 8);
    EXPECT_EQ(f.samples, 4);
    EXPECT_TRUE(f.doubleBuffer);
    EXPECT_EQ(f.error, GLenum(GL_NO_ERROR));
}

TEST_F(WaylandWindow, RedisplayRequestsCoalesceAndDrawingFollowsFrameCallbacks) {
    for (int i = 0; i < 10; ++i) glutPostRedisplay();
    pumpFor(100);
    EXPECT_EQ(countOf(Call::Display), 1);

    // A view that asks again while it draws is drawn once per frame the compositor shows: the
    // headless output repaints 60 times a second, llvmpipe alone would draw far more often.
    static int displays = 0;
    displays = 0;
    glutDisplayFunc([] {
        ++displays;
        glClear(GL_COLOR_BUFFER_BIT);
        glutPostRedisplay();
    });
    glutPostRedisplay();
    const auto start = std::chrono::steady_clock::now();
    pumpFor(500);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    registerRecordingCallbacks();
    pumpFor(50);
    EXPECT_GE(displays, 5) << "drawing goes on from frame to frame";
    EXPECT_LE(displays, int(seconds * 60 * 1.25) + 2) << "not faster than the output repaints";
}

TEST_F(WaylandWindow, RepeatingTimerRedrawsAtItsInterval) {
    glutRepeatingTimer(50);
    const auto start = std::chrono::steady_clock::now();
    pumpFor(500);
    glutRepeatingTimer(0);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const int ticks = countOf(Call::Display);
    // Ticks missed while the machine was busy are skipped, never more than one per interval.
    EXPECT_GE(ticks, 3);
    EXPECT_LE(ticks, int(seconds * 20) + 2);
    calls.clear();
    pumpFor(200);
    EXPECT_EQ(countOf(Call::Display), 0) << "the timer stopped";
}

TEST_F(WaylandWindow, TitleIsSentAsUtf8) {
    glutSetWindowTitle("Schatten \xC3\xBC\xE2\x82\xAC"); // u-umlaut and the euro sign
    EXPECT_EQ(window().toplevel()->title(), "Schatten \xC3\xBC\xE2\x82\xAC");
    const std::string longTitle(3000, 'x');
    glutSetWindowTitle(longTitle.c_str());
    EXPECT_EQ(window().toplevel()->title().size(), 1024u) << "cut to fit a Wayland message";
    pumpFor(20);
    EXPECT_FALSE(waylandHost()->connection().failed());
}

} // namespace
} // namespace wayland_test
