// The compositor going away while the program runs: the loop ends with one line on standard
// error, the window counts as destroyed, and nothing the program asks afterwards crashes.
#include "wayland_fixture.h"

#include "umbrix_test_support.h"

#include <sys/socket.h>

namespace wayland_test {
namespace {

using WaylandConnectionLost = WaylandWindowTest;

TEST_F(WaylandConnectionLost, EndsTheLoopWithOneLineAndDropsTheWindow) {
    // As if the compositor had quit: the socket reads end of file from now on.
    shutdown(wl_display_get_fd(waylandHost()->connection().display), SHUT_RDWR);
    glutPostRedisplay();
    umbrix::test::OutputCapture capture;
    glutMainLoop();
    capture.stop();
    EXPECT_EQ(glutGet(WREN_LOOP_STOPPED), 1);
    EXPECT_EQ(capture.err().rfind("wren: lost the connection to the Wayland compositor", 0), 0u)
        << capture.err();
    EXPECT_EQ(capture.err().find('\n'), capture.err().size() - 1) << "one line";
    EXPECT_EQ(window().toplevel(), nullptr);

    glutSetWindowTitle("after the compositor");
    glutFullScreen();
    glutPostRedisplay();
    glutCheckEvents();
    EXPECT_EQ(window().surface(), nullptr);
}

} // namespace
} // namespace wayland_test
