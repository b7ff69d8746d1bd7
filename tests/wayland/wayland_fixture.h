// One layer window per test executable, through the Wayland host under the test's own headless
// weston, and a way to reach the host's insides. Callbacks are recorded as in the X11 host's
// window tests (tests/wren/window_fixture.h).
#pragma once

// The X11 tests' fixture brings GoogleTest first, before Xlib's macros.
#include "window_fixture.h"

#include "wayland/wayland_host.h"
#include "wayland/wayland_host_window.h"

#include <functional>

namespace wayland_test {

using wren_test::Call;
using wren_test::calls;
using wren_test::countOf;
using wren_test::registerRecordingCallbacks;

// The host this run uses as the Wayland host, or null when the layer chose another.
wren::wayland::WaylandHost *waylandHost();

class WaylandWindowTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 400, kHeight = 300;

    // glutInit, a kWidth x kHeight window titled "shadow volumes", recording callbacks; once
    // per executable. Tests fail at once when the Wayland host was not chosen.
    static void SetUpTestSuite();
    void SetUp() override;

    static wren::wayland::WaylandHostWindow &window();
    static wl_surface *surface() { return window().surface(); }

    // Runs the event loop (glutCheckEvents) for about `ms` milliseconds.
    static void pumpFor(int ms);
    // Runs it until `done` answers true, for at most two seconds.
    static bool pumpUntil(const std::function<bool()> &done);
};

} // namespace wayland_test
