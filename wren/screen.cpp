// Full screen, pointer visibility and pointer warping.
#include "wren.h"
#include "state.h"

using namespace wren;

namespace {

// The layer hides at most once, so repeated calls never pile up in a host's hide count.
void setCursorHidden(bool hide) {
    if (layer.hidden == (hide ? 1 : 0)) return;
    layer.hidden = hide ? 1 : 0;
    for (NanoView *view : layer.gViews) {
        if (HostWindow *window = view->window()) window->setCursorHidden(hide);
    }
}

} // namespace

extern "C" {

void glutFullScreen(void) {
    HostWindow *window = currentWindow();
    if (layer.gFullScreen || !window) return;
    layer.gFullScreen = 1;
    layer.gSavedWindowPosition = window->frame();
    window->setFullScreen(true);
    window->show();
}

void glutExitFullScreen(void) {
    HostWindow *window = currentWindow();
    if (!layer.gFullScreen || !window) return;
    layer.gFullScreen = 0;
    window->setFullScreen(false);
    window->setFrame(layer.gSavedWindowPosition);
    window->show();
    // The title given to glutCreateWindow is not kept; the last glutSetWindowTitle one is.
    window->setTitle(layer.gTitle);
}

void glutToggleFullScreen(void) {
    if (layer.gFullScreen) {
        glutExitFullScreen();
    } else {
        glutFullScreen();
    }
}

void glutHideCursor(void) {
    setCursorHidden(true);
}

void glutShowCursor(void) {
    setCursorHidden(false);
}

// Where the host cannot move the pointer (a browser, Wayland) this has no effect.
void glutWarpPointer(int x, int y) {
    HostWindow *window = currentWindow();
    if (!window) return;
    if (PointerWarping *warping = window->pointerWarping()) {
        warping->warpPointer(Point{double(x), double(y)});
    }
}

} // extern "C"
