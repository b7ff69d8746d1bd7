// Closing the window ends glutMainLoop and control returns to the program.
#include "window_fixture.h"

namespace wren_test {
namespace {

using WrenClose = WrenWindowTest;

TEST_F(WrenClose, ClosingTheWindowReturnsFromTheMainLoop) {
    runEventsFor(window, 100);
    EXPECT_EQ(glutGet(WREN_LOOP_STOPPED), 0);
    driver->requestClose(window);
    glutMainLoop();
    EXPECT_EQ(glutGet(WREN_LOOP_STOPPED), 1);

    // The window is gone from the screen.
    XWindowAttributes attributes{};
    ASSERT_TRUE(XGetWindowAttributes(driver->display(), window, &attributes));
    EXPECT_NE(attributes.map_state, IsViewable);

    // A new glutInit makes the loop runnable again; glutExit from a callback ends it.
    int argc = 0;
    glutInit(&argc, nullptr);
    EXPECT_EQ(glutGet(WREN_LOOP_STOPPED), 0);
    glutReshapeFunc([](int, int) { glutExit(); });
    glutMainLoop();
    EXPECT_EQ(glutGet(WREN_LOOP_STOPPED), 1);
}

} // namespace
} // namespace wren_test
