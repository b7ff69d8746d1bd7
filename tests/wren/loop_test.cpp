// Redisplay coalescing, the repeating timer, the state queries and the start-up directory.
#include "window_fixture.h"
#include "umbrix_test_support.h"
#include "wren_testing.h"

#include <X11/keysym.h>

#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <string>

namespace wren_test {
namespace {

using WrenLoop = WrenWindowTest;

int redisplaysPerKey = 0;

TEST_F(WrenLoop, SeveralRedisplayRequestsGiveOneDisplayCall) {
    runEventsFor(window, 150); // the first exposure's display pass
    calls.clear();
    glutPostRedisplay();
    glutPostRedisplay();
    glutPostRedisplay();
    runEventsFor(window, 150);
    EXPECT_EQ(countOf(Call::Display), 1);

    // The same from inside a callback.
    calls.clear();
    redisplaysPerKey = 3;
    glutKeyboardFunc([](unsigned char, int, int) {
        for (int i = 0; i < redisplaysPerKey; ++i) glutPostRedisplay();
        calls.push_back({Call::Key});
    });
    driver->tap(XK_r);
    ASSERT_TRUE(waitFor(Call::Key));
    runEventsFor(window, 150);
    EXPECT_EQ(countOf(Call::Display), 1);
    registerRecordingCallbacks();

    // Without a display callback a redraw still happens quietly.
    glutDisplayFunc(nullptr);
    glutPostRedisplay();
    runEventsFor(window, 100);
    registerRecordingCallbacks();
}

int redrawsLeft = 0;

// A display callback that asks for the next frame keeps the view drawing with no event arriving.
TEST_F(WrenLoop, ARedisplayRequestedWhileDrawingIsServedWithoutAnEvent) {
    runEventsFor(window, 100);
    calls.clear();
    redrawsLeft = 4;
    glutDisplayFunc([] {
        calls.push_back({Call::Display});
        if (--redrawsLeft > 0) glutPostRedisplay();
    });
    glutPostRedisplay();
    runEventsFor(window, 300); // woken only once, at the end
    registerRecordingCallbacks();
    EXPECT_EQ(countOf(Call::Display), 4);
}

TEST_F(WrenLoop, RepeatingTimerTicksUntilStopped) {
    glutRepeatingTimer(20);
    runEventsFor(window, 400);
    const int ticks = countOf(Call::Display);
    EXPECT_GE(ticks, 5);
    EXPECT_LE(ticks, 21);

    glutRepeatingTimer(0);
    calls.clear();
    runEventsFor(window, 200);
    EXPECT_EQ(countOf(Call::Display), 0);

    glutRepeatingTimer(-5); // nothing running: nothing happens
    glutRepeatingTimer(30);
    glutRepeatingTimer(10); // replaces the 30 ms timer
    runEventsFor(window, 300);
    EXPECT_GE(countOf(Call::Display), 10);
    glutRepeatingTimer(0);
}

// A callback calling glutMainLoop or glutCheckEvents would nest a loop per event: each is refused
// with one line, said once. The loop is stopped first, so that without the refusal the nested
// loops would return at once rather than never.
TEST_F(WrenLoop, CallbacksCannotNestTheLoop) {
    runEventsFor(window, 50);
    calls.clear();
    glutDisplayFunc([] {
        calls.push_back({Call::Display});
        glutExit();
        glutMainLoop();
        glutCheckEvents();
    });
    umbrix::test::OutputCapture output;
    for (int pass = 1; pass <= 2; ++pass) {
        glutPostRedisplay();
        runEventsFor(window, 50); // its first wait comes after the display pass
    }
    output.stop();
    EXPECT_EQ(countOf(Call::Display), 2);
    EXPECT_EQ(output.err(),
              "wren: glutMainLoop called from a callback, inside the event loop: ignored\n"
              "wren: glutCheckEvents called from a callback, inside the event loop: ignored\n");
    EXPECT_EQ(output.out(), "");
    int argc = 0;
    glutInit(&argc, nullptr); // the loop may run again
    registerRecordingCallbacks();
}

TEST_F(WrenLoop, GetAnswersItsQueries) {
    EXPECT_EQ(glutGet(GLUT_WINDOW_WIDTH), kWidth);
    EXPECT_EQ(glutGet(GLUT_WINDOW_HEIGHT), kHeight);
    EXPECT_EQ(glutGet(WREN_LOOP_STOPPED), 0);
    for (int unknown : {0, 5, 101, 104, 699, 800, 804, -1, INT_MAX}) {
        EXPECT_EQ(glutGet(unknown), 0) << unknown;
    }
    const int before = glutGet(GLUT_ELAPSED_TIME);
    usleep(30000);
    const int after = glutGet(GLUT_ELAPSED_TIME);
    EXPECT_GE(before, 0);
    // Each reading truncates its microsecond difference toward zero, which rounds up when that
    // difference is negative: two readings 30 ms apart may differ by one less.
    EXPECT_GE(after - before, 29);
    EXPECT_LT(after - before, 1000);
}

TEST(WrenElapsedTime, SecondsAndMicrosecondsCountSeparately) {
    struct Case {
        timeval start, now;
        int expected;
    };
    const Case cases[] = {
        {{10, 900000}, {12, 100000}, 1200},
        {{10, 0}, {10, 999}, 0},
        {{10, 0}, {10, 1999}, 1},
        {{5, 500000}, {5, 500000}, 0},
        {{0, 0}, {3000000, 0}, -1294967296}, // the 32-bit count wraps
    };
    for (const Case &c : cases) {
        EXPECT_EQ(wren::elapsedMilliseconds(c.start, c.now), c.expected)
            << c.start.tv_sec << "." << c.start.tv_usec << " -> " << c.now.tv_sec << "."
            << c.now.tv_usec;
    }
}

TEST_F(WrenLoop, HomeMakesTheProgramsDirectoryTheWorkingDirectory) {
    char program[4096] = {};
    ASSERT_GT(readlink("/proc/self/exe", program, sizeof program - 1), 0);
    std::string directory(program);
    directory.erase(directory.rfind('/'));

    ASSERT_EQ(chdir("/"), 0);
    home();
    char cwd[4096] = {};
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    EXPECT_EQ(std::string(cwd), directory);

    // glutInit does the same.
    ASSERT_EQ(chdir("/tmp"), 0);
    int argc = 0;
    glutInit(&argc, nullptr);
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    EXPECT_EQ(std::string(cwd), directory);
}

} // namespace
} // namespace wren_test
