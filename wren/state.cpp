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

// 3.2 core profile, 24-bit colour, 8-bit alpha, double buffer, accelerated, no software fallback,
// 32-bit depth, multisample, 8-bit stencil, one sample buffer of 4 samples.
const std::uint32_t kPixelFormatAttributes[] = {99, 0x3200, 8,  24, 11, 8, 5,  73, 72, 12,
                                                32, 59,     13, 8,  55, 1, 56, 4,  0};

} // namespace wren
