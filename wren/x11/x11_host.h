// The X11 (Xlib + GLX) host: the connection, its event loop and the dispatch of X events to
// the windows' layer handlers.
#pragma once

#include "../host.h"
#include "x11_connection.h"
#include "x11_keys.h"
#include "x11_window.h"

#include <unordered_map>

namespace wren::x11 {

class X11Host final : public Host, private WindowRegistry {
public:
    // Connects to $DISPLAY; ok() tells whether that worked.
    explicit X11Host(std::string &whyNot) {
        if (connection_.open(whyNot)) keyPlaces_.load(connection_.display);
    }
    bool ok() const { return connection_.display != nullptr; }

    std::unique_ptr<HostWindow> createWindow(const WindowRequest &request, WindowEvents &events,
                                             std::string &whyNot) override;
    void runLoop(bool untilStopped) override;
    unsigned heldModifiers() override;

private:
    void forget(X11Window *window) override;
    void connectionLost();
    void dispatch(XEvent &event);
    void dispatchButton(X11Window &window, const XButtonEvent &event);
    void dispatchMotion(X11Window &window, const XMotionEvent &event);
    X11Window *windowFor(Window xWindow);

    Connection connection_;
    KeyPlaces keyPlaces_;
    bool saidLost_ = false;
    std::unordered_map<Window, X11Window *> windows_;
};

} // namespace wren::x11
