#include "event_pump.h"
#include "wren.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace wren_test {

namespace {
// The wake-up thread of runEventsFor uses Xlib beside the main thread; this runs before main, so
// before the layer or any driver opens a display.
const bool threadsReady = XInitThreads() != 0;
} // namespace

Window newestLayerWindow(umbrix::tools::XDriver &driver) {
    return driver.newestWindowOfClass("wren");
}

bool pumpUntil(umbrix::tools::XDriver &driver, Window window, const std::function<bool()> &done) {
    for (int i = 0; i < 500; ++i) {
        if (done()) return true;
        driver.nudge(window);
        glutCheckEvents();
    }
    return done();
}

void runEventsFor(Window window, int millis) {
    std::atomic<bool> woken{false};
    std::thread waker([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(millis));
        woken = true; // before the nudge, so the loop below cannot wait again after it
        umbrix::tools::XDriver late;
        if (threadsReady && late.ok()) late.nudge(window);
    });
    while (!woken) glutCheckEvents();
    waker.join();
}

} // namespace wren_test
