// The layer's three host-facing objects. The host calls their handlers; they hold no host code.
#pragma once

#include "host.h"

#include <memory>

namespace wren {

// The drawing area of the window: owns the GL context and turns host events into callbacks.
class NanoView {
public:
    // Creates the context for the window's surface (whose frame is the view's) and leaves it
    // current.
    explicit NanoView(HostWindow &surface);

    void drawRect();
    void windowWillClose();
    void windowDidResize();
    void keyDown(const KeyEvent &event);
    void keyUp(const KeyEvent &event);
    void mouseDown(const MouseEvent &event);
    void mouseUp(const MouseEvent &event);
    void rightMouseDown(const MouseEvent &event);
    void rightMouseUp(const MouseEvent &event);
    void otherMouseDown(const MouseEvent &event);
    void otherMouseUp(const MouseEvent &event);
    void mouseDragged(const MouseEvent &event);
    void mouseMoved(const MouseEvent &event);

    // The view takes keyboard focus and counts y downward from its top-left corner.
    bool acceptsFirstResponder() const { return true; }
    bool becomeFirstResponder() const { return true; }
    bool resignFirstResponder() const { return true; }
    bool isFlipped() const { return true; }

    void setNeedsDisplay() { surface_.setNeedsDisplay(); }
    Size frameSize() const { return surface_.viewSize(); }
    HostWindow &surface() { return surface_; }
    void makeContextCurrent();

    std::unique_ptr<HostContext> m_context;
    int id = 0;

private:
    using KeyboardFunc = void (*)(unsigned char, int, int);
    void doKeyboardEvent(const KeyEvent &event, KeyboardFunc func, char keyMapValue);
    void doMouseButton(const MouseEvent &event, int button, int state);

    HostWindow &surface_;
};

// Target of the repeating redraw timer.
class TimerController {
public:
    void timerFireMethod();
};

// The application object: terminate ends the event loop, never the process.
class WrenApplication {
public:
    static WrenApplication &sharedApplication();

    void setActivationPolicyRegular();
    void finishLaunching();
    void activateIgnoringOtherApps();
    void setMainMenu(const Menu *menu);
    void terminate();
    void sendAction(MenuAction action);
    // A key press with these modifiers that matches a menu item's key equivalent performs the
    // item and is taken by the menu (true); otherwise it goes on to the view (false).
    bool performKeyEquivalent(char key, unsigned long modifierFlags);
};

} // namespace wren
