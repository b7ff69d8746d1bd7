// The browser host of the layer: one window, the page's canvas, with a WebGL 2 context. The
// canvas's input events are queued by their callbacks and handed to the layer by the event
// loop, which waits for the browser's frames inside the program's call stack (Asyncify): so the
// program's callbacks, and an exit() in one of them, run on main's stack as on the desktop.
#pragma once

#include "../host.h"

#include <emscripten/html5.h>

#include <deque>
#include <variant>

namespace wren::web {

// The canvas lost the keyboard focus.
struct FocusLost {};

// What the host hands the layer's window: input, focus loss, and the canvas's new size.
using InputEvent = std::variant<KeyEvent, MouseButtonEvent, MotionEvent, FocusLost, Size>;

// An input event waiting for the loop, with the modifier keys held when it happened: they are
// the held modifiers while it is delivered.
struct QueuedEvent {
    InputEvent event;
    unsigned modifiers = 0;
};

class WebHost;

class WebWindow : public HostWindow {
public:
    WebWindow(WebHost &host, EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context, WindowEvents &events,
              Point position);
    ~WebWindow() override;

    Size viewSize() const override;
    Rect frame() const override;
    void setFrame(const Rect &frame) override;
    void setTitle(const std::string &utf8) override;
    void show() override;
    void setFullScreen(bool fullScreen) override;
    void close() override;
    void setCursorHidden(bool hidden) override;

    void makeContextCurrent() override;
    void releaseContext() override;
    // The browser presents the drawing buffer when the frame callback returns; this counts the
    // frame for the page (window.umbrixFrames).
    void swapBuffers() override;

    // A browser cannot move the pointer, and a canvas cannot be minimised.
    PointerWarping *pointerWarping() override { return nullptr; }
    Minimizing *minimizing() override { return nullptr; }

    // Delivery from the host's loop.
    void deliver(const InputEvent &event);

private:
    WebHost &host_;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context_;
    WindowEvents &events_;
    Point position_; // the last position asked for
    bool closed_ = false;
};

class WebHost : public Host {
public:
    std::unique_ptr<HostWindow> createWindow(const WindowRequest &request, WindowEvents &events,
                                             std::string &whyNot) override;
    void runLoop(bool untilStopped) override;
    unsigned heldModifiers() override { return modifiers_; }

    // Called by the canvas's event callbacks.
    void queue(const QueuedEvent &event) { queue_.push_back(event); }
    Point pointer() const { return pointer_; }
    void setPointer(Point position) { pointer_ = position; }
    unsigned short &buttonsPressedInCanvas() { return buttonsPressedInCanvas_; }
    void forget(WebWindow *window);

private:
    bool deliverOne();
    void frameWork();
    void listenToCanvas();

    WebWindow *window_ = nullptr;
    std::deque<QueuedEvent> queue_;
    unsigned modifiers_ = 0;
    Point pointer_;
    Size lastSize_;
    unsigned short buttonsPressedInCanvas_ = 0; // DOM button bits of presses that began there
    bool listening_ = false;
    bool loopEnded_ = false;
};

} // namespace wren::web
