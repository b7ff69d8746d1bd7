// The layer's module state: everything it keeps between calls, in one record. Nothing here depends
// on a host. The fields keep the names the layer's documentation uses for them (gRunning,
// lastWidth, theView, hidden, ...); every field is reset only where noted.
#pragma once

#include "menu.h"
#include "view.h"

#include <sys/time.h>

#include <bitset>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace wren {

using DisplayFunc = void (*)();
using ReshapeFunc = void (*)(int, int);
using KeyFunc = void (*)(unsigned char, int, int);
using MouseFunc = void (*)(int, int, int, int);
using MotionFunc = void (*)(int, int);

constexpr int kTitleCapacity = 255;             // bytes of the kept title, its end included
constexpr char kInitialTitle[] = "Wren window"; // gTitle's value at start-up

// The repeating redraw timer: marks the newest view on every tick.
struct RepeatingTimer {
    std::chrono::steady_clock::duration interval;
    std::chrono::steady_clock::time_point next;
};

struct ModuleState {
    // ---- The next window ----
    // Content size and position (top-left corner, from the screen's top-left).
    int gWindowInitWidth = 400, gWindowInitHeight = 400;
    int gWindowInitPositionX = 30, gWindowInitPositionY = 60;
    // The last glutSetWindowTitle title (valid UTF-8, under kTitleCapacity bytes), applied again
    // when full screen ends.
    std::string gTitle = kInitialTitle;

    // ---- Callbacks (null: none registered) ----
    DisplayFunc gDisplay = nullptr;
    ReshapeFunc gReshape = nullptr;
    KeyFunc gKey = nullptr, gKeyUp = nullptr;
    MouseFunc gMouseFunc = nullptr;
    MotionFunc gMouseDragged = nullptr; // left button held
    MotionFunc gMouseMoved = nullptr;   // no button held

    // ---- Input tables ----
    char gKeymap[256] = {};       // 1 while the key last reported with that code is held
    char gButtonPressed[10] = {}; // 0 left, 1 middle (other), 2 right
    Point gMousePosition;         // last passive-motion position, window coordinates

    // ---- Windows and views ----
    float lastWidth = 0, lastHeight = 0; // last known size of the drawing area
    std::vector<NanoView *> gViews;      // every view made, oldest first; never destroyed
    NanoView *theView = nullptr;         // the newest view, the one the layer addresses
    int windowCount = 0;                 // views made so far
    char hidden = 0;                     // the layer hid the pointer
    char gFullScreen = 0;                // the newest window is in its full-screen form
    Rect gSavedWindowPosition;           // its frame when full screen was entered

    // ---- The loop and time ----
    char gRunning = 1;           // the loop runs while non-zero; glutInit sets it again
    bool hostLoopActive = false; // inside glutMainLoop or glutCheckEvents
    // A nested glutMainLoop or glutCheckEvents was refused and said so (each is said once).
    bool saidNestedMainLoop = false, saidNestedCheckEvents = false;
    timeval timeStart = {};               // glutInit's time of day: origin of the elapsed time
    std::optional<RepeatingTimer> gTimer; // none until glutRepeatingTimer

    // ---- The application menu ----
    std::unique_ptr<Menu> gMainMenu;  // built by CreateMenu
    std::bitset<256> keysTakenByMenu; // letter keys (by Key value) whose press the menu took
};

// The one instance: the layer drives one program's windows.
extern ModuleState layer;

// What every context is asked for: OpenGL 3.2 core, 24-bit colour and 8-bit alpha, double
// buffered, 32-bit depth, 8-bit stencil, 4 samples.
inline const PixelFormatRequest kPixelFormat{};

// The newest view's host window, or null (none made, or destroyed from outside).
HostWindow *currentWindow();

// Ends the loop after the event being handled (glutExit, Quit, closing the window).
void terminate();

// Milliseconds from start to now: whole-second and microsecond differences taken separately.
int elapsedMilliseconds(const timeval &start, const timeval &now);

} // namespace wren
