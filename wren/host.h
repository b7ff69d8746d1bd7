// The host contract: what a window system must give the layer, and what the layer gives back.
//
// The layer's logic (wren/*.cpp) is written against this header only; each host (wren/x11/ for
// X11 with GLX, others beside it) implements the classes below and calls the layer's handlers
// (WindowEvents, the loop functions) when something happens. Everything crosses as plain values
// in the layer's own terms: pixels, top-left origins, the layer's Key enum, UTF-8 titles.
//
// Adding a host:
//   1. Implement Host and HostWindow in wren/<host>/, and a factory
//        std::unique_ptr<Host> create<Name>Host(std::string &whyNot);
//      that connects to the window system, or answers null with the reason in whyNot (one line,
//      no "wren:" prefix, no newline): it is printed by the layer.
//      Its windows report focus loss (WindowEvents::focusLost) and fill KeyEvent::usLayoutKey
//      from the key's place (a scan code, an XKB key name, a DOM code).
//   2. Declare the factory below, compile the host's sources when its CMake option is on, define
//      WREN_HAVE_<NAME>, and list it in host_choice.cpp, which picks the host at run time.
//   3. Build programDirectory() and changeDirectory() for the host's platform (wren/linux/
//      serves X11 and Wayland).
//
// Threading: everything, hosts included, runs on the one thread that calls the layer.
#pragma once

#include "geometry.h"

#include <memory>
#include <string>

namespace wren {

// --- Values that cross the boundary ---------------------------------------------------------

// The framebuffer the layer asks for. The host turns it into its own configuration; it must
// honour the stencil size, double buffering and the OpenGL 3.2 core profile (a host whose GL is
// another API level says which in its own notes, e.g. WebGL 2), and comes as close as it can to
// the rest (chooseClosestPixelFormat ranks what the host offers, so every host chooses alike).
struct PixelFormatRequest {
    int colorBits = 24; // red, green and blue together
    int alphaBits = 8;
    int depthBits = 32;  // 24 when 32 is not offered
    int stencilBits = 8; // the shadow volumes need all 8
    int samples = 4;     // the most below this when 4 is not offered; 0: no multisampling
    bool doubleBuffer = true;
    bool core32 = true; // an OpenGL 3.2 core-profile context
};

// One framebuffer configuration a host can make, described for chooseClosestPixelFormat.
struct PixelFormatOffer {
    int red = 0, green = 0, blue = 0, alpha = 0, depth = 0, stencil = 0, samples = 0;
    bool preferred = false; // the host's tie-breaker (X11: a plain 24-bit visual)
};

// The keys a host names to the layer, by the symbol on the key in the active layout (letters,
// digits, punctuation unshifted) or by its function. Modifier keys are never reported alone.
// clang-format off
enum class Key : unsigned char {
    Unknown, // a key the layer does not name; it still delivers its character, if any
    // Keys without a character.
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12, F13, F14, F15, F16, F17, F18, F19, F20,
    Insert, // also Help
    Home, PageUp, ForwardDelete, End, PageDown, Left, Right, Down, Up,
    Clear, // also the keypad's middle key without Num Lock
    // Keys with a character.
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Equal, Minus, LeftBracket, RightBracket, Apostrophe, Semicolon, Backslash, Comma, Slash,
    Period, Grave, Return, Tab, Space, Backspace, Escape,
    Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
    KeypadDecimal, KeypadMultiply, KeypadAdd, KeypadDivide, KeypadSubtract, KeypadEqual,
    KeypadEnter,
};
// clang-format on

// Modifier keys held, as bits.
enum Modifier : unsigned {
    kModifierShift = 1,
    kModifierControl = 2,
    kModifierAlt = 4,
};

// A key press or release (auto-repeat: one press per repeat, one release at the end).
struct KeyEvent {
    Key key = Key::Unknown;
    // The character the key types with Shift and the layout's level keys applied but NOT
    // Control (Control-a gives 'a'; the layer makes the control code), as a Unicode code point;
    // 0 when the key types none. The layer reduces it to the delivered 8-bit code.
    char32_t character = 0;
    unsigned modifiers = 0; // Modifier bits held with this key
    Point position;         // the pointer, in view coordinates
    bool pressed = true;
    // The key the US layout has at this key's place, whatever layout is active (the key right of
    // Tab gives Key::Q under a Russian layout too): letters, digits and the main block's
    // punctuation; Key::Unknown for other keys and where the host cannot tell. The menu's key
    // equivalents use it when the active layout types no Latin letter on the key.
    Key usLayoutKey = Key::Unknown;
};

enum class MouseButton { Left, Middle, Right, Other };

// A mouse button press or release. The scroll wheel is not reported.
struct MouseButtonEvent {
    MouseButton button = MouseButton::Left;
    bool pressed = true;
    Point position; // view coordinates: origin at the top-left of the drawing area, y downward
};

struct MotionEvent {
    Point position;          // view coordinates
    bool leftHeld = false;   // the left button is held
    bool buttonHeld = false; // any button is held
};

// A window the layer asks for.
struct WindowRequest {
    Rect frame;        // the drawing area: its top-left corner on the screen and its size
    std::string title; // valid UTF-8
    PixelFormatRequest pixelFormat;
};

// --- The layer's side, called by hosts --------------------------------------------------------

// What the layer does when something happens to one of its windows. The host calls these on
// the layer's thread: from inside Host::runLoop, from inside a HostWindow call (show() reports
// the window shown), or from the callbacks a browser calls between frames; never while
// Host::createWindow runs. Callbacks of the program run inside them.
class WindowEvents {
public:
    // Part of the view must be drawn again; the layer draws it in its next display pass.
    virtual void exposed() = 0;
    // The window was put on or taken off the screen: only shown views are drawn.
    virtual void visibilityChanged(bool shown) = 0;
    // The drawing area's size now (the host may call it with an unchanged size; the layer acts
    // only on changes): the layer sets the viewport, prints, calls the reshape callback.
    virtual void resized(Size size) = 0;
    // The user or the window manager asks to close the window: the layer ends the loop and
    // calls HostWindow::close.
    virtual void closeRequested() = 0;
    // The window was destroyed from outside. The layer ends the loop and uses the window no
    // more; its HostWindow calls must from now on do nothing.
    virtual void destroyed() = 0;
    virtual void key(const KeyEvent &event) = 0;
    virtual void mouseButton(const MouseButtonEvent &event) = 0;
    virtual void mouseMoved(const MotionEvent &event) = 0;
    // The window lost the keyboard focus (another window took it, the window manager grabbed the
    // keyboard, the page lost it): releases of the keys and buttons held now will not reach this
    // window, so the layer reports every key and button it holds as released. A host may call it
    // when nothing is held.
    virtual void focusLost() = 0;

protected:
    ~WindowEvents() = default;
};

// The event loop's state and work between events.
bool loopRunning(); // false once the loop was told to stop; a host's loop then returns
// Fires the repeating timer if due, then draws every shown view marked as needing display.
// Answers how long the host may wait for the next event before calling it again, in
// milliseconds: 0 at once (a view asked to be drawn again while it was drawn), -1 no limit.
int doDueWork();

// The closest offer for the request, as an index into offers; -1 when none has at least the
// stencil size. Rank: exact stencil, then depth (requested, 24, other), samples (requested, the
// most below, more), exact colour and alpha, the host's preference.
int chooseClosestPixelFormat(const PixelFormatRequest &request, const PixelFormatOffer *offers,
                             int count);

// The largest drawing area the current GL context can render and present (its viewport and
// renderbuffer limits). Hosts bound window sizes by it and by their server's limits.
Size largestDrawableSize();

// --- The host's side, called by the layer ------------------------------------------------------

// Optional abilities. A window answers them with itself (or a helper) when its host has them and
// with null when not; the layer then leaves the call without effect (glutWarpPointer in a
// browser or on Wayland; the menu's "Hide" where windows cannot be minimised, whose key then
// goes on to the program).
class PointerWarping {
public:
    // Moves the pointer to a point of the view (view coordinates), as real pointer motion.
    virtual void warpPointer(Point inView) = 0;

protected:
    ~PointerWarping() = default;
};

class Minimizing {
public:
    virtual void minimize() = 0; // iconifies the window
protected:
    ~Minimizing() = default;
};

// One window with its drawing area (the view) and its GL context. Destroying it removes the
// window; the layer keeps its windows for the whole run.
class HostWindow {
public:
    virtual ~HostWindow() = default;

    // Size of the drawing area, in pixels.
    virtual Size viewSize() const = 0;
    // The drawing area's rectangle on the screen (top-left origin). A host that cannot learn
    // its position (Wayland, a browser) answers the last position asked for, with the size.
    virtual Rect frame() const = 0;
    // Moves and resizes the drawing area, within the bounds createWindow set. A host that
    // cannot place windows keeps the position and applies the size.
    virtual void setFrame(const Rect &frame) = 0;
    // Valid UTF-8 (at most kMaxTitleBytes); the host cuts it further, at a character boundary
    // (title_text.h), to what its window system accepts.
    virtual void setTitle(const std::string &utf8) = 0;
    // Puts the window on the screen, raised, with the keyboard focus; returns once it is shown
    // (or after a short bounded wait), so that input sent right after reaches it.
    virtual void show() = 0;
    // true: the window covers its screen, without decoration; false: back to the decorated
    // form (the layer then sets the frame it saved). Resizes reach WindowEvents::resized.
    virtual void setFullScreen(bool fullScreen) = 0;
    // Takes the window off the screen for good (after a close request).
    virtual void close() = 0;
    // Pointer shape over this window: none while hidden.
    virtual void setCursorHidden(bool hidden) = 0;

    // The GL context: current on this window's drawing area at its current size; released;
    // the back buffer presented.
    virtual void makeContextCurrent() = 0;
    virtual void releaseContext() = 0;
    virtual void swapBuffers() = 0;

    virtual PointerWarping *pointerWarping() = 0;
    virtual Minimizing *minimizing() = 0;
};

class Host {
public:
    virtual ~Host() = default;

    // A window with a context for request.pixelFormat, the context current, not yet shown.
    // Its size is brought into range: each side at least 1 and at most what the window system
    // and the GL can present (largestDrawableSize); the window manager is told that bound, and
    // a larger resize from outside is brought back to it before the view draws. Null with the
    // reason in whyNot (no suitable configuration, no 3.2 core context, ...).
    virtual std::unique_ptr<HostWindow> createWindow(const WindowRequest &request,
                                                     WindowEvents &events, std::string &whyNot) = 0;

    // Runs the event loop. The host delivers its events one at a time through WindowEvents and
    // stops as soon as loopRunning() answers false. Whenever no event is waiting it calls
    // doDueWork() and waits for the next event at most as long as that answers (less when the
    // host has timers of its own, such as key repeat on Wayland, which it serves in the wait).
    //  - untilStopped true (glutMainLoop): until loopRunning() is false. A host whose loop
    //    cannot block (a browser) calls doDueWork once per display frame instead (its input
    //    arrives through its own callbacks between frames), stops calling it once loopRunning()
    //    is false, and may never return (the browser unwinds the stack); the program's code
    //    after glutMainLoop then does not run.
    //  - untilStopped false (glutCheckEvents): returns after the first event delivered, or when
    //    the loop is stopped. A host that cannot wait calls doDueWork once and returns.
    // Returns at once when no event can ever arrive (the connection is gone).
    virtual void runLoop(bool untilStopped) = 0;

    // The modifier keys held now (a host without such a query answers from its last event).
    virtual unsigned heldModifiers() = 0;
};

// The host chosen for this run (host_choice.cpp), connected on first use; null when none could
// be reached (the reasons were printed once).
Host *host();

// The directory holding the running program, as an absolute path; false when unknown.
// Provided once per platform, apart from any host (it needs no window system).
bool programDirectory(std::string &path);
// Makes path (a directory as programDirectory answers it) the working directory; false when that
// fails. Provided beside programDirectory (paths cross as UTF-8; Windows converts them).
bool changeDirectory(const std::string &path);

// --- Hosts compiled in --------------------------------------------------------------------------

// Declared for every build; host_choice.cpp calls those whose WREN_HAVE_<NAME> is defined.
std::unique_ptr<Host> createX11Host(std::string &whyNot);
std::unique_ptr<Host> createWaylandHost(std::string &whyNot);
std::unique_ptr<Host> createWebHost(std::string &whyNot);   // wren/web: the page's canvas
std::unique_ptr<Host> createWin32Host(std::string &whyNot); // wren/win32: Win32 with WGL

} // namespace wren
