// Drives the layer from the outside the way a user and a window manager would: real input
// through XTest and window requests, on a display connection of the test's own.
#pragma once

#include <X11/Xlib.h>

#include <functional>
#include <string>

namespace wren_test {

class XDriver {
public:
    XDriver();
    ~XDriver();
    XDriver(const XDriver &) = delete;
    XDriver &operator=(const XDriver &) = delete;

    bool ok() const { return display_ != nullptr; }
    Display *display() const { return display_; }

    // The layer's newest top-level window (WM_CLASS "wren"), or 0.
    Window wrenWindow();

    void key(unsigned long keysym, bool down);
    void tap(unsigned long keysym); // press and release
    void button(unsigned int number, bool down);
    void moveInView(Window window, int x, int y); // view coordinates: top-left origin
    void moveOnScreen(int x, int y);

    // Messages a window manager would send.
    void requestClose(Window window);
    void resize(Window window, int width, int height);
    // A client message the layer ignores: wakes up its event wait.
    void nudge(Window window);

    struct Geometry {
        int x = 0, y = 0, width = 0, height = 0; // x, y: top-left on the screen
    };
    Geometry geometry(Window window);
    void pointer(int &x, int &y);
    std::string textProperty(Window window, const char *property);

    void sync() { XSync(display_, False); }

private:
    void sendClientMessage(Window window, const char *type, long data0, long data1);

    Display *display_ = nullptr;
};

// Runs glutCheckEvents until done() holds, nudging the layer before every call so that no call
// can block for good. False when done() still fails after many events.
bool pumpUntil(XDriver &driver, Window window, const std::function<bool()> &done);

// Lets the layer's event loop run for about `millis` milliseconds of wall time, its timers and
// display passes included; a helper thread wakes it up at the end.
void runEventsFor(Window window, int millis);

} // namespace wren_test
