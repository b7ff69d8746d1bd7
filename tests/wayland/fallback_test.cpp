// The host chosen at start when the first choice cannot connect: the layer falls back to the
// other host and says so in one line on standard error. The host is chosen once per process, so
// ctest runs this program twice, each time with one test: under a private X server with a
// WAYLAND_DISPLAY naming no compositor, and under a private weston with WREN_HOST=x11 and no X
// server.
#include "wayland/wayland_host.h"
#include "wren.h"

#include "umbrix_test_support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// Opens a window and returns what the layer wrote on standard error meanwhile.
std::string openWindow() {
    umbrix::test::OutputCapture capture;
    char name[] = "fallback_test";
    char *argv[] = {name, nullptr};
    int argc = 1;
    glutInit(&argc, argv);
    glutInitWindowSize(64, 64);
    const int window = glutCreateWindow("fallback");
    capture.stop();
    EXPECT_EQ(window, 1);
    return capture.err();
}

bool onWayland() {
    return dynamic_cast<wren::wayland::WaylandHost *>(wren::host()) != nullptr;
}

TEST(WaylandFallback, NoCompositorAtWaylandDisplayFallsBackToX11) {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "run under scripts/with-xserver";
    setenv("WAYLAND_DISPLAY", "umbrix-no-such-compositor", 1);
    setenv("XDG_RUNTIME_DIR", "/tmp", 1); // a runtime directory without that socket
    unsetenv("WREN_HOST");
    EXPECT_EQ(openWindow(), "wren: cannot connect to the Wayland compositor "
                            "\"umbrix-no-such-compositor\"; trying x11\n");
    EXPECT_FALSE(onWayland());
}

TEST(WaylandFallback, AskedForX11WithoutAnXServerFallsBackToWayland) {
    ASSERT_NE(std::getenv("WAYLAND_DISPLAY"), nullptr) << "run under scripts/with-wayland";
    unsetenv("DISPLAY");
    setenv("WREN_HOST", "x11", 1);
    const std::string err = openWindow();
    EXPECT_EQ(err.find("wren: "), 0u) << err;
    EXPECT_NE(err.find("; trying wayland\n"), std::string::npos) << err;
    EXPECT_EQ(err.find('\n'), err.size() - 1) << "one line: " << err;
    EXPECT_TRUE(onWayland());
}

} // namespace
