// Resizing, full screen with the title rule, titles, pointer warping and cursor visibility.
// Every test gets a window of its own, with the layer's title and full-screen state as a program
// starts with them.
#include "window_fixture.h"

#include "wren_testing.h"
#include "umbrix_test_support.h"

#include <X11/Xatom.h>
#include <X11/extensions/Xfixes.h>

#include <climits>
#include <string>

namespace wren_test {
namespace {

class WrenWindow : public WrenWindowTest {
protected:
    void SetUp() override {
        WrenWindowTest::SetUp();
        glutExitFullScreen();
        glutShowCursor();
        wren::testing::resetSavedTitle();
        openWindow();
        ASSERT_NE(window, 0u);
        runEventsFor(window, 20); // mapped and drawn once
        calls.clear();
    }
};

int viewportSeen[4] = {};

void reshapeRecordingViewport(int width, int height) {
    glGetIntegerv(GL_VIEWPORT, viewportSeen);
    calls.push_back({Call::Reshape, width, height});
}

// The window's content rectangle with the top-left origin of X.
XDriver::Geometry frameOf(XDriver &driver, Window window) {
    return driver.geometry(window);
}

bool sameFrame(const XDriver::Geometry &a, const XDriver::Geometry &b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

TEST_F(WrenWindow, FullScreenCoversTheScreenIsIdempotentAndRestoresFrameAndTitle) {
    EXPECT_EQ(driver->textProperty(window, "WM_NAME"), "shadow volumes");
    const XDriver::Geometry before = frameOf(*driver, window);
    EXPECT_EQ(before.x, 30);
    EXPECT_EQ(before.y, 60); // the content's top edge lies 60 below the top of the screen
    EXPECT_EQ(before.width, kWidth);
    EXPECT_EQ(before.height, kHeight);

    Display *d = driver->display();
    const int screenWidth = DisplayWidth(d, DefaultScreen(d));
    const int screenHeight = DisplayHeight(d, DefaultScreen(d));

    umbrix::test::OutputCapture capture;
    glutFullScreen();
    ASSERT_TRUE(waitFor(Call::Reshape));
    glutFullScreen(); // already full screen: nothing changes
    runEventsFor(window, 100);
    capture.stop();
    EXPECT_EQ(countOf(Call::Reshape), 1);
    EXPECT_EQ(lastOf(Call::Reshape), (Call{Call::Reshape, screenWidth, screenHeight}));
    EXPECT_TRUE(sameFrame(frameOf(*driver, window), {0, 0, screenWidth, screenHeight}));
    EXPECT_EQ(glutGet(GLUT_WINDOW_WIDTH), screenWidth);
    EXPECT_EQ(capture.out(), "Resize to " + std::to_string(double(screenWidth)) + " " +
                                 std::to_string(double(screenHeight)) + "\n");

    calls.clear();
    glutExitFullScreen();
    ASSERT_TRUE(waitFor(Call::Reshape));
    EXPECT_EQ(lastOf(Call::Reshape), (Call{Call::Reshape, kWidth, kHeight}));
    EXPECT_TRUE(sameFrame(frameOf(*driver, window), before));
    // The title passed to glutCreateWindow is not kept.
    EXPECT_EQ(driver->textProperty(window, "WM_NAME"), "Wren window");

    // Leaving while not full screen changes nothing, the title included.
    driver->nudge(window);
    XStoreName(d, window, "set from outside");
    driver->sync();
    glutExitFullScreen();
    runEventsFor(window, 100);
    EXPECT_EQ(driver->textProperty(window, "WM_NAME"), "set from outside");

    // After glutSetWindowTitle, that title comes back; toggling goes there and back.
    glutSetWindowTitle("shadow volumes, full");
    calls.clear();
    glutToggleFullScreen();
    ASSERT_TRUE(waitFor(Call::Reshape));
    glutToggleFullScreen();
    ASSERT_TRUE(waitFor(Call::Reshape, 2));
    EXPECT_TRUE(sameFrame(frameOf(*driver, window), before));
    EXPECT_EQ(driver->textProperty(window, "WM_NAME"), "shadow volumes, full");
    EXPECT_EQ(driver->textProperty(window, "_NET_WM_NAME"), "shadow volumes, full");
}

TEST_F(WrenWindow, ResizePrintsItsLineSetsTheViewportAndCallsReshape) {
    glutReshapeFunc(reshapeRecordingViewport);
    umbrix::test::OutputCapture capture;
    driver->resize(window, 600, 500);
    const bool resized = waitFor(Call::Reshape);
    capture.stop();
    ASSERT_TRUE(resized);
    EXPECT_EQ(capture.out(), "Resize to 600.000000 500.000000\n");
    EXPECT_EQ(lastOf(Call::Reshape), (Call{Call::Reshape, 600, 500}));
    EXPECT_EQ(viewportSeen[0], 0);
    EXPECT_EQ(viewportSeen[1], 0);
    EXPECT_EQ(viewportSeen[2], 600);
    EXPECT_EQ(viewportSeen[3], 500);
    EXPECT_EQ(glutGet(GLUT_WINDOW_WIDTH), 600);
    EXPECT_EQ(glutGet(GLUT_WINDOW_HEIGHT), 500);
    runEventsFor(window, 50);
    EXPECT_EQ(countOf(Call::Display), 1) << "the resized view is redrawn once";

    // A move without a size change is no resize.
    calls.clear();
    XMoveWindow(driver->display(), window, 50, 70);
    driver->resize(window, kWidth, kHeight);
    ASSERT_TRUE(waitFor(Call::Reshape));
    runEventsFor(window, 100);
    EXPECT_EQ(countOf(Call::Reshape), 1);
}

TEST_F(WrenWindow, SetWindowTitleSetsBothNamesAndKeepsAtMost254Characters) {
    glutSetWindowTitle("Schatten \xC3\xBC\xE2\x82\xAC"); // u-umlaut and the euro sign
    driver->sync();
    runEventsFor(window, 20);
    EXPECT_EQ(driver->textProperty(window, "_NET_WM_NAME"), "Schatten \xC3\xBC\xE2\x82\xAC");
    EXPECT_EQ(driver->textProperty(window, "WM_NAME"), "Schatten \xFC?");

    const std::string longTitle(300, 'x');
    glutSetWindowTitle(longTitle.c_str());
    EXPECT_EQ(wren::testing::savedTitle(), std::string(254, 'x'));
    runEventsFor(window, 20);
    EXPECT_EQ(driver->textProperty(window, "_NET_WM_NAME"), longTitle);

    // A multi-byte character across the limit is left out whole.
    std::string cut(253, 'y');
    cut += "\xC3\xBC";
    glutSetWindowTitle(cut.c_str());
    EXPECT_EQ(wren::testing::savedTitle(), std::string(253, 'y'));

    glutSetWindowTitle(nullptr);
    EXPECT_EQ(wren::testing::savedTitle(), "");
}

TEST_F(WrenWindow, WarpPutsThePointerAtViewPoints) {
    const XDriver::Geometry g = frameOf(*driver, window);
    struct Case {
        int x, y;
    };
    for (const Case c : {Case{0, 0}, Case{10, 20}, Case{kWidth - 1, kHeight - 1}}) {
        glutWarpPointer(c.x, c.y);
        int px = -1, py = -1;
        driver->pointer(px, py);
        EXPECT_EQ(px, g.x + c.x);
        EXPECT_EQ(py, g.y + c.y);
    }
    // The layer sees it as a passive move to the same point.
    calls.clear();
    glutWarpPointer(33, 44);
    ASSERT_TRUE(pumpUntil(*driver, window, [] {
        return !calls.empty() && calls.back() == Call{Call::Passive, 33, 44};
    }));
}

// The whole property, however long (the driver reads only the first 4 KiB).
std::string wholeProperty(Display *display, Window window, const char *name) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char *data = nullptr;
    std::string text;
    if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, LONG_MAX / 4,
                           False, AnyPropertyType, &type, &format, &count, &remaining,
                           &data) == Success &&
        data && format == 8) {
        text.assign(reinterpret_cast<const char *>(data), count);
    }
    if (data) XFree(data);
    return text;
}

// A title from a UTF-8 source shows as written; one in Latin-1 as it always did.
TEST_F(WrenWindow, CreateWindowReadsItsTitleAsUtf8WhenValidElseAsLatin1) {
    struct Case {
        const char *title, *netWmName, *wmName;
    };
    for (const Case c : {Case{"Gr\xC3\xB6\xC3\x9F"
                              "e",
                              "Gr\xC3\xB6\xC3\x9F"
                              "e",
                              "Gr\xF6\xDF"
                              "e"},
                         Case{"Gr\xF6\xDF"
                              "e",
                              "Gr\xC3\xB6\xC3\x9F"
                              "e",
                              "Gr\xF6\xDF"
                              "e"}}) {
        wren::testing::forgetWindow();
        ASSERT_NE(glutCreateWindow(c.title), 0);
        const Window made = newestLayerWindow(*driver);
        EXPECT_EQ(wholeProperty(driver->display(), made, "_NET_WM_NAME"), c.netWmName);
        EXPECT_EQ(wholeProperty(driver->display(), made, "WM_NAME"), c.wmName);
    }
    openWindow(); // the fixture's window again
}

TEST_F(WrenWindow, HugeTitlesAreCutAndOnlyValidUtf8IsSent) {
    Display *d = driver->display();
    // 20 MB: more than an X server takes in one request. Cut to 64 KiB, at a character.
    std::string huge(20 * 1024 * 1024, 'x');
    huge[65535] = '\xC3'; // a two-byte character across the cut is left out whole
    huge[65536] = '\xBC';
    glutSetWindowTitle(huge.c_str());
    driver->sync();
    EXPECT_EQ(wholeProperty(d, window, "_NET_WM_NAME"), std::string(65535, 'x'));
    EXPECT_EQ(wholeProperty(d, window, "WM_NAME"), std::string(65535, 'x'));

    // Stray continuation bytes, an overlong NUL, a surrogate and bytes that never occur.
    glutSetWindowTitle("a\x80"
                       "b\xC0\x80"
                       "c\xED\xA0\x80"
                       "d\xFF");
    driver->sync();
    const std::string r = "\xEF\xBF\xBD"; // U+FFFD
    EXPECT_EQ(wholeProperty(d, window, "_NET_WM_NAME"),
              "a" + r + "b" + r + r + "c" + r + r + r + "d" + r);
    EXPECT_EQ(wholeProperty(d, window, "WM_NAME"), "a?b??c???d?");
}

// Positions and pointer targets far outside anything a screen has are brought into range
// (the conversions would overflow otherwise).
TEST_F(WrenWindow, ExtremePositionsAndWarpTargetsAreBroughtIntoRange) {
    glutInitWindowPosition(INT_MIN, INT_MIN);
    openWindow();
    glutInitWindowPosition(30, 60);
    const XDriver::Geometry far = frameOf(*driver, window);
    EXPECT_EQ(far.x, -32768);
    EXPECT_EQ(far.y, -32768);

    openWindow();
    Display *d = driver->display();
    int px = -1, py = -1;
    glutWarpPointer(INT_MAX, INT_MAX);
    driver->pointer(px, py);
    EXPECT_EQ(px, DisplayWidth(d, DefaultScreen(d)) - 1);
    EXPECT_EQ(py, DisplayHeight(d, DefaultScreen(d)) - 1);
    glutWarpPointer(INT_MIN, INT_MIN);
    driver->pointer(px, py);
    EXPECT_EQ(px, 0);
    EXPECT_EQ(py, 0);
}

// True when the pointer currently shows an image with any visible pixel.
bool cursorVisible(Display *display) {
    XFixesCursorImage *image = XFixesGetCursorImage(display);
    if (!image) return false;
    bool visible = false;
    for (int i = 0; i < image->width * image->height; ++i) {
        if (image->pixels[i] >> 24) visible = true;
    }
    XFree(image);
    return visible;
}

TEST_F(WrenWindow, CursorHideAndShowDoNotStack) {
    Display *d = driver->display();
    int event = 0, error = 0;
    if (!XFixesQueryExtension(d, &event, &error)) GTEST_SKIP() << "no XFIXES to read the cursor";
    driver->moveInView(window, 100, 100);
    int major = 0, minor = 0;
    XFixesQueryVersion(d, &major, &minor);
    ASSERT_TRUE(cursorVisible(d));

    glutHideCursor();
    driver->sync();
    EXPECT_FALSE(cursorVisible(d));
    glutHideCursor();
    glutShowCursor(); // one show undoes any number of hides
    driver->sync();
    EXPECT_TRUE(cursorVisible(d));
    glutShowCursor();
    glutHideCursor();
    driver->sync();
    EXPECT_FALSE(cursorVisible(d));
    glutShowCursor();
    driver->sync();
    EXPECT_TRUE(cursorVisible(d));
}

} // namespace
} // namespace wren_test
