// The demo and the examples under Wine draw what they draw on X11: the demo's four render modes,
// captured through the screenshot tool from the Windows program and from the native one, and the
// examples' first frames, compared pixel by pixel. The programs run from the test's folder, not
// their own: home() must find their shaders beside them.
// gtest first: Xlib's macros (None, Bool) would break its templates.
#include <gtest/gtest.h>

#include "child_process.h"
#include "png_file.h"
#include "program_run.h"
#include "x_driver.h"

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

using namespace umbrix::tools;
using umbrix::win32_tests::ProgramRun;

namespace {

const char *const kModes[] = {"no-shadows.png", "no-light.png", "volume.png", "shadow.png"};

// The web tests' tolerance, for the same reason: one scene through the same shaders may resolve
// the pixels on silhouettes differently when the two GLs multisample differently. A pixel may
// differ by kChannelTolerance levels per channel; beyond that it must lie on an edge of the
// X11 frame (a neighbour within two pixels differs by more than kEdgeContrast), save
// kOffEdgeAllowance pixels, and at most kDifferingShare of the frame may differ so. Both sides
// here are Mesa's llvmpipe, so the frames are expected to be equal.
constexpr int kChannelTolerance = 8;
constexpr int kEdgeContrast = 8;
constexpr long kOffEdgeAllowance = 16;
constexpr double kDifferingShare = 0.01;
constexpr double kMeanTolerance = 1.0;

struct Comparison {
    long differing = 0; // pixels with any difference
    long over = 0;      // pixels beyond kChannelTolerance
    long offEdge = 0;   // those of them away from the reference's edges
    int maxDifference = 0;
    double meanDifference = 0;
};

int channelDifference(const std::uint8_t *a, const std::uint8_t *b) {
    int most = 0;
    for (int c = 0; c < 3; ++c) most = std::max(most, std::abs(int(a[c]) - int(b[c])));
    return most;
}

bool nearEdge(const RgbImage &image, int x, int y) {
    for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
            const int nx = x + dx, ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= image.width || ny >= image.height) continue;
            if (channelDifference(image.at(x, y), image.at(nx, ny)) > kEdgeContrast) return true;
        }
    }
    return false;
}

// Pixels left out of a comparison: [left, right) x [top, bottom).
struct Area {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool holds(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

Comparison compare(const RgbImage &frame, const RgbImage &reference, const Area &ignored) {
    Comparison result;
    double sum = 0;
    for (int y = 0; y < reference.height; ++y) {
        for (int x = 0; x < reference.width; ++x) {
            if (ignored.holds(x, y)) continue;
            const std::uint8_t *a = frame.at(x, y), *b = reference.at(x, y);
            for (int c = 0; c < 3; ++c) sum += std::abs(int(a[c]) - int(b[c]));
            const int difference = channelDifference(a, b);
            result.maxDifference = std::max(result.maxDifference, difference);
            if (difference > 0) ++result.differing;
            if (difference <= kChannelTolerance) continue;
            ++result.over;
            if (!nearEdge(reference, x, y)) ++result.offEdge;
        }
    }
    result.meanDifference = sum / (3.0 * reference.width * reference.height);
    return result;
}

// The screenshot tool's frames of program (a path the tool can start) into directory.
void capture(const std::string &program, const std::string &directory) {
    ChildProcess tool(UMBRIX_SCREENSHOT_DRIVER, {program, directory}, "", directory + ".log");
    int status = 0;
    ASSERT_TRUE(tool.waitFor(180000, &status)) << "the screenshot tool did not end";
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the screenshot tool failed; see " << directory << ".log";
}

// The frames compare within the tolerance; the figures are printed for the record.
void expectSameFrame(const RgbImage &wine, const RgbImage &x11, const std::string &name,
                     const Area &ignored = Area{}) {
    ASSERT_EQ(wine.width, x11.width);
    ASSERT_EQ(wine.height, x11.height);
    const Comparison c = compare(wine, x11, ignored);
    std::printf("%s: %ld of %d pixels differ (%ld by more than %d levels, %ld of them off "
                "edges; largest difference %d, mean %.3f)\n",
                name.c_str(), c.differing, x11.width * x11.height, c.over, kChannelTolerance,
                c.offEdge, c.maxDifference, c.meanDifference);
    EXPECT_LE(c.offEdge, kOffEdgeAllowance);
    EXPECT_LE(double(c.over), kDifferingShare * x11.width * x11.height);
    EXPECT_LT(c.meanDifference, kMeanTolerance);
}

TEST(WineFrames, TheDemosFourModesMatchItsX11Frames) {
    const std::string output = UMBRIX_TEST_OUTPUT;
    ASSERT_NO_FATAL_FAILURE(capture(UMBRIX_NATIVE_DEMO, output + "/x11-frames"));
    ASSERT_NO_FATAL_FAILURE(capture(UMBRIX_DEMO_UNDER_WINE, output + "/wine-frames"));
    for (const char *mode : kModes) {
        SCOPED_TRACE(mode);
        RgbImage wine, x11;
        ASSERT_TRUE(readPng(output + "/wine-frames/" + mode, wine));
        ASSERT_TRUE(readPng(output + "/x11-frames/" + mode, x11));
        expectSameFrame(wine, x11, mode);
    }
}

#if UMBRIX_WITH_EXAMPLES
struct Example {
    const char *folder; // in examples/
    const char *name;   // of its program
    const char *title;  // of its window
    Area measured;      // what shows a measurement, never the same twice
};
// The shadow lab's frame-time readout (the browser test leaves out the same).
constexpr Area kLabReadout{92, 288, 290, 312};
const Example kExamples[] = {{"hello-triangle", "hello-triangle", "hello triangle", {}},
                             {"lighting", "lighting", "lighting", {}},
                             {"widgets", "widgets", "widgets", {}},
                             {"stencil-basics", "stencil-basics", "stencil basics", {}},
                             {"shadow-lab", "shadow-lab", "shadow lab", kLabReadout},
                             {"render-to-texture", "render-to-texture", "render to texture", {}},
                             {"getting-started", "first", "my first Umbrix program", {}}};

// The program's first frame; closes its window and expects it to end with status 0.
RgbImage firstFrame(XDriver &remote, const std::string &program, const Example &example,
                    const std::string &log) {
    ProgramRun run(program, {}, log);
    const Window window = remote.waitForWindow(example.title, 30000);
    EXPECT_NE(window, 0u) << run.output();
    if (!window) return RgbImage{};
    const RgbImage frame = remote.captureFirstFrame(window);
    remote.requestClose(window);
    EXPECT_TRUE(run.endsWith(0)) << run.output();
    return frame;
}

TEST(WineFrames, TheExamplesShowWhatTheyShowOnX11) {
    XDriver remote;
    ASSERT_TRUE(remote.ok()) << remote.error();
    const std::string output = UMBRIX_TEST_OUTPUT;
    for (const Example &example : kExamples) {
        SCOPED_TRACE(example.name);
        const std::string folder = std::string("/examples/") + example.folder + "/";
        const RgbImage x11 = firstFrame(remote, UMBRIX_NATIVE_BUILD + folder + example.name,
                                        example, output + "/" + example.name + "-x11.log");
        const RgbImage wine =
            firstFrame(remote, std::string(UMBRIX_WINDOWS_BUILD) + folder + example.name + ".exe",
                       example, output + "/" + example.name + "-wine.log");
        ASSERT_FALSE(wine.empty());
        ASSERT_FALSE(x11.empty());
        // Kept for a look when they differ.
        writePng(output + "/" + example.name + "-x11.png", x11);
        writePng(output + "/" + example.name + "-wine.png", wine);
        expectSameFrame(wine, x11, example.name, example.measured);
    }
}

#endif

} // namespace
