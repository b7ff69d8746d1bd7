// Initialisation, window creation, callback registry, queries, title and exit.
#include "wren.h"
#include "state.h"
#include "title_text.h"
#include "wren_testing.h"

#include <cstdio>
#include <cstring>

using namespace wren;

int wren::elapsedMilliseconds(const timeval &start, const timeval &now) {
    long long ms = static_cast<long long>(now.tv_sec - start.tv_sec) * 1000 +
                   static_cast<long long>(now.tv_usec - start.tv_usec) / 1000;
    // Keep the low 32 bits, as a 32-bit counter would.
    return static_cast<int>(static_cast<std::uint32_t>(static_cast<unsigned long long>(ms)));
}

std::string wren::testing::savedTitle() {
    return gTitle;
}

void wren::testing::resetSavedTitle() {
    std::strcpy(gTitle, kInitialTitle);
}

extern "C" {

void glutInit(int *, char **) {
    host(); // connects to the window system, or says once why it cannot
    home();
    gettimeofday(&timeStart, nullptr);
    CreateMenu();
    gRunning = 1;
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
    Host *h = host();
    if (!h) return 0;
    if (!title) title = "";
    WindowRequest request;
    request.frame = Rect{double(gWindowInitPositionX), double(gWindowInitPositionY),
                         double(gWindowInitWidth), double(gWindowInitHeight)};
    // The title given here is read in the 8-bit character set (Latin-1).
    request.title = utf8FromLatin1(title, std::strlen(title), kMaxTitleBytes);
    request.pixelFormat = kPixelFormat;

    auto *view = new NanoView(windowCount);
    std::string whyNot;
    std::unique_ptr<HostWindow> window = h->createWindow(request, *view, whyNot);
    if (!window) {
        std::fprintf(stderr, "wren: no window: %s\n", whyNot.c_str());
        delete view;
        return 0;
    }
    view->attach(std::move(window));
    ++windowCount;
    gViews.push_back(view);
    theView = view;
    HostWindow *created = view->window();
    if (hidden) created->setCursorHidden(true);
    created->show();

    // The requested size, unless it had to be brought into range. The context is current, and
    // its viewport covers the view.
    const Size size = view->frameSize();
    lastWidth = float(size.width);
    lastHeight = float(size.height);
    glViewport(0, 0, clampedInt(size.width), clampedInt(size.height));
    return view->id + 1;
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

int glutGet(int query) {
    switch (query) {
    case GLUT_WINDOW_WIDTH:
        return clampedInt(lastWidth);
    case GLUT_WINDOW_HEIGHT:
        return clampedInt(lastHeight);
    case GLUT_ELAPSED_TIME: {
        timeval now{};
        gettimeofday(&now, nullptr);
        return elapsedMilliseconds(timeStart, now);
    }
    case WREN_LOOP_STOPPED:
        return gRunning == 0 ? 1 : 0;
    case WREN_MOUSE_X:
        return clampedInt(gMousePosition.x);
    case WREN_MOUSE_Y:
        return clampedInt(gMousePosition.y);
    default:
        return 0;
    }
}

void glutSetWindowTitle(const char *title) {
    if (!title) title = "";
    const std::size_t length = std::strlen(title);
    // Keep as much as fits, without cutting a character in half.
    const std::string kept = validUtf8(title, length, kTitleCapacity - 1);
    std::memcpy(gTitle, kept.c_str(), kept.size() + 1);
    if (HostWindow *window = currentWindow()) {
        window->setTitle(validUtf8(title, length, kMaxTitleBytes));
    }
}

void glutExit(void) {
    terminate();
}

} // extern "C"
