// The guide's first program, built from examples/getting-started, run on the test's own virtual
// X server: its first frame must show what the guide says it shows, and its key callback and
// slider must work through real input.
// GoogleTest before Xlib, whose macros (None, Bool) would clash with it.
#include <gtest/gtest.h>

#include "child_process.h"
#include "x_driver.h"

#include <X11/keysym.h>
#include <sys/wait.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

using namespace umbrix::tools;

namespace {

constexpr const char *kTitle = "my first Umbrix program";
constexpr int kWidth = 480, kHeight = 360;

std::string readText(const std::string &path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Rgb {
    int r, g, b;
};

Rgb pixel(const RgbImage &image, int x, int y) {
    const std::uint8_t *p = image.at(x, y);
    return {p[0], p[1], p[2]};
}

// Which channel is clearly the strongest at (x, y): 0 red, 1 green, 2 blue, -1 none.
int dominantChannel(const RgbImage &image, int x, int y) {
    Rgb p = pixel(image, x, y);
    if (p.r > p.g + 30 && p.r > p.b + 30) return 0;
    if (p.g > p.r + 30 && p.g > p.b + 30) return 1;
    if (p.b > p.r + 30 && p.b > p.g + 30) return 2;
    return -1;
}

// A lit point of the doughnut's ring: above the hole, on the picture's middle column.
constexpr int kRingX = kWidth / 2, kRingY = 100;

} // namespace

TEST(GettingStarted, FirstFrameKeyAndSlider) {
    XDriver driver;
    ASSERT_TRUE(driver.ok()) << driver.error();
    const std::string log = std::string(GUIDE_WORK_DIR) + "/first.log";
    // Started from another directory: glutInit must make the program's folder the working
    // directory for loadShaders("first.vert", ...) to find the shaders.
    ChildProcess program(FIRST_PROGRAM, {}, "/", log);
    ASSERT_TRUE(program.started());
    Window window = driver.waitForWindow(kTitle, 20000);
    ASSERT_NE(window, 0u) << "no window titled \"" << kTitle << "\"; log:\n" << readText(log);

    const RgbImage first = driver.captureFirstFrame(window);
    ASSERT_EQ(first.width, kWidth);
    ASSERT_EQ(first.height, kHeight);
    EXPECT_EQ(readText(log), "") << "the program printed something";

    // The clear colour in a corner away from the widgets, the orange doughnut in the middle.
    Rgb corner = pixel(first, kWidth - 5, kHeight - 5);
    EXPECT_NEAR(corner.r, 26, 2);
    EXPECT_NEAR(corner.g, 26, 2);
    EXPECT_NEAR(corner.b, 31, 2);
    EXPECT_EQ(dominantChannel(first, kRingX, kRingY), 0) << "no orange doughnut at the ring";
    // The label and the slider drawn over the top-left corner.
    RgbImage blank = first;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 200; ++x)
            for (int c = 0; c < 3; ++c)
                blank.pixels[(size_t(y) * kWidth + x) * 3 + c] = std::uint8_t(c == 2 ? 31 : 26);
    EXPECT_GT(countDifferentPixels(first, blank, 0, 0, 200, 60), 300) << "no widgets drawn";

    // The key callback: c turns the doughnut blue.
    driver.pressKey(window, XK_c);
    const RgbImage blue = driver.captureChanged(window, first);
    EXPECT_EQ(dominantChannel(blue, kRingX, kRingY), 2) << "c did not change the colour";

    // The slider: a click near its right end turns the doughnut (the picture changes below the
    // widgets), and the colour stays.
    driver.click(window, 160, 34);
    const RgbImage turned = driver.captureChanged(window, blue);
    EXPECT_GT(countDifferentPixels(blue, turned, 0, 80, kWidth, kHeight), 1000)
        << "the slider did not turn the doughnut";

    driver.pressKey(window, XK_Escape);
    int status = 0;
    ASSERT_TRUE(program.waitFor(10000, &status)) << "Escape did not end the program";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << readText(log);

    // What it printed (polyk's notes on its growing stream, written out at exit) is shown on the
    // guide's page, which says what the lines are.
    const std::string printed = readText(log), page = readText(GUIDE_PAGE);
    EXPECT_NE(printed, "");
    std::istringstream lines(printed);
    for (std::string line; std::getline(lines, line);)
        EXPECT_NE(page.find("\n" + line + "\n"), std::string::npos) << "not on the page: " << line;
}
