#include "state.h"

namespace wren {

int gWindowInitWidth = 400, gWindowInitHeight = 400;
int gWindowInitPositionX = 30, gWindowInitPositionY = 60;
char gTitle[kTitleCapacity] = "Wren window";
char gRunning = 1;

DisplayFunc gDisplay = nullptr;
ReshapeFunc gReshape = nullptr;
KeyFunc gKey = nullptr, gKeyUp = nullptr;
MouseFunc gMouseFunc = nullptr;
MotionFunc gMouseDragged = nullptr;
MotionFunc gMouseMoved = nullptr;

char gKeymap[256] = {};
char gButtonPressed[10] = {};
Point gMousePosition;

timeval timeStart = {};
float lastWidth = 0, lastHeight = 0;

WrenApplication *application = nullptr;
HostWindow *window = nullptr;
NanoView *theView = nullptr;
int windowCount = 0;

std::unique_ptr<HostTimer> gTimer;
TimerController *myTimerController = nullptr;

char hidden = 0;
char gFullScreen = 0;
Rect gSavedWindowPosition;

// Attribute codes, each followed by its value where it takes one.
// clang-format off
const std::uint32_t kPixelFormatAttributes[] = {
    99, 0x3200, // OpenGL profile: 3.2 core
    8, 24,      // colour size
    11, 8,      // alpha size
    5,          // double buffer
    73,         // accelerated
    72,         // no recovery to a software renderer
    12, 32,     // depth size
    59,         // multisample
    13, 8,      // stencil size
    55, 1,      // sample buffers
    56, 4,      // samples
    0,
};
// clang-format on

} // namespace wren
