// The Win32 host under Wine on a private X server, with real input from outside (XTest, as
// xdotool gives it): the context, the keys, the mouse, sizes, full screen, the timer and closing,
// each checked against what the X11 host delivers for the same input; and the demo's frames.
// gtest first: Xlib's macros (None, Bool) would break its templates.
#include <gtest/gtest.h>

#include "program_run.h"
#include "x_driver.h"

#include <X11/extensions/Xfixes.h>
#include <X11/keysym.h>

#include <algorithm>
#include <chrono>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

using namespace umbrix::tools;
using umbrix::win32_tests::ProgramRun;

namespace {

const std::string kWindowsBuild = UMBRIX_WINDOWS_BUILD;
const std::string kWindowsProbe = kWindowsBuild + "/tests/win32/probe/wren_probe.exe";
const std::string kWindowsDemo = kWindowsBuild + "/app/umbrix.exe";
constexpr const char *kProbeTitle = "wren probe";
constexpr int kWindowTimeoutMs = 30000;

std::string logFor(const std::string &name) {
    return std::string(UMBRIX_TEST_OUTPUT) + "/" + name + ".log";
}

// The probe under test and its window, the pointer resting at (kPointerX, kPointerY) of it.
struct Probe {
    Probe(const std::string &program, const std::string &name,
          const std::vector<std::string> &arguments = {})
        : run(program, arguments, logFor(name)) {}
    ProgramRun run;
    Window window = 0;
};

constexpr int kPointerX = 10, kPointerY = 20; // view coordinates, from the top-left corner
constexpr int kProbeHeight = 360;

struct KeyCase {
    KeySym keysym;
    bool shift;
    bool control;
    int code; // what the X11 host delivers
};

// Named keys (arrows 28-31, F-keys, Shift-Tab 25, ...), characters with and without Shift, Control,
// the keypad (Num Lock off, as the server starts) and a Latin-1 letter bound to a spare key for the
// test.
const KeyCase kKeys[] = {
    {XK_Left, false, false, 28},    {XK_Up, false, false, 29},
    {XK_Right, false, false, 30},   {XK_Down, false, false, 31},
    {XK_F1, false, false, 1},       {XK_F7, false, false, 7},
    {XK_F8, false, false, 100},     {XK_F10, false, false, 109},
    {XK_F12, false, false, 111},    {XK_Home, false, false, 24},
    {XK_End, false, false, 25},     {XK_Prior, false, false, 22},
    {XK_Next, false, false, 23},    {XK_Delete, false, false, 26},
    {XK_Insert, false, false, 114}, {XK_Escape, false, false, 27},
    {XK_Return, false, false, 13},  {XK_Tab, false, false, 9},
    {XK_Tab, true, false, 25},      {XK_BackSpace, false, false, 127},
    {XK_space, false, false, 32},   {XK_a, false, false, 'a'},
    {XK_a, true, false, 'A'},       {XK_z, false, false, 'z'},
    {XK_1, false, false, '1'},      {XK_1, true, false, '!'},
    {XK_minus, false, false, '-'},  {XK_bracketleft, false, false, '['},
    {XK_a, false, true, 1},         {XK_KP_Enter, false, false, 3},
    {XK_KP_Add, false, false, '+'}, {XK_KP_Multiply, false, false, '*'},
    {XK_KP_End, false, false, 25},  {XK_adiaeresis, false, false, 0xE4},
};

std::string modifierText(bool shift, bool control) {
    return std::string(shift ? " shift" : "") + (control ? " control" : "");
}

class WineHost : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(remote.ok()) << remote.error(); }

    // Starts the probe, waits for its context line and its window, rests the pointer in it.
    void start(Probe &probe) {
        ASSERT_NE(probe.run.nextLine("context", kWindowTimeoutMs), "") << probe.run.output();
        probe.window = remote.waitForWindow(kProbeTitle, kWindowTimeoutMs);
        ASSERT_NE(probe.window, 0u) << probe.run.output();
        remote.moveInView(probe.window, kPointerX, kPointerY);
        const std::string moved =
            "move " + std::to_string(kPointerX) + " " + std::to_string(kPointerY) + " window " +
            std::to_string(kPointerX) + " " + std::to_string(kProbeHeight - kPointerY);
        // The window may have reported the pointer where it was when it appeared.
        ASSERT_TRUE(probe.run.sees(moved)) << probe.run.output();
    }

    // Waits (at most kWindowTimeoutMs) until the pointer's image has visible pixels or none.
    bool pointerBecomes(bool visible) {
        for (int waited = 0; waited < kWindowTimeoutMs; waited += 20) {
            XFixesCursorImage *image = XFixesGetCursorImage(remote.display());
            const bool shown =
                image && std::any_of(image->pixels, image->pixels + image->width * image->height,
                                     [](unsigned long pixel) { return pixel >> 24; });
            if (image) XFree(image);
            if (shown == visible) return true;
            sleepMs(20);
        }
        return false;
    }

    // Waits (at most kWindowTimeoutMs) until the window's UTF-8 title is title.
    bool titleBecomes(Window window, const std::string &title) {
        for (int waited = 0; waited < kWindowTimeoutMs; waited += 20) {
            if (remote.textProperty(window, "_NET_WM_NAME") == title) return true;
            sleepMs(20);
        }
        return false;
    }

    // Waits (at most kWindowTimeoutMs) until the window is off the screen.
    bool becomesUnviewable(Window window) {
        for (int waited = 0; waited < kWindowTimeoutMs; waited += 20) {
            XWindowAttributes attributes{};
            if (!XGetWindowAttributes(remote.display(), window, &attributes) ||
                attributes.map_state != IsViewable) {
                return true;
            }
            sleepMs(20);
        }
        return false;
    }

    XDriver remote;
};

// Binds the Latin-1 letter of the table to the key beside the left Shift of 105-key keyboards
// (X keycode 94), which the US layout leaves without a use of its own, before the programs start
// (Wine reads the layout once). Wine names that key by its position, so it reaches the window.
void bindLatin1Key(XDriver &remote) {
    constexpr int kSpareKey = 94;
    KeySym bound[2] = {XK_adiaeresis, XK_Adiaeresis};
    XChangeKeyboardMapping(remote.display(), kSpareKey, 2, bound, 1);
    remote.sync();
}

// The same keys through both hosts: the codes, modifiers and held state the program sees, from
// the press and the release, with the pointer position from the bottom-left corner.
TEST_F(WineHost, KeysReachTheProgramAsOnX11) {
    bindLatin1Key(remote);
    for (const std::string &program : {std::string(UMBRIX_NATIVE_PROBE), kWindowsProbe}) {
        SCOPED_TRACE(program);
        Probe probe(program, program == kWindowsProbe ? "keys-wine" : "keys-x11");
        start(probe);
        const std::string at =
            " at " + std::to_string(kPointerX) + " " + std::to_string(kProbeHeight - kPointerY);
        for (const KeyCase &key : kKeys) {
            SCOPED_TRACE(XKeysymToString(key.keysym) + modifierText(key.shift, key.control));
            // Each step waits for the program to report the last, so that the modifiers it
            // asks about are still (or no longer) held. The layer records a key as held once
            // the press callback returned, and as released once the release callback did.
            const std::string code = std::to_string(key.code);
            const std::string held = modifierText(key.shift, key.control);
            if (key.control) remote.key(XK_Control_L, true);
            if (key.shift) remote.key(XK_Shift_L, true);
            remote.key(key.keysym, true);
            EXPECT_EQ(probe.run.nextLine("key "), "key " + code + at + held + " held 0");
            remote.key(key.keysym, false);
            EXPECT_EQ(probe.run.nextLine("up "), "up " + code + at + held + " held 1");
            if (key.shift) remote.key(XK_Shift_L, false);
            if (key.control) remote.key(XK_Control_L, false);
        }
        // Num Lock alone gives no callback; with it on, the keypad types its digits.
        remote.tap(XK_Num_Lock);
        remote.key(XK_KP_1, true);
        EXPECT_EQ(probe.run.nextLine("key "), "key 49" + at + " held 0");
        remote.key(XK_KP_1, false);
        EXPECT_EQ(probe.run.nextLine("up "), "up 49" + at + " held 1");
        remote.tap(XK_Num_Lock);
        // A held key repeats: presses while it is held (the layer knows it held), one release.
        remote.key(XK_a, true);
        EXPECT_EQ(probe.run.nextLine("key "), "key 97" + at + " held 0");
        EXPECT_EQ(probe.run.nextLine("key "), "key 97" + at + " held 1");
        remote.key(XK_a, false);
        std::string line = probe.run.nextLine("");
        while (line == "key 97" + at + " held 1") line = probe.run.nextLine(""); // more repeats
        EXPECT_EQ(line, "up 97" + at + " held 1");
        // Alt-F4 goes to the window manager, which asks the window to close: the loop ends.
        remote.key(XK_Alt_L, true);
        remote.tap(XK_F4);
        remote.key(XK_Alt_L, false);
        EXPECT_NE(probe.run.nextLine("loop ended"), "") << probe.run.output();
        EXPECT_TRUE(probe.run.endsWith(0)) << probe.run.output();
    }
}

// Buttons in view coordinates (top-left origin), drags, a resize from outside, full screen and
// back to the same frame, the repeating timer, and a close request.
TEST_F(WineHost, MouseSizesFullScreenTimerAndClose) {
    Probe probe(kWindowsProbe, "window-wine");
    start(probe);
    int major = 0, minor = 0;
    const std::string context = probe.run.firstLine("context");
    ASSERT_EQ(std::sscanf(context.c_str(), "context %d.%d", &major, &minor), 2) << context;
    EXPECT_GE(major * 10 + minor, 32) << context;
    EXPECT_NE(context.find(" core depth 24 stencil 8"), std::string::npos) << context;

    remote.tap(XK_w);
    EXPECT_EQ(probe.run.nextLine("move"), "move 100 50 window 100 310");
    remote.click(probe.window, 30, 40, 1);
    EXPECT_EQ(probe.run.nextLine("button"), "button 0 down at 30 40");
    EXPECT_EQ(probe.run.nextLine("button"), "button 0 up at 30 40");
    remote.click(probe.window, 50, 60, 3);
    EXPECT_EQ(probe.run.nextLine("button"), "button 2 down at 50 60");
    EXPECT_EQ(probe.run.nextLine("button"), "button 2 up at 50 60");
    remote.moveInView(probe.window, 70, 80);
    remote.button(1, true);
    remote.moveInView(probe.window, 90, 100);
    EXPECT_EQ(probe.run.nextLine("drag"), "drag 90 100 window 70 280");
    remote.button(1, false);
    EXPECT_EQ(probe.run.nextLine("button"), "button 0 up at 90 100");

    remote.resize(probe.window, 300, 200);
    EXPECT_TRUE(probe.run.sees("reshape 300 200")) << probe.run.output();
    const XDriver::Geometry before = remote.geometry(probe.window);
    remote.moveInView(probe.window, kPointerX, kPointerY);
    remote.tap(XK_f);
    const int screenWidth = DisplayWidth(remote.display(), 0);
    const int screenHeight = DisplayHeight(remote.display(), 0);
    EXPECT_TRUE(probe.run.sees("reshape " + std::to_string(screenWidth) + " " +
                               std::to_string(screenHeight)))
        << probe.run.output();
    remote.tap(XK_f);
    EXPECT_TRUE(probe.run.sees("reshape 300 200")) << probe.run.output();
    // The size reaches the program before Wine and the window manager have moved the frame back.
    XDriver::Geometry after = remote.geometry(probe.window);
    for (int waited = 0; waited < 10000 && (after.x != before.x || after.y != before.y);
         waited += 20) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        after = remote.geometry(probe.window);
    }
    EXPECT_EQ(after.x, before.x);
    EXPECT_EQ(after.y, before.y);

    remote.tap(XK_t);
    EXPECT_NE(probe.run.nextLine("timer ticked"), "") << probe.run.output();

    // The pointer over the window hides and shows again.
    remote.moveInView(probe.window, kPointerX, kPointerY);
    ASSERT_TRUE(pointerBecomes(true));
    remote.tap(XK_c);
    EXPECT_TRUE(pointerBecomes(false));
    remote.tap(XK_c);
    EXPECT_TRUE(pointerBecomes(true));

    // The title reaches the window system as Unicode (Wine shows it to X as UTF-8), the invalid
    // byte as U+FFFD.
    remote.tap(XK_u);
    EXPECT_TRUE(titleBecomes(probe.window, "wren probe \u00e4\u5f71 \ufffd"))
        << remote.textProperty(probe.window, "_NET_WM_NAME");

    // Control-H minimises: the window leaves the screen. A close request still reaches it.
    remote.key(XK_Control_L, true);
    remote.tap(XK_h);
    remote.key(XK_Control_L, false);
    EXPECT_TRUE(becomesUnviewable(probe.window));
    remote.requestClose(probe.window);
    EXPECT_NE(probe.run.nextLine("loop ended"), "") << probe.run.output();
    EXPECT_TRUE(probe.run.endsWith(0)) << probe.run.output();
}

// A program's own loop around glutCheckEvents gets its events, and ends when the window closes.
TEST_F(WineHost, CheckEventsDeliversEventsToTheProgramsOwnLoop) {
    Probe probe(kWindowsProbe, "check-events-wine", {"check-events"});
    start(probe);
    remote.tap(XK_a);
    EXPECT_TRUE(probe.run.sees("up 97 at " + std::to_string(kPointerX) + " " +
                               std::to_string(kProbeHeight - kPointerY) + " held 1"))
        << probe.run.output();
    remote.requestClose(probe.window);
    EXPECT_NE(probe.run.nextLine("loop ended"), "") << probe.run.output();
    EXPECT_TRUE(probe.run.endsWith(0)) << probe.run.output();
}

// Started from another folder, the program finds the files beside it, in a folder whose name
// the ANSI code page cannot spell: glutInit makes the .exe's folder the working directory
// through UTF-16 names.
TEST_F(WineHost, FilesBesideTheProgramLoadFromAnotherFolder) {
    const std::string folder = std::string(UMBRIX_TEST_OUTPUT) + "/\u5f71\u5b50 shadows";
    const std::string probeFolder = kWindowsBuild + "/tests/win32/probe";
    const std::string copy = "rm -rf '" + folder + "' && mkdir -p '" + folder + "' && cp '" +
                             kWindowsProbe + "' '" + probeFolder + "/simple.vert' '" + probeFolder +
                             "/simple.frag' '" + folder + "/'";
    ASSERT_EQ(std::system(copy.c_str()), 0) << copy;
    ProgramRun run(folder + "/wren_probe.exe", {}, logFor("home-wine"), UMBRIX_TEST_OUTPUT);
    EXPECT_EQ(run.nextLine("shaders", kWindowTimeoutMs), "shaders loaded") << run.output();
    const Window window = remote.waitForWindow(kProbeTitle, kWindowTimeoutMs);
    ASSERT_NE(window, 0u) << run.output();
    remote.requestClose(window);
    EXPECT_TRUE(run.endsWith(0)) << run.output();
}

} // namespace
