// The view: context ownership, redraw, resize and close.
#include "wren.h"
#include "state.h"

#include <cstdio>

namespace wren {

NanoView::NanoView(HostWindow &surface) : surface_(surface) {
    m_context = host().createContext(kPixelFormatAttributes, surface_);
    makeContextCurrent();
}

void NanoView::makeContextCurrent() {
    if (m_context) m_context->makeCurrentContext();
}

void NanoView::drawRect() {
    if (!m_context) return;
    m_context->makeCurrentContext();
    // Re-attaching picks up a changed size of the drawing surface.
    m_context->clearDrawable();
    m_context->setView(surface_);
    if (gDisplay) gDisplay();
    m_context->flushBuffer();
    m_context->clearCurrentContext();
}

void NanoView::windowWillClose() {
    WrenApplication::sharedApplication().terminate();
}

void NanoView::windowDidResize() {
    if (m_context) {
        m_context->setView(surface_);
        m_context->makeCurrentContext();
    }
    const Size size = surface_.viewSize();
    glViewport(0, 0, int(size.width), int(size.height));
    lastWidth = float(size.width);
    lastHeight = float(size.height);
    std::printf("Resize to %f %f\n", lastWidth, lastHeight);
    if (gReshape) gReshape(int(size.width), int(size.height));
}

} // namespace wren
