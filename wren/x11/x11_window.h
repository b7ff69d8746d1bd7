// A top-level X window that is also the drawing surface of its view.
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

class X11Window : public HostWindow {
public:
    X11Window(Connection &connection, WindowRegistry &registry, const Rect &content,
              GLXFBConfig config);
    ~X11Window() override;

    void setTitle(const char *title, TitleEncoding encoding) override;
    void setAcceptsMouseMovedEvents(bool accepts) override;
    void setDelegate(NanoView *delegate) override { delegate_ = delegate; }
    void setContentView(NanoView *view) override { view_ = view; }
    void makeKeyAndOrderFront() override;
    void makeFirstResponder(NanoView *) override {} // the window itself takes the focus
    void setNeedsDisplay() override { needsDisplay_ = true; }
    Size viewSize() const override { return Size{double(width_), double(height_)}; }
    Point convertPointFromWindow(Point inWindow) const override;
    Rect frame() const override;
    void setFrame(const Rect &frame) override;
    void setStyleMask(unsigned mask) override;
    Point convertRectToScreen(const Rect &inWindow) const override;

    bool ok() const { return window_ != 0; }
    Window xWindow() const { return window_; }
    GLXFBConfig config() const { return config_; }
    NanoView *delegate() const { return delegate_; }
    NanoView *view() const { return view_; }

    // Event bookkeeping, called by the host's dispatch.
    bool needsDisplay() const { return needsDisplay_ && mapped_; }
    void displayed() { needsDisplay_ = false; }
    void setMapped(bool mapped) { mapped_ = mapped; }
    // Records a new size; true when it differs from the last one.
    bool resizedTo(int width, int height);
    void applyCursor();
    void close();

private:
    void waitUntilMapped();
    void focus();

    Connection &connection_;
    WindowRegistry &registry_;
    GLXFBConfig config_;
    Window window_ = 0;
    Colormap colormap_ = 0;
    long eventMask_ = 0;
    int width_ = 0, height_ = 0;
    bool mapped_ = false;
    bool needsDisplay_ = false;
    NanoView *delegate_ = nullptr;
    NanoView *view_ = nullptr;
};

} // namespace wren::x11
