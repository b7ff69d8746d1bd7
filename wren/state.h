// The layer's module state: one window, one view, one set of callbacks.
#pragma once

#include "classes.h"

#include <sys/time.h>

namespace wren {

using DisplayFunc = void (*)();
using ReshapeFunc = void (*)(int, int);
using KeyFunc = void (*)(unsigned char, int, int);
using MouseFunc = void (*)(int, int, int, int);
using MotionFunc = void (*)(int, int);

constexpr int kTitleCapacity = 255;

extern int gWindowInitWidth, gWindowInitHeight;
extern int gWindowInitPositionX, gWindowInitPositionY;
extern char gTitle[kTitleCapacity];
extern char gRunning;

extern DisplayFunc gDisplay;
extern ReshapeFunc gReshape;
extern KeyFunc gKey, gKeyUp;
extern MouseFunc gMouseFunc;
extern MotionFunc gMouseDragged;
extern MotionFunc gMouseMoved;

extern char gKeymap[256];
extern char gButtonPressed[10];
extern Point gMousePosition; // window coordinates

extern timeval timeStart;
extern float lastWidth, lastHeight;

extern WrenApplication *application;
extern HostWindow *window; // the newest window
extern NanoView *theView;  // and its view
extern int windowCount;

extern std::unique_ptr<HostTimer> gTimer;
extern TimerController *myTimerController;

extern char hidden;
extern char gFullScreen;
extern Rect gSavedWindowPosition;

// The pixel format every context is created with (attribute codes, 0-terminated).
extern const std::uint32_t kPixelFormatAttributes[];

// Milliseconds from start to now: whole-second and microsecond differences taken separately.
int elapsedMilliseconds(const timeval &start, const timeval &now);

} // namespace wren
