// The layer's module state: the windows and views, the callbacks, the input tables, the loop.
// Nothing here depends on a host; every field is reset only where noted.
#pragma once

#include "view.h"

#include <sys/time.h>

#include <chrono>
#include <optional>
#include <vector>

namespace wren {

using DisplayFunc = void (*)();
using ReshapeFunc = void (*)(int, int);
using KeyFunc = void (*)(unsigned char, int, int);
using MouseFunc = void (*)(int, int, int, int);
using MotionFunc = void (*)(int, int);

constexpr int kTitleCapacity = 255;
extern const char kInitialTitle[]; // "Wren window", gTitle's value at start-up

// Next window's content size and position (top-left corner, from the screen's top-left).
extern int gWindowInitWidth, gWindowInitHeight;
extern int gWindowInitPositionX, gWindowInitPositionY;
extern char
    gTitle[kTitleCapacity]; // last glutSetWindowTitle title; applied again after full screen
extern char gRunning;       // the loop runs while non-zero; glutInit sets it again

extern DisplayFunc gDisplay;
extern ReshapeFunc gReshape;
extern KeyFunc gKey, gKeyUp;
extern MouseFunc gMouseFunc;
extern MotionFunc gMouseDragged; // left button held
extern MotionFunc gMouseMoved;   // no button held

extern char gKeymap[256];       // 1 while the key last reported with that code is held
extern char gButtonPressed[10]; // 0 left, 1 middle (other), 2 right
extern Point gMousePosition;    // last passive-motion position, window coordinates

extern timeval timeStart;           // glutInit's time of day: origin of the elapsed time
extern float lastWidth, lastHeight; // last known size of the drawing area

extern std::vector<NanoView *> gViews; // every view made, oldest first; never destroyed
extern NanoView *theView;              // the newest view, the one the layer addresses
extern int windowCount;

// The repeating redraw timer: marks the newest view on every tick.
struct RepeatingTimer {
    std::chrono::steady_clock::duration interval;
    std::chrono::steady_clock::time_point next;
};
extern std::optional<RepeatingTimer> gTimer;

extern char hidden;               // the layer hid the pointer
extern char gFullScreen;          // the newest window is in its full-screen form
extern Rect gSavedWindowPosition; // its frame when full screen was entered

// What every context is asked for: OpenGL 3.2 core, 24-bit colour and 8-bit alpha, double
// buffered, 32-bit depth, 8-bit stencil, 4 samples.
extern const PixelFormatRequest kPixelFormat;

// The newest view's host window, or null (none made, or destroyed from outside).
HostWindow *currentWindow();

// Ends the loop after the event being handled (glutExit, Quit, closing the window).
void terminate();

// Milliseconds from start to now: whole-second and microsecond differences taken separately.
int elapsedMilliseconds(const timeval &start, const timeval &now);

} // namespace wren
