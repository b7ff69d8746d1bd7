// One layer window per test executable, through the Wayland host under the test's own headless
// weston, with a record of every callback and a way to reach the host's insides.
#pragma once

#include "wayland/wayland_host.h"
#include "wayland/wayland_host_window.h"
#include "wren.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

namespace wayland_test {

struct Call {
    enum Kind { Key, KeyUp, Mouse, Motion, Passive, Display, Reshape } kind;
    int a = 0, b = 0, c = 0, d = 0;
    bool operator==(const Call &o) const {
        return kind == o.kind && a == o.a && b == o.b && c == o.c && d == o.d;
    }
};
std::ostream &operator<<(std::ostream &out, const Call &call);

extern std::vector<Call> calls; // every recording callback appends here
void registerRecordingCallbacks();
int countOf(Call::Kind kind);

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
