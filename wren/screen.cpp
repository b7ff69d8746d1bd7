// Full screen, pointer visibility and pointer warping.
#include "wren.h"
#include "state.h"

using namespace wren;

extern "C" {

void glutFullScreen(void) {
    if (gFullScreen || !window) return;
    gFullScreen = 1;
    gSavedWindowPosition = window->frame();
    host().setMenuBarVisible(false);
    window->setStyleMask(kBorderlessWindowMask);
    window->setFrame(host().mainScreenFrame());
    window->makeKeyAndOrderFront();
    window->makeFirstResponder(theView);
}

void glutExitFullScreen(void) {
    if (!gFullScreen || !window) return;
    gFullScreen = 0;
    host().setMenuBarVisible(true);
    window->setStyleMask(kStandardWindowMask);
    window->setFrame(gSavedWindowPosition);
    window->makeKeyAndOrderFront();
    window->makeFirstResponder(theView);
    // The title given to glutCreateWindow is not kept; the last glutSetWindowTitle one is.
    window->setTitle(gTitle, TitleEncoding::Utf8);
}

void glutToggleFullScreen(void) {
    if (gFullScreen) {
        glutExitFullScreen();
    } else {
        glutFullScreen();
    }
}

// The layer hides at most once, so repeated calls never pile up in the host's hide count.
void glutHideCursor(void) {
    if (hidden) return;
    host().hideCursor();
    hidden = 1;
}

void glutShowCursor(void) {
    if (!hidden) return;
    host().unhideCursor();
    hidden = 0;
}

void glutWarpPointer(int x, int y) {
    if (!window || !theView) return;
    // Bottom-left corner of the window, in screen coordinates (origin bottom-left, y upward).
    const Point corner = window->convertRectToScreen(Rect{});
    const double top = host().mainScreenFrame().height - corner.y;
    const double h = theView->frameSize().height;
    host().warpCursor(Point{x + corner.x, y - h + top});
    host().associateMouseAndCursor();
}

} // extern "C"
