// Initialisation, window creation, callback registry, queries, title and exit.
#include "wren.h"
#include "state.h"
#include "title_text.h"
#include "wren_testing.h"

#include <cstdio>
#include <cstring>

using namespace wren;

// A borrow between the two differences works itself out: from 10 s 900000 µs to 12 s 100000 µs
// gives 2000 + (-800000 / 1000) = 1200. The division drops fractions of a millisecond toward zero.
// After 2147483647 ms, a little under 25 days, the int result turns negative.
int wren::elapsedMilliseconds(const timeval &start, const timeval &now) {
    long long ms = static_cast<long long>(now.tv_sec - start.tv_sec) * 1000 +
                   static_cast<long long>(now.tv_usec - start.tv_usec) / 1000;
    // Keep the low 32 bits, as a 32-bit counter would.
    return static_cast<int>(static_cast<std::uint32_t>(static_cast<unsigned long long>(ms)));
}

std::string wren::testing::savedTitle() {
    return layer.gTitle;
}

// Only the pointer that glutCreateWindow tests is cleared. The view stays in layer.gViews and
// layer.windowCount keeps its value, so the next view is constructed with a fresh number.
void wren::testing::forgetWindow() {
    layer.theView = nullptr;
}

void wren::testing::resetSavedTitle() {
    layer.gTitle = kInitialTitle;
}

extern "C" {

// A host that cannot connect does not stop the rest of the set-up; glutCreateWindow asks host()
// again and returns 0 then.
void glutInit(int *, char **) {
    host(); // connects to the window system, or says once why it cannot
    home();
    gettimeofday(&layer.timeStart, nullptr);
    CreateMenu();
    layer.gRunning = 1;
}

void glutInitWindowSize(int width, int height) {
    layer.gWindowInitWidth = width;
    layer.gWindowInitHeight = height;
}

void glutInitWindowPosition(int x, int y) {
    layer.gWindowInitPositionX = x;
    layer.gWindowInitPositionY = y;
}

void glutInitDisplayMode(unsigned int) {}

void glutInitContextVersion(int, int) {}

// The checks run before anything is allocated, and the layer's state changes only once the host
// has made the window, so a failed call can be repeated.
int glutCreateWindow(const char *title) {
    Host *h = host();
    if (!h) return 0;
    // One window per program: a second context would share none of the program's shaders and
    // models, and only the newest window would be drawn.
    if (layer.theView) {
        std::fprintf(stderr,
                     "wren: no window: a program has one window, and it was made already\n");
        return 0;
    }
    if (!title) title = "";
    WindowRequest request;
    request.frame = Rect{double(layer.gWindowInitPositionX), double(layer.gWindowInitPositionY),
                         double(layer.gWindowInitWidth), double(layer.gWindowInitHeight)};
    request.title = utf8FromUtf8OrLatin1(title, std::strlen(title), kMaxTitleBytes);
    request.pixelFormat = kPixelFormat;

    // The view comes first because createWindow takes it as the receiver of the window's events.
    // Until attach hands it the window, this function must delete it on failure.
    auto *view = new NanoView(layer.windowCount);
    std::string whyNot;
    std::unique_ptr<HostWindow> window = h->createWindow(request, *view, whyNot);
    if (!window) {
        std::fprintf(stderr, "wren: no window: %s\n", whyNot.c_str());
        delete view;
        return 0;
    }
    view->attach(std::move(window));
    ++layer.windowCount;
    layer.gViews.push_back(view);
    layer.theView = view;
    HostWindow *created = view->window();
    // The hidden state lives in the layer and may predate the window, so it is applied before the
    // window appears.
    if (layer.hidden) created->setCursorHidden(true);
    created->show();
    // One is added so that the first view, number 0, is not confused with the 0 that means
    // failure.
    return view->id + 1;
}

// Callbacks are stored in the layer, not in the window, so they can be registered before either
// glutInit or glutCreateWindow.
void glutDisplayFunc(void (*func)(void)) {
    layer.gDisplay = func;
}
void glutReshapeFunc(void (*func)(int, int)) {
    layer.gReshape = func;
}
void glutKeyboardFunc(void (*func)(unsigned char, int, int)) {
    layer.gKey = func;
}
void glutKeyboardUpFunc(void (*func)(unsigned char, int, int)) {
    layer.gKeyUp = func;
}
void glutMouseFunc(void (*func)(int, int, int, int)) {
    layer.gMouseFunc = func;
}
void glutMotionFunc(void (*func)(int, int)) {
    layer.gMouseDragged = func;
}
void glutPassiveMotionFunc(void (*func)(int, int)) {
    layer.gMouseMoved = func;
}

// The sizes and pointer position are the values last recorded in the layer; the window system is
// not asked.
int glutGet(int query) {
    switch (query) {
    case GLUT_WINDOW_WIDTH:
        return clampedInt(layer.lastWidth);
    case GLUT_WINDOW_HEIGHT:
        return clampedInt(layer.lastHeight);
    case GLUT_ELAPSED_TIME: {
        timeval now{};
        gettimeofday(&now, nullptr);
        return elapsedMilliseconds(layer.timeStart, now);
    }
    case WREN_LOOP_STOPPED:
        return layer.gRunning == 0 ? 1 : 0;
    case WREN_MOUSE_X:
        return clampedInt(layer.gMousePosition.x);
    case WREN_MOUSE_Y:
        return clampedInt(layer.gMousePosition.y);
    default:
        return 0;
    }
}

void glutSetWindowTitle(const char *title) {
    if (!title) title = "";
    const std::size_t length = std::strlen(title);
    // Keep as much as fits, without cutting a character in half.
    layer.gTitle = validUtf8(title, length, kTitleCapacity - 1);
    if (HostWindow *window = currentWindow()) {
        window->setTitle(validUtf8(title, length, kMaxTitleBytes));
    }
}

void glutExit(void) {
    terminate();
}

} // extern "C"
