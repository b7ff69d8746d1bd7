/*
 * Opens one window per process and runs its event loop in bounded slices, so tests can wait for
 * what the compositor sends. Each test's setup checks the host, then empties the shared call
 * record. Both pump functions send a sync request before every glutCheckEvents, so their deadlines
 * are checked even when no other event arrives.
 */
#include "wayland_fixture.h"

#include <chrono>

namespace wayland_test {

wren::wayland::WaylandHost *waylandHost() {
    return dynamic_cast<wren::wayland::WaylandHost *>(wren::host());
}

void WaylandWindowTest::SetUpTestSuite() {
    static bool done = false;
    if (done) return;
    done = true;
    char name[] = "wayland_tests";
    char *argv[] = {name, nullptr};
    int argc = 1;
    glutInit(&argc, argv);
    glutInitWindowSize(kWidth, kHeight);
    glutCreateWindow("shadow volumes");
    registerRecordingCallbacks();
    pumpUntil([] { return countOf(Call::Display) > 0; }); // the first frame maps the window
}

void WaylandWindowTest::SetUp() {
    ASSERT_NE(waylandHost(), nullptr) << "the layer did not choose the Wayland host";
    ASSERT_FALSE(waylandHost()->windows().empty());
    // Handles events left over from suite setup or the previous test, so their calls are cleared
    // below.
    pumpFor(20);
    calls.clear();
}

wren::wayland::WaylandHostWindow &WaylandWindowTest::window() {
    return *waylandHost()->windows().front();
}

namespace {

// A round trip to the compositor: its answer is an event, so glutCheckEvents returns soon.
void nudge() {
    // Static because libwayland keeps the listener's pointer until the answer arrives, after this
    // function has returned.
    static const wl_callback_listener kListener = {
        [](void *, wl_callback *callback, std::uint32_t) { wl_callback_destroy(callback); }};
    wl_callback *callback = wl_display_sync(waylandHost()->connection().display);
    wl_callback_add_listener(callback, &kListener, nullptr);
}

} // namespace

void WaylandWindowTest::pumpFor(int ms) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < end && !glutGet(WREN_LOOP_STOPPED)) {
        nudge();
        glutCheckEvents();
    }
}

bool WaylandWindowTest::pumpUntil(const std::function<bool()> &done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    // Tested before the deadline and the stopped flag, so a condition that already holds returns
    // true without pumping.
    while (!done()) {
        if (std::chrono::steady_clock::now() >= end || glutGet(WREN_LOOP_STOPPED)) return false;
        nudge();
        glutCheckEvents();
    }
    return true;
}

} // namespace wayland_test
