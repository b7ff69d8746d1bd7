// Control-Q, the menu's "Quit", ends glutMainLoop; the keys never reach the keyboard callback.
// Under a layout without Latin letters the key at Q's place on the US layout is Control-Q.
#include "keyboard_layout.h"
#include "window_fixture.h"

#include <X11/keysym.h>

#include <algorithm>

namespace wren_test {
namespace {

using WrenQuit = WrenWindowTest;

bool isKey(const Call &call) {
    return call.kind == Call::Key || call.kind == Call::KeyUp;
}

TEST_F(WrenQuit, ControlQEndsTheMainLoopWhateverTheLayout) {
    // Escape ends the loop too: queued after Control-Q, it ends a loop Control-Q did not end.
    glutKeyboardFunc([](unsigned char key, int x, int y) {
        calls.push_back({Call::Key, key, x, y});
        if (key == WREN_KEY_ESCAPE) glutExit();
    });
    const unsigned placeOfQ = keyCodeOnUsLayout(*driver, XK_q);
    const unsigned placeOfX = keyCodeOnUsLayout(*driver, XK_x);
    for (const char *layouts : {"us", "ru"}) {
        const KeyboardLayout layout(*driver, layouts);
        ASSERT_TRUE(layout.ok()) << layouts;
        runEventsFor(window, 100); // mapped, focused and drawn once
        calls.clear();
        // Queued before the loop starts: the loop handles them in order and ends after Control-Q.
        keyByCode(*driver, placeOfX, true);
        keyByCode(*driver, placeOfX, false);
        driver->key(XK_Control_L, true);
        keyByCode(*driver, placeOfQ, true);
        keyByCode(*driver, placeOfQ, false);
        driver->key(XK_Control_L, false);
        driver->tap(XK_Escape);
        glutMainLoop();

        EXPECT_EQ(glutGet(WREN_LOOP_STOPPED), 1) << layouts;
        EXPECT_EQ(calls.front(), (Call{Call::Reshape, kWidth, kHeight})) << layouts;
        // x types a Latin-1 character only on the US layout (ч has none: no callback).
        const std::vector<Call> keys = [] {
            std::vector<Call> found;
            std::copy_if(calls.begin(), calls.end(), std::back_inserter(found), isKey);
            return found;
        }();
        const bool us = layouts == std::string("us");
        EXPECT_EQ(keys.size(), us ? 2u : 0u) << layouts;
        for (const Call &key : keys) EXPECT_EQ(key.a, 'x') << layouts << ": " << key;

        // Escape is still queued: handled here, before the loop may run again.
        ASSERT_TRUE(pumpUntil(*driver, window, [] {
            return countOf(Call::KeyUp) > 0 && lastOf(Call::KeyUp).a == 27;
        }));
        glutInit(nullptr, nullptr);
    }
}

} // namespace
} // namespace wren_test
