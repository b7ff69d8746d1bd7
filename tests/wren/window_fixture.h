// One layer window per test executable (the layer keeps one window for the whole run), plus
// records of every callback the tests register.
#pragma once

// GoogleTest first: Xlib defines macros (None, Bool) that clash with its names.
#include <gtest/gtest.h>

#include "wren.h"
#include "event_pump.h"

#include <vector>

namespace wren_test {

using umbrix::tools::XDriver;

struct Call {
    enum Kind { Key, KeyUp, Mouse, Motion, Passive, Display, Reshape } kind;
    int a = 0, b = 0, c = 0, d = 0;
    bool operator==(const Call &o) const {
        return kind == o.kind && a == o.a && b == o.b && c == o.c && d == o.d;
    }
};
std::ostream &operator<<(std::ostream &out, const Call &call);

// Every callback appends to this list.
extern std::vector<Call> calls;
void registerRecordingCallbacks();
int countOf(Call::Kind kind);
Call lastOf(Call::Kind kind); // a call of kind Display with a = -1 when there is none

class WrenWindowTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 400, kHeight = 300;

    // glutInit, a kWidth x kHeight window, recording callbacks; once per executable.
    static void SetUpTestSuite();
    // A further window (the layer forgets the one it had), which becomes the one the layer
    // addresses and `window`.
    static void openWindow(int width = kWidth, int height = kHeight);
    void SetUp() override;

    // Pumps events until the list holds `count` calls of this kind.
    bool waitFor(Call::Kind kind, int count = 1);

    static XDriver *driver;
    static Window window;
};

} // namespace wren_test
