// Running the layer's own event handling from a test, on the test's thread: glutCheckEvents until
// a condition holds, or for a stretch of wall time. Each way wakes the layer's wait from outside,
// so no call can block for good.
#pragma once

#include "x_driver.h"

#include <functional>

namespace wren_test {

// The layer's newest top-level window (its WM_CLASS name is "wren"), or 0.
Window newestLayerWindow(umbrix::tools::XDriver &driver);

// Runs glutCheckEvents until done() holds, nudging the layer before every call. False when done()
// still fails after many events.
bool pumpUntil(umbrix::tools::XDriver &driver, Window window, const std::function<bool()> &done);

// Lets the layer's event loop run for about `millis` milliseconds of wall time, its timers and
// display passes included; a helper thread wakes it up at the end.
void runEventsFor(Window window, int millis);

} // namespace wren_test
