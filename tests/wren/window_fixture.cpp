/*
 * Gives the tests one X driver, a layer window and a log of the callbacks the layer makes.
 * SetUpTestSuite starts the layer and opens the window, SetUp empties the log before a test, and
 * waitFor pumps events until enough calls are logged. The tests then read the log through countOf
 * and lastOf.
 */
#include "window_fixture.h"
#include "wren_testing.h"

#include <ostream>

namespace wren_test {

std::vector<Call> calls;

std::ostream &operator<<(std::ostream &out, const Call &call) {
    // In the order of Call::Kind, whose value is the index.
    static const char *const names[] = {"key",     "keyUp",   "mouse",  "motion",
                                        "passive", "display", "reshape"};
    return out << names[call.kind] << "(" << call.a << ", " << call.b << ", " << call.c << ", "
               << call.d << ")";
}

// Also puts the recorders back after a test has installed callbacks of its own, as the window can
// outlive the test.
void registerRecordingCallbacks() {
    glutDisplayFunc([] { calls.push_back({Call::Display}); });
    glutReshapeFunc([](int w, int h) { calls.push_back({Call::Reshape, w, h}); });
    glutKeyboardFunc([](unsigned char k, int x, int y) { calls.push_back({Call::Key, k, x, y}); });
    glutKeyboardUpFunc([](unsigned char k, int x, int y) {
        calls.push_back({Call::KeyUp, k, x, y});
    });
    glutMouseFunc([](int button, int state, int x, int y) {
        calls.push_back({Call::Mouse, button, state, x, y});
    });
    glutMotionFunc([](int x, int y) { calls.push_back({Call::Motion, x, y}); });
    glutPassiveMotionFunc([](int x, int y) { calls.push_back({Call::Passive, x, y}); });
}

int countOf(Call::Kind kind) {
    int n = 0;
    for (const Call &call : calls) n += call.kind == kind;
    return n;
}

Call lastOf(Call::Kind kind) {
    for (auto it = calls.rbegin(); it != calls.rend(); ++it) {
        if (it->kind == kind) return *it;
    }
    // No recorded display call equals this, as those have a = 0.
    return Call{Call::Display, -1};
}

XDriver *WrenWindowTest::driver = nullptr;
Window WrenWindowTest::window = 0;

void WrenWindowTest::SetUpTestSuite() {
    // GoogleTest calls this once per suite, and suites built on this fixture share the statics.
    if (driver) return;
    int argc = 1;
    char name[] = "wren_test";
    char *argv[] = {name, nullptr};
    glutInit(&argc, argv);
    driver = new XDriver;
    openWindow();
}

void WrenWindowTest::openWindow(int width, int height) {
    wren::testing::forgetWindow(); // a program has one window; each test here gets a fresh one
    glutInitWindowSize(width, height);
    glutCreateWindow("shadow volumes");
    registerRecordingCallbacks();
    window = newestLayerWindow(*driver);
}

void WrenWindowTest::SetUp() {
    ASSERT_TRUE(driver->ok());
    ASSERT_NE(window, 0u) << "the layer's window is not on the display";
    calls.clear();
}

bool WrenWindowTest::waitFor(Call::Kind kind, int count) {
    // Counts from the last clear: with one call already logged, a count of 2 waits for one more.
    return pumpUntil(*driver, window, [&] { return countOf(kind) >= count; });
}

} // namespace wren_test
