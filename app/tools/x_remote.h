// Drives a program's X window from outside, as a user would: finds the window by title, clicks
// and types with XTest (real input through the server), reads the window's pixels and asks it to
// close the way a window manager does.
#pragma once

#include <X11/Xlib.h>

#include <cstdint>
#include <string>
#include <vector>

namespace umbrix::tools {

// Pixels of a window, top row first, three bytes (red, green, blue) per pixel.
struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    bool empty() const { return pixels.empty(); }
    const std::uint8_t *at(int x, int y) const { return &pixels[(size_t(y) * width + x) * 3]; }
};

class XRemote {
public:
    // Connects to $DISPLAY; ok() tells whether that worked and XTest is available.
    XRemote();
    ~XRemote();
    XRemote(const XRemote &) = delete;
    XRemote &operator=(const XRemote &) = delete;

    bool ok() const { return display_ && hasXTest_; }
    const std::string &error() const { return error_; }

    // A viewable top-level window with this title, or 0 once timeoutMs has passed.
    Window waitForWindow(const char *title, int timeoutMs);
    // True while the window still exists.
    bool exists(Window window);

    // Press and release of a mouse button (1 left, 2 middle, 3 right) at a point of the window,
    // counted from its top-left corner.
    void click(Window window, int x, int y, unsigned int button = 1);
    // Gives the window keyboard focus, then presses and releases the key `count` times.
    void pressKey(Window window, KeySym key, int count = 1);
    // Sends WM_DELETE_WINDOW, as a window manager's close button does.
    void requestClose(Window window);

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
    void movePointer(Window window, int x, int y);

    Display *display_ = nullptr;
    bool hasXTest_ = false;
    std::string error_;
};

// Number of pixels whose colours differ between two images of the same size, inside the
// rectangle [x0, x1) x [y0, y1); -1 when the sizes differ.
long countDifferentPixels(const RgbImage &a, const RgbImage &b, int x0, int y0, int x1, int y1);

void sleepMs(int ms);

} // namespace umbrix::tools
