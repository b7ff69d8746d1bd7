#include "state.h"

namespace wren {

int gWindowInitWidth = 400, gWindowInitHeight = 400;
int gWindowInitPositionX = 30, gWindowInitPositionY = 60;
// Written once for both: an array cannot be initialised from another one.
#define WREN_INITIAL_TITLE "Wren window"
const char kInitialTitle[] = WREN_INITIAL_TITLE;
char gTitle[kTitleCapacity] = WREN_INITIAL_TITLE;
#undef WREN_INITIAL_TITLE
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

std::vector<NanoView *> gViews;
NanoView *theView = nullptr;
int windowCount = 0;

std::optional<RepeatingTimer> gTimer;

char hidden = 0;
char gFullScreen = 0;
Rect gSavedWindowPosition;

const PixelFormatRequest kPixelFormat{};

HostWindow *currentWindow() {
    return theView ? theView->window() : nullptr;
}

void terminate() {
    gRunning = 0;
}

} // namespace wren
