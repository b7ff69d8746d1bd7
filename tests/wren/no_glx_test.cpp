// On an X server without GLX no window can be made: the layer says why, glutCreateWindow answers
// 0, the loop returns at once (nothing could ever wake it), and programs exit with status 1.
#include "wren.h"

#include "umbrix_test_support.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

TEST(WrenWithoutGlx, CreateWindowFailsWithTheReasonAndTheLoopReturns) {
    alarm(60); // a loop that waits for good ends the test instead of the suite's time
    umbrix::test::OutputCapture capture;
    int argc = 0;
    glutInit(&argc, nullptr);
    const int window = glutCreateWindow("no glx");
    glutDisplayFunc([] {});
    glutRepeatingTimer(10); // a timer alone cannot call the program: there is no window
    glutPostRedisplay();
    glutCheckEvents();
    glutMainLoop();
    glutRepeatingTimer(0);
    capture.stop();
    alarm(0);

    EXPECT_EQ(window, 0);
    EXPECT_NE(capture.err().find("wren: no window: the X server has no GLX extension"),
              std::string::npos)
        << capture.err();
    EXPECT_EQ(glutGet(GLUT_WINDOW_WIDTH), 0);
}

struct Outcome {
    int status = -1; // exit status; -1 when the program did not exit normally
    std::string output;
};

// Runs the command through the shell with stderr joined to stdout, bounded by a time limit.
Outcome run(const std::string &command) {
    Outcome result;
    FILE *pipe = popen(("timeout 30 " + command + " 2>&1").c_str(), "r");
    if (!pipe) return result;
    char buffer[4096];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) result.output.append(buffer, n);
    const int status = pclose(pipe);
    if (WIFEXITED(status)) result.status = WEXITSTATUS(status);
    return result;
}

// Whether every line of the output is one of the layer's: a program without a window says nothing
// of its own that could blame another cause (its shaders, say).
bool onlyLayerLines(const std::string &output) {
    for (std::size_t start = 0; start < output.size();) {
        if (output.compare(start, 6, "wren: ") != 0) return false;
        const std::size_t end = output.find('\n', start);
        start = end == std::string::npos ? output.size() : end + 1;
    }
    return true;
}

// The demo and the examples exit with status 1 when no window could be made, naming the cause,
// and say nothing else.
TEST(WrenWithoutGlx, ProgramsWithoutAWindowExitWithStatusOne) {
    struct Case {
        const char *environment;
        const char *cause;
    };
    const Case cases[] = {
        {"", "the X server has no GLX extension"},
        {"env -u DISPLAY ", "cannot open the X display (DISPLAY is not set)"},
        {"env DISPLAY=:31999 ", "cannot open the X display \":31999\""},
    };
    const std::vector<std::string> programs = {UMBRIX_PROGRAMS};
    if (programs.empty()) GTEST_SKIP() << "the demo and the examples are not part of this build";
    for (const std::string &program : programs) {
        for (const Case &c : cases) {
            const Outcome r = run(std::string(c.environment) + program);
            EXPECT_EQ(r.status, 1) << c.environment << program << "\n" << r.output;
            EXPECT_NE(r.output.find(c.cause), std::string::npos) << c.environment << program << "\n"
                                                                 << r.output;
            EXPECT_TRUE(onlyLayerLines(r.output)) << c.environment << program << "\n" << r.output;
        }
    }
}

} // namespace
