// The X11 (Xlib + GLX) host of the layer: the connection, the event queue with its timers and
// display pass, and the dispatch of X events to the views.
#pragma once

#include "../host.h"
#include "x11_connection.h"
#include "x11_window.h"

#include <chrono>
#include <set>
#include <unordered_map>
#include <vector>

namespace wren::x11 {

class X11Timer;

class X11Host : public Host, private WindowRegistry {
public:
    void setRegularActivationPolicy() override { connect(); }
    void finishLaunching() override {}
    void activateIgnoringOtherApps() override {}
    bool canPerform(MenuAction action) const override;
    void hideApplication() override;
    // X11 has no notion of other applications to hide or show: these do nothing.
    void hideOtherApplications() override {}
    void unhideAllApplications() override {}

    bool nextEventAndDispatch(bool (*keepWaiting)()) override;

    std::unique_ptr<HostWindow> createWindow(const Rect &content, unsigned styleMask,
                                             const std::uint32_t *pixelFormat) override;
    std::unique_ptr<HostContext> createContext(const std::uint32_t *pixelFormat,
                                               HostWindow &view) override;

    unsigned long currentModifierFlags() override;

    std::unique_ptr<HostTimer> scheduleRepeatingTimer(double seconds,
                                                      TimerController &target) override;

    Rect mainScreenFrame() override;
    void setMainMenu(const Menu *) override {} // no menu bar: only its key equivalents act
    void setMenuBarVisible(bool) override {}

    void hideCursor() override;
    void unhideCursor() override;
    void warpCursor(Point global) override;
    void associateMouseAndCursor() override {}

    bool resourcesDirectory(char *path, std::size_t size) override;

    // Timer bookkeeping for X11Timer.
    void addTimer(X11Timer *timer) { timers_.insert(timer); }
    void removeTimer(X11Timer *timer) { timers_.erase(timer); }

private:
    using Clock = std::chrono::steady_clock;

    bool connect();
    void forget(X11Window *window) override;
    void dispatch(XEvent &event);
    void dispatchKey(X11Window &window, XKeyEvent &event);
    void dispatchButton(X11Window &window, XButtonEvent &event);
    void dispatchMotion(X11Window &window, XMotionEvent &event);
    void fireDueTimers();
    void displayPass();
    bool anyNeedsDisplay() const;
    int millisecondsToNextTick() const; // -1: no timer
    X11Window *windowFor(Window xWindow);

    Connection connection_;
    bool tried_ = false;
    std::unordered_map<Window, X11Window *> windows_;
    std::vector<X11Window *> windowOrder_;
    std::set<X11Timer *> timers_;
    std::set<unsigned int> keysTakenByMenu_; // X key codes whose press a menu item took
};

} // namespace wren::x11
