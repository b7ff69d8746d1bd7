// The view: redraw, resize, visibility, close and destruction of its window.
#include "wren.h"
#include "state.h"

#include <cstdio>

namespace wren {

void NanoView::attach(std::unique_ptr<HostWindow> window) {
    window_ = std::move(window);
    adoptSize(window_->viewSize());
}

void NanoView::adoptSize(Size size) {
    size_ = size;
    glViewport(0, 0, clampedInt(size.width), clampedInt(size.height));
    layer.lastWidth = float(size.width);
    layer.lastHeight = float(size.height);
}

void NanoView::makeContextCurrent() {
    if (HostWindow *w = window()) w->makeContextCurrent();
}

void NanoView::drawRect() {
    HostWindow *w = window();
    if (!w) return;
    needsDisplay_ = false;
    w->makeContextCurrent();
    if (layer.gDisplay) layer.gDisplay();
    // The callback may have made another window (and its context) current, or the window may
    // have been destroyed meanwhile; the frame presented is this view's.
    if (HostWindow *still = window()) {
        still->swapBuffers();
        still->releaseContext();
    }
}

void NanoView::visibilityChanged(bool shown) {
    shown_ = shown;
    if (shown) setNeedsDisplay();
}

void NanoView::resized(Size size) {
    if (size.width == size_.width && size.height == size_.height) return;
    // The window system draws a resized view again, whatever it exposed.
    setNeedsDisplay();
    makeContextCurrent();
    adoptSize(size);
    std::printf("Resize to %f %f\n", layer.lastWidth, layer.lastHeight);
    if (layer.gReshape) layer.gReshape(clampedInt(size.width), clampedInt(size.height));
}

void NanoView::closeRequested() {
    terminate();
    closed_ = true;
    if (HostWindow *w = window()) w->close();
}

void NanoView::destroyed() {
    terminate();
    destroyed_ = true;
}

} // namespace wren
