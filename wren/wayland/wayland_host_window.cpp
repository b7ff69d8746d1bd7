/*
 * Ties one layer window to its Wayland toplevel, EGL surface and GL context. Opening builds them
 * in turn, and each frame then ends in swapBuffers, which is paced by the compositor's frame
 * callback. Size changes come back from the toplevel through windowResized and reach the layer at
 * once, or later if the host is busy making a window. Closing drops the surface and toplevel but
 * keeps the context until destruction; a null toplevel_ marks the closed state.
 */
#include "wayland_host_window.h"
#include "opaque_frame.h"
#include "wayland_host.h"
#include "../title_text.h"

#include <algorithm>

namespace wren::wayland {

namespace {

// Titles longer than this are cut: a Wayland message holds at most 4096 bytes.
constexpr std::size_t kTitleMaxBytes = 1024;

// How long presenting a frame waits for the compositor's callback of the previous one. Bounded,
// so that a window the compositor does not show (minimised, covered) still draws, slowly.
constexpr int kFrameCallbackWaitMs = 100;

} // namespace

WaylandHostWindow::WaylandHostWindow(WaylandHost &host, WindowEvents &events)
    : host_(host), events_(events) {}

// Also cleans up after an open that failed halfway, since open returns false without undoing its
// earlier steps.
WaylandHostWindow::~WaylandHostWindow() {
    closeToplevel();
    host_.egl().destroyContext(context_);
    host_.forget(this);
}

bool WaylandHostWindow::open(const WindowRequest &request, std::string &whyNot) {
    const EglDisplay &egl = host_.egl();
    const std::vector<EGLConfig> configs = egl.windowConfigs();
    std::vector<PixelFormatOffer> offers;
    for (EGLConfig config : configs) offers.push_back(egl.offer(config));
    // Offers were pushed in the order of configs, so the chosen index fits both lists.
    const int chosen =
        chooseClosestPixelFormat(request.pixelFormat, offers.data(), int(offers.size()));
    if (chosen < 0) {
        whyNot = "EGL offers no window configuration with an 8-bit stencil buffer";
        return false;
    }
    const EGLConfig config = configs[std::size_t(chosen)];
    context_ = egl.createCoreContext(config);
    if (context_ == EGL_NO_CONTEXT) {
        whyNot = "EGL cannot create an OpenGL 3.2 core-profile context";
        return false;
    }

    position_ = Point{request.frame.x, request.frame.y};
    const int width = clampedInt(request.frame.width, 1);
    const int height = clampedInt(request.frame.height, 1);
    toplevel_ = std::make_unique<WaylandWindow>(
        host_.connection(), host_.decor(), host_.frameQueue(), width, height,
        truncatedUtf8(request.title, kTitleMaxBytes), static_cast<ToplevelEvents &>(*this));
    if (!toplevel_->ok()) {
        whyNot = "the compositor did not configure the new window";
        return false;
    }
    eglSurface_ = egl.createSurface(config, toplevel_->eglWindow());
    if (eglSurface_ == EGL_NO_SURFACE) {
        whyNot = "EGL cannot draw into the window";
        return false;
    }
    // GL limits can be queried only with a current context, so this comes before the largest size
    // is asked for.
    egl.makeCurrent(eglSurface_, context_);

    // Bounded by what the GL can present; the window starts within it, unreported.
    const Size largest = largestDrawableSize();
    const int maxWidth = clampedInt(largest.width, 1), maxHeight = clampedInt(largest.height, 1);
    toplevel_->setMaximumSize(maxWidth, maxHeight);
    opening_ = true;
    // With a maximum of 8192, a window 10000 wide shrinks to 8192 here, and opening_ makes
    // windowResized drop the report.
    toplevel_->resize(std::min(toplevel_->width(), maxWidth),
                      std::min(toplevel_->height(), maxHeight));
    opening_ = false;
    return true;
}

wl_surface *WaylandHostWindow::surface() const {
    return toplevel_ ? toplevel_->surface() : nullptr;
}

Size WaylandHostWindow::viewSize() const {
    if (!toplevel_) return Size{};
    return Size{double(toplevel_->width()), double(toplevel_->height())};
}

Rect WaylandHostWindow::frame() const {
    const Size size = viewSize();
    return Rect{position_.x, position_.y, size.width, size.height};
}

void WaylandHostWindow::setFrame(const Rect &frame) {
    position_ = Point{frame.x, frame.y};
    if (toplevel_) toplevel_->resize(clampedInt(frame.width, 1), clampedInt(frame.height, 1));
}

void WaylandHostWindow::setTitle(const std::string &utf8) {
    if (toplevel_) toplevel_->setTitle(truncatedUtf8(utf8, kTitleMaxBytes));
}

// A Wayland window appears with its first frame: the layer draws it in its next display pass.
void WaylandHostWindow::show() {
    if (!toplevel_) return;
    events_.visibilityChanged(true);
    events_.exposed();
}

void WaylandHostWindow::setFullScreen(bool fullScreen) {
    if (toplevel_) toplevel_->setFullScreen(fullScreen);
}

void WaylandHostWindow::close() {
    closeToplevel();
}

void WaylandHostWindow::closeToplevel() {
    if (!toplevel_) return;
    const EglDisplay &egl = host_.egl();
    // EGL puts off destroying a surface that is still current, so it is released first. The
    // surface then goes before the toplevel, whose destructor destroys the wl_egl_window beneath
    // it.
    if (eglGetCurrentSurface(EGL_DRAW) == eglSurface_) egl.release();
    egl.destroySurface(eglSurface_);
    eglSurface_ = EGL_NO_SURFACE;
    toplevel_.reset();
}

void WaylandHostWindow::setCursorHidden(bool hidden) {
    cursorHidden_ = hidden;
    host_.input().refreshCursor();
}

void WaylandHostWindow::minimize() {
    if (toplevel_) toplevel_->minimise();
}

void WaylandHostWindow::makeContextCurrent() {
    if (toplevel_) host_.egl().makeCurrent(eglSurface_, context_);
}

void WaylandHostWindow::releaseContext() {
    // Another window's context may be the current one, and that is left alone.
    if (eglGetCurrentContext() == context_) host_.egl().release();
}

void WaylandHostWindow::swapBuffers() {
    if (!toplevel_) return;
    // Waiting on the frame queue alone keeps other window events from arriving in mid-frame.
    // Without callbacks each swap waits the full 100 ms, so about ten frames a second at most.
    host_.connection().waitFor([this] { return !toplevel_->framePending(); }, kFrameCallbackWaitMs,
                               host_.frameQueue());
    makeBackBufferOpaque();
    // The callback must be requested before the swap, because the swap's commit is what carries
    // the request. framePresented follows the commit, as it may send a full-screen request held
    // back for this frame.
    toplevel_->framePresenting();
    host_.egl().swap(eglSurface_);
    toplevel_->framePresented();
}

void WaylandHostWindow::windowResized(int width, int height) {
    if (opening_ || !toplevel_) return;
    const Size size{double(width), double(height)};
    if (host_.creatingWindow()) {
        // A later size overwrites an earlier one, so only the last is reported.
        deferredSize_ = size;
        return;
    }
    events_.resized(size);
}

void WaylandHostWindow::lost() {
    if (!toplevel_) return;
    // Closed before the layer is told, so a second call returns early and destroyed is reported
    // once.
    closeToplevel();
    events_.destroyed();
}

void WaylandHostWindow::reportDeferredResize() {
    if (!deferredSize_ || !toplevel_) return;
    const Size size = *deferredSize_;
    // Cleared before the call, so a nested call cannot report the same size twice.
    deferredSize_.reset();
    events_.resized(size);
}

void WaylandHostWindow::windowCloseRequested() {
    events_.closeRequested();
}

} // namespace wren::wayland
