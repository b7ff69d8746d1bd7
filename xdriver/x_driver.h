// Drives X windows from outside the way a user and a window manager would: finds a window by its
// title or class, gives real input through the server with XTest, reads a window's pixels and
// properties, and sends the requests a window manager sends. Used by the screenshot tool behind
// ./run and by the end-to-end and window-layer tests, on a display connection of its own. A
// program that uses Xlib from several threads calls XInitThreads itself, before any display opens.
#pragma once

#include "rgb_image.h"

#include <X11/Xlib.h>

#include <string>

namespace umbrix::tools {

class XDriver {
public:
    // Connects to $DISPLAY; ok() tells whether that worked and XTest is available.
    XDriver();
    ~XDriver();
    XDriver(const XDriver &) = delete;
    XDriver &operator=(const XDriver &) = delete;

    bool ok() const { return display_ && hasXTest_; }
    const std::string &error() const { return error_; } // why ok() is false
    Display *display() const { return display_; }
    void sync() { XSync(display_, False); }

    // ---- Finding windows and reading them ----
    // A viewable top-level window with this title, or 0 once timeoutMs has passed.
    Window waitForWindow(const char *title, int timeoutMs);
    // The newest top-level window whose WM_CLASS name is resName, or 0.
    Window newestWindowOfClass(const char *resName);
    // True while the window still exists.
    bool exists(Window window);
    struct Geometry {
        int x = 0, y = 0, width = 0, height = 0; // x, y: top-left corner on the screen
    };
    Geometry geometry(Window window); // all zero when the window is gone
    // An 8-bit text property ("WM_NAME", "_NET_WM_NAME", ...); "" when it is not set.
    std::string textProperty(Window window, const char *property);
    // The pointer's position on the screen.
    void pointer(int &x, int &y);

    // ---- Input through the server ----
    void key(unsigned long keysym, bool down);
    void tap(unsigned long keysym); // press and release
    // Gives the window keyboard focus, then taps the key `count` times.
    void pressKey(Window window, KeySym key, int count = 1);
    void button(unsigned int number, bool down); // 1 left, 2 middle, 3 right
    void moveOnScreen(int x, int y);
    void moveInView(Window window, int x, int y); // from the window's top-left corner
    // Moves there, then presses and releases the button, with short pauses between.
    void click(Window window, int x, int y, unsigned int button = 1);

    // ---- What a window manager sends ----
    void requestClose(Window window); // WM_DELETE_WINDOW, as a close button does
    void resize(Window window, int width, int height);
    // A client message of a type no window knows: it only wakes up a wait for events.
    void nudge(Window window);

    // ---- Pixels ----
    // The window's current pixels (empty when the window is gone).
    RgbImage capture(Window window);
    // Captures until two captures delayMs apart are identical, at most timeoutMs in all; returns
    // the last capture.
    RgbImage captureSettled(Window window, int delayMs = 150, int timeoutMs = 5000);
    // Captures until the window shows anything but black and has settled (the first frame).
    RgbImage captureFirstFrame(Window window, int timeoutMs = 10000);
    // Captures until the picture differs from `before` and has settled; returns it (equal to
    // `before` if nothing changed within timeoutMs).
    RgbImage captureChanged(Window window, const RgbImage &before, int timeoutMs = 5000);

private:
    void sendClientMessage(Window window, const char *type, long data0, long data1);

    Display *display_ = nullptr;
    bool hasXTest_ = false;
    std::string error_;
};

// Number of pixels whose colours differ between two images of the same size, inside the
// rectangle [x0, x1) x [y0, y1); -1 when the sizes differ.
long countDifferentPixels(const RgbImage &a, const RgbImage &b, int x0, int y0, int x1, int y1);

void sleepMs(int ms);

} // namespace umbrix::tools
