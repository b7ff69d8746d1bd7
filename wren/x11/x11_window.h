// A top-level X window with its GLX context: the drawing area of one view.
#pragma once

#include "../host.h"
#include "x11_connection.h"

#include <GL/glx.h>

namespace wren::x11 {

class X11Window;

// Whoever dispatches events to windows learns here when one goes away.
class WindowRegistry {
public:
    virtual void forget(X11Window *window) = 0;

protected:
    ~WindowRegistry() = default;
};

class X11Window final : public HostWindow, private PointerWarping, private Minimizing {
public:
    // Takes the context (destroyed with the window). The size is brought into [1, limit], the
    // limit itself into what X can address.
    X11Window(Connection &connection, WindowRegistry &registry, WindowEvents &events,
              const WindowRequest &request, GLXFBConfig config, GLXContext context, Size limit);
    ~X11Window() override;

    Size viewSize() const override { return Size{double(width_), double(height_)}; }
    Rect frame() const override;
    void setFrame(const Rect &frame) override;
    void setTitle(const std::string &utf8) override;
    void show() override;
    void setFullScreen(bool fullScreen) override;
    void close() override;
    void setCursorHidden(bool hidden) override;
    void makeContextCurrent() override;
    void releaseContext() override;
    void swapBuffers() override;
    PointerWarping *pointerWarping() override { return this; }
    Minimizing *minimizing() override { return this; }

    bool ok() const { return window_ != 0; }
    Window xWindow() const { return window_; }
    WindowEvents &events() const { return events_; }

    // Event bookkeeping, called by the host's dispatch.
    void setMapped(bool mapped) { mapped_ = mapped; }
    // A size the server reports. One beyond the limit is brought back to it at once, before
    // anything is drawn at that size. Returns the size the view has now.
    Size configured(int width, int height);
    // The window was destroyed by someone else: nothing is sent for it any more.
    void lost();

private:
    void warpPointer(Point inView) override;
    void minimize() override;
    void waitUntilMapped();
    void focus();
    int boundedWidth(double width) const;
    int boundedHeight(double height) const;

    Connection &connection_;
    WindowRegistry &registry_;
    WindowEvents &events_;
    GLXContext context_;
    Window window_ = 0;
    Colormap colormap_ = 0;
    int maxWidth_ = 1, maxHeight_ = 1;
    int width_ = 1, height_ = 1;
    bool mapped_ = false;
};

} // namespace wren::x11
