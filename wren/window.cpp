// Initialisation, window creation, callback registry, event loop, redisplay, timer, queries,
// title and exit.
#include "wren.h"
#include "state.h"

#include <cstring>

using namespace wren;

namespace {

bool loopShouldContinue() {
    return gRunning != 0;
}

} // namespace

int wren::elapsedMilliseconds(const timeval &start, const timeval &now) {
    long long ms = static_cast<long long>(now.tv_sec - start.tv_sec) * 1000 +
                   static_cast<long long>(now.tv_usec - start.tv_usec) / 1000;
    // Keep the low 32 bits, as a 32-bit counter would.
    return static_cast<int>(static_cast<std::uint32_t>(static_cast<unsigned long long>(ms)));
}

extern "C" {

void glutInit(int *, char **) {
    application = &WrenApplication::sharedApplication();
    application->setActivationPolicyRegular();
    home();
    gettimeofday(&timeStart, nullptr);
    CreateMenu();
    gRunning = 1;
    if (!myTimerController) myTimerController = new TimerController;
}

void glutInitWindowSize(int width, int height) {
    gWindowInitWidth = width;
    gWindowInitHeight = height;
}

void glutInitWindowPosition(int x, int y) {
    gWindowInitPositionX = x;
    gWindowInitPositionY = y;
}

void glutInitDisplayMode(unsigned int) {}

void glutInitContextVersion(int, int) {}

int glutCreateWindow(const char *title) {
    if (!application) application = &WrenApplication::sharedApplication();
    application->setActivationPolicyRegular();

    // Screen coordinates count from the bottom-left corner of the main screen, y upward.
    const Rect screen = host().mainScreenFrame();
    const Rect content{double(gWindowInitPositionX),
                       screen.height - gWindowInitPositionY - gWindowInitHeight,
                       double(gWindowInitWidth), double(gWindowInitHeight)};

    std::unique_ptr<HostWindow> created =
        host().createWindow(content, kStandardWindowMask, kPixelFormatAttributes);
    if (!created) return 0;
    // The layer keeps every window for the rest of the run; the newest one is addressed.
    HostWindow *newWindow = created.release();
    newWindow->setTitle(title, TitleEncoding::Legacy8Bit);

    NanoView *view = new NanoView(*newWindow);
    view->id = windowCount++;
    window = newWindow;
    theView = view;

    window->setAcceptsMouseMovedEvents(true);
    application->activateIgnoringOtherApps();
    window->setDelegate(view);
    window->setContentView(view);
    window->makeKeyAndOrderFront();
    window->makeFirstResponder(view);

    // The requested size, unless the window system had to bring it into range.
    const Size size = view->frameSize();
    lastWidth = float(size.width);
    lastHeight = float(size.height);
    return 0;
}

void glutDisplayFunc(void (*func)(void)) {
    gDisplay = func;
}
void glutReshapeFunc(void (*func)(int, int)) {
    gReshape = func;
}
void glutKeyboardFunc(void (*func)(unsigned char, int, int)) {
    gKey = func;
}
void glutKeyboardUpFunc(void (*func)(unsigned char, int, int)) {
    gKeyUp = func;
}
void glutMouseFunc(void (*func)(int, int, int, int)) {
    gMouseFunc = func;
}
void glutMotionFunc(void (*func)(int, int)) {
    gMouseDragged = func;
}
void glutPassiveMotionFunc(void (*func)(int, int)) {
    gMouseMoved = func;
}

void glutMainLoop(void) {
    if (!application) application = &WrenApplication::sharedApplication();
    application->finishLaunching();
    if (gReshape) {
        const Size size = theView ? theView->frameSize() : Size{};
        gReshape(int(size.width), int(size.height));
    }
    while (gRunning) {
        if (!host().nextEventAndDispatch(loopShouldContinue)) break;
    }
}

void glutCheckEvents(void) {
    host().nextEventAndDispatch(loopShouldContinue);
}

void glutPostRedisplay(void) {
    if (theView) theView->setNeedsDisplay();
}

void glutSwapBuffers(void) {}

void glutRepeatingTimer(int millis) {
    if (gTimer) {
        gTimer->invalidate();
        gTimer.reset();
    }
    if (millis < 1) return;
    if (!myTimerController) myTimerController = new TimerController;
    gTimer = host().scheduleRepeatingTimer(millis / 1000.0, *myTimerController);
}

int glutGet(int query) {
    switch (query) {
    case GLUT_WINDOW_WIDTH:
        return int(lastWidth);
    case GLUT_WINDOW_HEIGHT:
        return int(lastHeight);
    case GLUT_ELAPSED_TIME: {
        timeval now{};
        gettimeofday(&now, nullptr);
        return elapsedMilliseconds(timeStart, now);
    }
    case WREN_LOOP_STOPPED:
        return gRunning == 0 ? 1 : 0;
    case WREN_MOUSE_X:
        return int(gMousePosition.x);
    case WREN_MOUSE_Y:
        return int(gMousePosition.y);
    default:
        return 0;
    }
}

void glutSetWindowTitle(const char *title) {
    if (!title) title = "";
    // Keep as much as fits, without cutting a UTF-8 sequence in half.
    std::size_t length = std::strlen(title);
    if (length > kTitleCapacity - 1) {
        length = kTitleCapacity - 1;
        while (length > 0 && (static_cast<unsigned char>(title[length]) & 0xC0) == 0x80) --length;
    }
    std::memcpy(gTitle, title, length);
    gTitle[length] = '\0';
    if (window) window->setTitle(title, TitleEncoding::Utf8);
}

void glutExit(void) {
    gRunning = 0;
}

} // extern "C"
