// The real shadow-lab program on the test's own virtual X server: a drag orbits the camera, the
// panel's widgets reach the lab (view, camera button, technique), and Escape ends it.
// GoogleTest before Xlib, whose macros (None, Bool) would clash with it.
#include <gtest/gtest.h>

#include "child_process.h"
#include "x_driver.h"

#include <X11/keysym.h>
#include <sys/wait.h>

#include <memory>
#include <string>
#include <vector>

using namespace umbrix::tools;

namespace {

constexpr const char *kTitle = "shadow lab";
constexpr int kWidth = 960, kHeight = 640;
// Points in the window that hit widgets: the panel sits at (10, 10) with rows 20 pixels high; a
// radio button is hit on its glyph at the row's left edge, a push button anywhere on its label.
constexpr int kStencilCountX = 18, kStencilCountY = 182;
constexpr int kIntoTheVolumeX = 60, kIntoTheVolumeY = 282;
constexpr int kDepthPassX = 18, kDepthPassY = 102;
constexpr int kSceneLeft = 300; // right of the panel the window shows only the scene

// Pixels right of the panel whose colour is near the count view's yellow (count 1) over the
// dark unlit scene.
long countYellow(const RgbImage &image) {
    long n = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = kSceneLeft; x < image.width; ++x) {
            const std::uint8_t *p = image.at(x, y);
            n += p[0] > 150 && p[1] > 130 && p[2] < 90;
        }
    return n;
}

long brightness(const RgbImage &image) {
    long sum = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = kSceneLeft; x < image.width; ++x)
            sum += image.at(x, y)[0] + image.at(x, y)[1] + image.at(x, y)[2];
    return sum;
}

} // namespace

TEST(ShadowLabProgram, PanelDrivesTheViewTheCameraAndTheTechnique) {
    XDriver remote;
    ASSERT_TRUE(remote.ok()) << remote.error();
    ChildProcess lab(SHADOW_LAB_PROGRAM, {});
    ASSERT_TRUE(lab.started());
    const Window window = remote.waitForWindow(kTitle, 20000);
    ASSERT_NE(window, 0u) << "no window titled \"" << kTitle << "\"";
    const RgbImage final = remote.captureFirstFrame(window);
    ASSERT_EQ(final.width, kWidth);
    ASSERT_EQ(final.height, kHeight);

    // A drag outside the panel orbits the camera.
    remote.moveInView(window, 600, 400);
    remote.button(1, true);
    for (int x = 600; x >= 500; x -= 20) remote.moveInView(window, x, 400);
    remote.button(1, false);
    const RgbImage orbited = remote.captureChanged(window, final);
    EXPECT_GT(countDifferentPixels(final, orbited, kSceneLeft, 0, kWidth, kHeight), 50000)
        << "the drag did not turn the camera";

    remote.click(window, kStencilCountX, kStencilCountY);
    const RgbImage counts = remote.captureChanged(window, orbited);
    EXPECT_GT(countYellow(counts), 20000) << "the count view shows no count of 1";
    EXPECT_LT(countYellow(final), 5000); // the light marker and the cube

    // Inside the triangle's volume most of the view is in its shadow (count 1) with depth-fail,
    // and at -1 or 0 with depth-pass.
    remote.click(window, kIntoTheVolumeX, kIntoTheVolumeY);
    const RgbImage inside = remote.captureChanged(window, counts);
    EXPECT_GT(countYellow(inside), 200000);
    remote.click(window, kDepthPassX, kDepthPassY);
    const RgbImage insideDepthPass = remote.captureChanged(window, inside);
    EXPECT_LT(countYellow(insideDepthPass), countYellow(inside) / 4);
    EXPECT_NE(brightness(insideDepthPass), brightness(inside));

    remote.pressKey(window, XK_Escape);
    int status = 0;
    ASSERT_TRUE(lab.waitFor(10000, &status));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}
