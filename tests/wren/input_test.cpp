// Keyboard and mouse translation with real input through XTest.
#include "keyboard_layout.h"
#include "window_fixture.h"

#include <X11/XKBlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <algorithm>
#include <clocale>

namespace wren_test {
namespace {

// Programs often take the user's locale, and X then writes typed characters in UTF-8. Set before
// any key is looked up, as X reads the locale only once.
const bool utf8Locale = std::setlocale(LC_ALL, "C.UTF-8") != nullptr;

class WrenInput : public WrenWindowTest {
protected:
    // Presses and releases the key; returns the codes of the press and release callbacks, and
    // whether glutKeyIsDown reported the key held in between and free afterwards.
    struct Tap {
        int down = -1, up = -1;
        bool heldBetween = false, freeAfter = false;
    };
    Tap tapKey(unsigned long keysym) {
        Tap tap;
        calls.clear();
        driver->key(keysym, true);
        if (!waitFor(Call::Key)) return tap;
        tap.down = calls.back().a;
        tap.heldBetween = glutKeyIsDown(static_cast<unsigned char>(tap.down)) == 1;
        driver->key(keysym, false);
        if (!waitFor(Call::KeyUp)) return tap;
        tap.up = calls.back().a;
        tap.freeAfter = glutKeyIsDown(static_cast<unsigned char>(tap.down)) == 0;
        return tap;
    }

    // A left click far from the other events: everything injected before it has been handled
    // once its release arrives.
    void fence() {
        const size_t before = calls.size();
        driver->moveInView(window, kWidth - 1, kHeight - 1);
        driver->button(1, true);
        driver->button(1, false);
        ASSERT_TRUE(pumpUntil(*driver, window, [&] {
            return std::count(calls.begin() + long(before), calls.end(),
                              Call{Call::Mouse, 0, 1, kWidth - 1, kHeight - 1}) == 1;
        }));
    }

    std::vector<Call> callsOf(Call::Kind kind) {
        std::vector<Call> found;
        for (const Call &call : calls) {
            if (call.kind == kind) found.push_back(call);
        }
        return found;
    }
};

TEST_F(WrenInput, KeysDeliverTheirCodesOnPressAndRelease) {
    struct Case {
        unsigned long keysym;
        int code;
    };
    const Case cases[] = {
        {XK_Up, 29},     {XK_Down, 31}, {XK_Left, 28},   {XK_Right, 30},      {XK_Escape, 27},
        {XK_Return, 13}, {XK_Tab, 9},   {XK_F1, 1},      {XK_F7, 7},          {XK_F8, 100},
        {XK_F9, 101},    {XK_F10, 109}, {XK_F12, 111},   {XK_Prior, 22},      {XK_Next, 23},
        {XK_Home, 24},   {XK_End, 25},  {XK_Delete, 26}, {XK_BackSpace, 127}, {XK_a, 'a'},
        {XK_space, ' '}, {XK_1, '1'},   {XK_slash, '/'},
    };
    for (const Case &c : cases) {
        const Tap tap = tapKey(c.keysym);
        EXPECT_EQ(tap.down, c.code) << XKeysymToString(c.keysym);
        EXPECT_EQ(tap.up, c.code) << XKeysymToString(c.keysym);
        EXPECT_TRUE(tap.heldBetween) << XKeysymToString(c.keysym);
        EXPECT_TRUE(tap.freeAfter) << XKeysymToString(c.keysym);
    }
}

TEST_F(WrenInput, CharactersArriveInLatin1WhateverTheLocale) {
    if (!utf8Locale) GTEST_SKIP() << "no UTF-8 locale to test with";
    // Put u-umlaut (U-umlaut with Shift) and the euro sign on two unused key codes.
    Display *d = driver->display();
    int minCode = 0, maxCode = 0;
    XDisplayKeycodes(d, &minCode, &maxCode);
    KeyCode spare = 0;
    for (int code = maxCode - 1; code >= minCode && !spare; --code) {
        if (XkbKeycodeToKeysym(d, KeyCode(code), 0, 0) == NoSymbol &&
            XkbKeycodeToKeysym(d, KeyCode(code + 1), 0, 0) == NoSymbol) {
            spare = KeyCode(code);
        }
    }
    ASSERT_NE(spare, 0);
    KeySym symbols[] = {XK_udiaeresis, XK_Udiaeresis, XK_EuroSign, XK_EuroSign};
    XChangeKeyboardMapping(d, spare, 2, symbols, 2);
    driver->sync();

    const Tap umlaut = tapKey(XK_udiaeresis);
    EXPECT_EQ(umlaut.down, 0xFC);
    EXPECT_EQ(umlaut.up, 0xFC);
    driver->key(XK_Shift_L, true);
    const Tap shifted = tapKey(XK_udiaeresis);
    driver->key(XK_Shift_L, false);
    EXPECT_EQ(shifted.down, 0xDC);

    // No Latin-1 form and no key of the reference keyboard: no callback.
    calls.clear();
    driver->tap(XK_EuroSign);
    fence();
    EXPECT_TRUE(callsOf(Call::Key).empty());

    KeySym none[] = {NoSymbol, NoSymbol, NoSymbol, NoSymbol};
    XChangeKeyboardMapping(d, spare, 2, none, 2);
    driver->sync();
}

// Keys of other layouts whose character has no Latin-1 form give no callback, though the same
// places on the US layout are keys with codes of their own (q 12, w 13, o 31, s 1, u 32, e 14).
TEST_F(WrenInput, KeysWithoutALatin1CharacterGiveNoCallback) {
    struct Case {
        const char *layouts;
        int group;
        unsigned long usKeysym; // the key's place, by its US symbol
        bool altGr;             // held with the third-level shift
    };
    const Case cases[] = {
        {"us,ru", 1, XK_q, false}, {"us,ru", 1, XK_w, false}, {"us,ru", 1, XK_o, false},
        {"us,ru", 1, XK_s, false}, {"us,ru", 1, XK_u, false}, {"de", 0, XK_e, true},
    };
    for (const Case &c : cases) {
        const unsigned place = keyCodeOnUsLayout(*driver, c.usKeysym);
        const KeyboardLayout layout(*driver, c.layouts, c.group);
        ASSERT_TRUE(layout.ok()) << "setxkbmap -layout " << c.layouts;
        const unsigned altGr = keyCodeOnUsLayout(*driver, XK_ISO_Level3_Shift);
        calls.clear();
        if (c.altGr) keyByCode(*driver, altGr, true);
        keyByCode(*driver, place, true);
        keyByCode(*driver, place, false);
        if (c.altGr) keyByCode(*driver, altGr, false);
        fence();
        EXPECT_TRUE(callsOf(Call::Key).empty())
            << c.layouts << " key " << XKeysymToString(c.usKeysym) << ": " << callsOf(Call::Key)[0];
        EXPECT_TRUE(callsOf(Call::KeyUp).empty())
            << c.layouts << " " << XKeysymToString(c.usKeysym);
    }
}

TEST_F(WrenInput, AHeldKeyRepeatsItsPressAndIsReleasedOnce) {
    driver->key(XK_Down, true);
    runEventsFor(window, 900); // longer than the server's auto-repeat delay
    const std::vector<Call> presses = callsOf(Call::Key);
    const bool held = glutKeyIsDown(WREN_KEY_DOWN) == 1;
    driver->key(XK_Down, false);
    ASSERT_TRUE(waitFor(Call::KeyUp));
    if (presses.size() < 2) GTEST_SKIP() << "this X server does not repeat keys";
    for (const Call &press : presses) EXPECT_EQ(press.a, WREN_KEY_DOWN);
    EXPECT_TRUE(held);
    EXPECT_EQ(callsOf(Call::KeyUp).size(), 1u);
    EXPECT_EQ(glutKeyIsDown(WREN_KEY_DOWN), 0);
}

TEST_F(WrenInput, ModifiersShapeCharactersAndGiveNoCallbackAlone) {
    driver->key(XK_Shift_L, true);
    ASSERT_TRUE(pumpUntil(*driver, window, [] { return glutKeyIsDown(WREN_KEY_SHIFT) == 1; }));
    EXPECT_EQ(glutKeyIsDown(WREN_KEY_CONTROL), 0);
    const Tap shifted = tapKey(XK_a);
    driver->key(XK_Shift_L, false);
    EXPECT_EQ(shifted.down, 'A');
    EXPECT_EQ(shifted.up, 'A');

    driver->key(XK_Control_L, true);
    const Tap control = tapKey(XK_a);
    EXPECT_EQ(glutKeyIsDown(WREN_KEY_CONTROL), 1);
    driver->key(XK_Shift_L, true);
    const Tap controlAt = tapKey(XK_2); // Control-@: NUL, delivered as any other code
    driver->key(XK_Shift_L, false);
    driver->key(XK_Control_L, false);
    EXPECT_EQ(control.down, 1);
    EXPECT_EQ(controlAt.down, 0);
    EXPECT_EQ(controlAt.up, 0);

    driver->key(XK_Alt_L, true);
    ASSERT_TRUE(pumpUntil(*driver, window, [] { return glutKeyIsDown(WREN_KEY_OPTION) == 1; }));
    driver->key(XK_Alt_L, false);
    ASSERT_TRUE(pumpUntil(*driver, window, [] {
        return glutKeyIsDown(WREN_KEY_OPTION) == 0 && glutKeyIsDown(WREN_KEY_SHIFT) == 0;
    }));

    calls.clear();
    driver->tap(XK_Shift_L);
    driver->tap(XK_Control_R);
    fence();
    EXPECT_TRUE(callsOf(Call::Key).empty());
    EXPECT_TRUE(callsOf(Call::KeyUp).empty());
}

TEST_F(WrenInput, KeyboardCoordinatesCountFromTheBottomLeft) {
    driver->moveInView(window, 0, 0);
    ASSERT_TRUE(waitFor(Call::Passive));
    driver->key(XK_k, true);
    ASSERT_TRUE(waitFor(Call::Key));
    EXPECT_EQ(calls.back(), (Call{Call::Key, 'k', 0, kHeight}));
    driver->key(XK_k, false);
    ASSERT_TRUE(waitFor(Call::KeyUp));
    EXPECT_EQ(calls.back(), (Call{Call::KeyUp, 'k', 0, kHeight}));
}

TEST_F(WrenInput, MenuKeysAreTakenBeforeTheKeyboardCallback) {
    // Control-H is "Hide": the window asks to be iconified (a message to the root window). Under
    // a layout without Latin letters the key at H's place on the US layout is Control-H.
    Display *d = driver->display();
    const Atom changeState = XInternAtom(d, "WM_CHANGE_STATE", False);
    const unsigned placeOfH = keyCodeOnUsLayout(*driver, XK_h);
    for (const char *layouts : {"us", "ru"}) {
        const KeyboardLayout layout(*driver, layouts);
        ASSERT_TRUE(layout.ok()) << layouts;
        XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);
        driver->key(XK_Control_L, true);
        keyByCode(*driver, placeOfH, true);
        keyByCode(*driver, placeOfH, false);
        driver->key(XK_Control_L, false);
        fence();
        EXPECT_TRUE(callsOf(Call::Key).empty()) << layouts << ": Control-H reached the callback";
        EXPECT_TRUE(callsOf(Call::KeyUp).empty()) << layouts << ": so did its release";

        bool iconifyRequested = false;
        XEvent event;
        while (XCheckTypedEvent(d, ClientMessage, &event)) {
            if (event.xclient.message_type == changeState && event.xclient.window == window &&
                event.xclient.data.l[0] == IconicState) {
                iconifyRequested = true;
            }
        }
        XSelectInput(d, DefaultRootWindow(d), NoEventMask);
        EXPECT_TRUE(iconifyRequested) << layouts;
        calls.clear();
    }

    // Items without a counterpart here leave their keys to the program.
    driver->key(XK_Control_L, true);
    driver->key(XK_Alt_L, true);
    const Tap controlAltH = tapKey(XK_h);
    driver->key(XK_Alt_L, false);
    driver->key(XK_Control_L, false);
    EXPECT_EQ(controlAltH.down, 8);
}

// Releases that happen after the focus moved away never reach the window: losing the focus
// reports every held key (in code order) and button released, at the last pointer position.
TEST_F(WrenInput, FocusLossReleasesHeldKeysAndButtons) {
    driver->moveInView(window, 30, 40);
    driver->key(XK_a, true);
    driver->key(XK_Down, true);
    driver->button(3, true);
    ASSERT_TRUE(waitFor(Call::Mouse));
    ASSERT_EQ(callsOf(Call::Key).size(), 2u);
    calls.clear();

    Display *d = driver->display();
    XSetInputFocus(d, None, RevertToNone, CurrentTime); // as when another window takes it
    driver->sync();
    ASSERT_TRUE(waitFor(Call::Mouse));
    const int x = 30, y = kHeight - 40;
    EXPECT_EQ(calls, (std::vector<Call>{{Call::KeyUp, WREN_KEY_DOWN, x, y},
                                        {Call::KeyUp, 'a', x, y},
                                        {Call::Mouse, GLUT_RIGHT_BUTTON, GLUT_UP, 30, 40}}));
    EXPECT_EQ(glutKeyIsDown('a'), 0);
    EXPECT_EQ(glutKeyIsDown(WREN_KEY_DOWN), 0);
    EXPECT_EQ(glutMouseIsDown(GLUT_RIGHT_BUTTON), 0);

    // Let go: the keys elsewhere, the button (still grabbed by the window) with no second release.
    calls.clear();
    driver->key(XK_Down, false);
    driver->key(XK_a, false);
    driver->button(3, false);
    XSetInputFocus(d, window, RevertToPointerRoot, CurrentTime);
    driver->sync();
    fence();
    EXPECT_EQ(callsOf(Call::Mouse).size(), 2u) << "only the fence's click";
    EXPECT_TRUE(callsOf(Call::KeyUp).empty());
}

TEST_F(WrenInput, LeftClickAtTheTopLeftCorner) {
    driver->moveInView(window, 0, 0);
    driver->button(1, true);
    ASSERT_TRUE(waitFor(Call::Mouse));
    EXPECT_EQ(glutMouseIsDown(0), 1);
    driver->button(1, false);
    ASSERT_TRUE(waitFor(Call::Mouse, 2));
    EXPECT_EQ(glutMouseIsDown(0), 0);
    const std::vector<Call> mouse = callsOf(Call::Mouse);
    EXPECT_EQ(mouse[0], (Call{Call::Mouse, 0, 0, 0, 0}));
    EXPECT_EQ(mouse[1], (Call{Call::Mouse, 0, 1, 0, 0}));
}

TEST_F(WrenInput, RightAndMiddleButtonsAndTheWheel) {
    driver->moveInView(window, 40, 30);
    struct Case {
        unsigned int xButton;
        int button;
    };
    for (const Case c : {Case{3, GLUT_RIGHT_BUTTON}, Case{2, GLUT_MIDDLE_BUTTON}}) {
        calls.clear();
        driver->button(c.xButton, true);
        ASSERT_TRUE(waitFor(Call::Mouse));
        EXPECT_EQ(calls.back(), (Call{Call::Mouse, c.button, GLUT_DOWN, 40, 30}));
        EXPECT_EQ(glutMouseIsDown(static_cast<unsigned char>(c.button)), 1);
        driver->button(c.xButton, false);
        ASSERT_TRUE(waitFor(Call::Mouse, 2));
        EXPECT_EQ(calls.back(), (Call{Call::Mouse, c.button, GLUT_UP, 40, 30}));
        EXPECT_EQ(glutMouseIsDown(static_cast<unsigned char>(c.button)), 0);
    }
    calls.clear();
    driver->moveInView(window, 40, 30);
    for (unsigned int wheel : {4u, 5u}) {
        driver->button(wheel, true);
        driver->button(wheel, false);
    }
    fence();
    EXPECT_EQ(callsOf(Call::Mouse).size(), 2u) << "only the fence's click";
    EXPECT_EQ(glutMouseIsDown(10), 0);
    EXPECT_EQ(glutMouseIsDown(255), 0);
}

TEST_F(WrenInput, MotionWithTheLeftButtonAndPassiveMotion) {
    driver->moveInView(window, 0, 0); // a known start, then a real move
    driver->moveInView(window, 25, 35);
    ASSERT_TRUE(pumpUntil(*driver, window, [] {
        return !calls.empty() && calls.back() == Call{Call::Passive, 25, 35};
    }));
    // The passive position is kept in window coordinates.
    EXPECT_EQ(glutGet(WREN_MOUSE_X), 25);
    EXPECT_EQ(glutGet(WREN_MOUSE_Y), kHeight - 35);

    calls.clear();
    driver->button(1, true);
    driver->moveInView(window, 60, 70);
    ASSERT_TRUE(waitFor(Call::Motion));
    EXPECT_EQ(calls.back(), (Call{Call::Motion, 60, 70}));
    driver->button(1, false);
    ASSERT_TRUE(waitFor(Call::Mouse, 2));
    EXPECT_TRUE(callsOf(Call::Passive).empty());
    EXPECT_EQ(glutGet(WREN_MOUSE_X), 25);
    EXPECT_EQ(glutGet(WREN_MOUSE_Y), kHeight - 35);

    // With only the right button held, moving gives nothing.
    calls.clear();
    driver->button(3, true);
    driver->moveInView(window, 90, 100);
    driver->button(3, false);
    fence();
    EXPECT_TRUE(callsOf(Call::Motion).empty());
    const std::vector<Call> passive = callsOf(Call::Passive);
    ASSERT_FALSE(passive.empty()); // the fence's own move
    EXPECT_EQ(passive.front(), (Call{Call::Passive, kWidth - 1, kHeight - 1}));
}

} // namespace
} // namespace wren_test
