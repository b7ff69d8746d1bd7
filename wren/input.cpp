// Keyboard and mouse translation into the registered callbacks, and the key and button tables.
#include "wren.h"
#include "state.h"

namespace wren {

namespace {

struct SpecialKey {
    unsigned short hostKeyCode; // virtual key code of the reference keyboard (US layout)
    unsigned char code;         // code delivered to the keyboard callbacks
};

// Keys whose characters have no 8-bit form. Other key codes are delivered reduced to 8 bits.
constexpr SpecialKey kSpecialKeys[] = {
    {122, 1},  {120, 2},  {99, 3},   {118, 4},  {96, 5},   {97, 6},   {98, 7},  {48, 9},
    {36, 13},  {116, 22}, {121, 23}, {115, 24}, {119, 25}, {117, 26}, {53, 27}, {123, 28},
    {126, 29}, {124, 30}, {125, 31}, {49, 32},  {39, 39},  {43, 44},  {47, 46}, {44, 47},
    {41, 59},  {24, 61},  {81, 61},  {33, 91},  {42, 92},  {30, 93},  {50, 96},
};

unsigned char specialKeyCode(unsigned short hostKeyCode) {
    for (const SpecialKey &key : kSpecialKeys) {
        if (key.hostKeyCode == hostKeyCode) return key.code;
    }
    return static_cast<unsigned char>(hostKeyCode & 0xFF);
}

} // namespace

void NanoView::doKeyboardEvent(const KeyEvent &event, KeyboardFunc func, char keyMapValue) {
    makeContextCurrent();
    const Point location = event.locationInWindow;
    unsigned char code;
    if (event.converted) {
        code = event.characters.empty() ? 0 : static_cast<unsigned char>(event.characters[0]);
    } else {
        code = specialKeyCode(event.keyCode);
    }
    if (func) func(code, int(location.x), int(location.y));
    gKeymap[code] = keyMapValue;
}

void NanoView::keyDown(const KeyEvent &event) {
    doKeyboardEvent(event, gKey, 1);
}
void NanoView::keyUp(const KeyEvent &event) {
    doKeyboardEvent(event, gKeyUp, 0);
}

// button: 0 left, 1 other, 2 right; state: 0 press, 1 release.
void NanoView::doMouseButton(const MouseEvent &event, int button, int state) {
    makeContextCurrent();
    gButtonPressed[button] = state == 0 ? 1 : 0;
    const Point p = surface_.convertPointFromWindow(event.locationInWindow);
    if (gMouseFunc) gMouseFunc(button, state, int(p.x), int(p.y));
}

void NanoView::mouseDown(const MouseEvent &event) {
    doMouseButton(event, 0, 0);
}
void NanoView::mouseUp(const MouseEvent &event) {
    doMouseButton(event, 0, 1);
}
void NanoView::rightMouseDown(const MouseEvent &event) {
    doMouseButton(event, 2, 0);
}
void NanoView::rightMouseUp(const MouseEvent &event) {
    doMouseButton(event, 2, 1);
}
void NanoView::otherMouseDown(const MouseEvent &event) {
    doMouseButton(event, 1, 0);
}
void NanoView::otherMouseUp(const MouseEvent &event) {
    doMouseButton(event, 1, 1);
}

void NanoView::mouseDragged(const MouseEvent &event) {
    makeContextCurrent();
    const Point p = surface_.convertPointFromWindow(event.locationInWindow);
    if (gMouseDragged) gMouseDragged(int(p.x), int(p.y));
}

void NanoView::mouseMoved(const MouseEvent &event) {
    makeContextCurrent();
    gMousePosition = event.locationInWindow;
    const Point p = surface_.convertPointFromWindow(event.locationInWindow);
    if (gMouseMoved) gMouseMoved(int(p.x), int(p.y));
}

} // namespace wren

extern "C" {

char glutKeyIsDown(unsigned char c) {
    using namespace wren;
    switch (c) {
    case WREN_KEY_SHIFT:
        return (host().currentModifierFlags() & kShiftKeyMask) ? 1 : 0;
    case WREN_KEY_CONTROL:
        return (host().currentModifierFlags() & kControlKeyMask) ? 1 : 0;
    case WREN_KEY_OPTION:
        return (host().currentModifierFlags() & kOptionKeyMask) ? 1 : 0;
    default:
        return wren::gKeymap[c];
    }
}

// Buttons 10 and above do not exist: they are never down.
char glutMouseIsDown(unsigned char c) {
    return c < sizeof wren::gButtonPressed ? wren::gButtonPressed[c] : 0;
}

} // extern "C"
