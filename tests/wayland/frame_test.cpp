// The demo's four render modes drawn under the Wayland host and read back, against the frames
// the same program draws under the X11 host (in a private X server, run from here); and the last
// frame as the compositor shows it against the same frame as the X server shows it.
//
// Run with --dump DIR, the program only writes the four frames it draws, and the window's
// picture, to DIR and exits; that is how the X11 frames are made.
// GoogleTest before Xlib, whose macros (None, Bool) would clash with it.
#include <gtest/gtest.h>

#include "compositor_capture.h"
#include "png_file.h"
#include "umbrix_app.h"
#include "wren.h"
#include "x_driver.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace wayland_test {
namespace {

constexpr int kFrameSize = 512; // the demo's window
constexpr int kModes = 4;
const char *const kModeNames[kModes] = {"no-shadows", "no-light", "volume", "shadow"};

using Frame = std::vector<std::uint8_t>; // RGB, top row first

std::vector<Frame> gFrames; // drawn by the display callback, one per mode

// Draws each mode into the back buffer and reads it back before the layer presents the last.
void drawEveryMode() {
    gFrames.clear();
    for (int mode = 0; mode < kModes; ++mode) {
        rendermode = mode;
        redraw(); // its swap request does nothing: the layer presents after this callback
        std::vector<std::uint8_t> rgba(std::size_t(kFrameSize) * kFrameSize * 4);
        glReadBuffer(GL_BACK);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, kFrameSize, kFrameSize, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        Frame frame;
        frame.reserve(std::size_t(kFrameSize) * kFrameSize * 3);
        for (int y = kFrameSize - 1; y >= 0; --y) {
            for (int x = 0; x < kFrameSize; ++x) {
                const std::uint8_t *p = &rgba[(std::size_t(y) * kFrameSize + x) * 4];
                frame.insert(frame.end(), p, p + 3);
            }
        }
        gFrames.push_back(std::move(frame));
    }
    glutExit();
}

// The demo's window and scene under whichever host the layer chose, its modes drawn once.
bool drawFrames(const char *programName) {
    if (startSceneForTools(programName, UMBRIX_SHADER_DIR "/simple.vert",
                           UMBRIX_SHADER_DIR "/simple.frag") == 0) {
        return false;
    }
    glutDisplayFunc(drawEveryMode);
    glutMainLoop();
    return gFrames.size() == kModes;
}

std::string framePath(const std::string &dir, const char *name) {
    return dir + "/" + name + ".rgb";
}

bool writeFrame(const std::string &path, const Frame &frame) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char *>(frame.data()), std::streamsize(frame.size()));
    return bool(out);
}

bool readFrame(const std::string &path, Frame &frame) {
    frame.assign(std::size_t(kFrameSize) * kFrameSize * 3, 0);
    std::ifstream in(path, std::ios::binary);
    in.read(reinterpret_cast<char *>(frame.data()), std::streamsize(frame.size()));
    return bool(in);
}

// The X11 side: the four frames, then the window's picture as the X server shows it.
int dumpFrames(const std::string &dir) {
    if (!drawFrames("wayland_frame_tests (X11)")) return 1;
    for (int mode = 0; mode < kModes; ++mode) {
        if (!writeFrame(framePath(dir, kModeNames[mode]), gFrames[std::size_t(mode)])) return 1;
    }
    umbrix::tools::XDriver remote;
    const Window window = remote.ok() ? remote.waitForWindow("shadow volumes", 5000) : 0;
    const RgbImage shown = window ? remote.captureSettled(window) : RgbImage{};
    if (shown.width != kFrameSize || shown.height != kFrameSize) return 1;
    return writeFrame(framePath(dir, "shown"), shown.pixels) ? 0 : 1;
}

RgbImage pictureOf(const Frame &frame) {
    RgbImage picture;
    picture.width = picture.height = kFrameSize;
    picture.pixels = frame;
    return picture;
}

// How far two frames lie apart: the largest channel difference and the pixels that differ.
struct Difference {
    int largest = 0;
    long pixels = 0;
};

Difference difference(const Frame &a, const Frame &b) {
    Difference d;
    for (std::size_t i = 0; i + 2 < a.size() && i + 2 < b.size(); i += 3) {
        int pixel = 0;
        for (std::size_t c = 0; c < 3; ++c) pixel = std::max(pixel, std::abs(a[i + c] - b[i + c]));
        d.largest = std::max(d.largest, pixel);
        d.pixels += pixel > 0;
    }
    return d;
}

// Where the frame lies in the compositor's picture, found by its top row; false when nowhere.
bool locate(const RgbImage &output, const Frame &frame, int &left, int &top) {
    const std::size_t row = std::size_t(kFrameSize) * 3;
    for (top = 0; top + kFrameSize <= output.height; ++top) {
        for (left = 0; left + kFrameSize <= output.width; ++left) {
            if (std::equal(frame.begin(), frame.begin() + std::ptrdiff_t(row),
                           output.at(left, top))) {
                return true;
            }
        }
    }
    return false;
}

class WaylandFrames : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        char scratch[] = "/tmp/umbrix-frames.XXXXXX";
        if (!mkdtemp(scratch)) return;
        dir = scratch;
        char self[4096] = {};
        const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
        if (length <= 0) return;
        // The same program under the X11 host, in an X server of its own.
        const std::string command =
            std::string(UMBRIX_SCRIPTS_DIR "/with-xserver env WREN_HOST=x11 '") + self +
            "' --dump '" + dir + "' >'" + dir + "/x11.log' 2>&1";
        x11Drawn = std::system(command.c_str()) == 0;
        x11Frames.resize(kModes);
        for (int mode = 0; x11Drawn && mode < kModes; ++mode) {
            x11Drawn = readFrame(framePath(dir, kModeNames[mode]), x11Frames[std::size_t(mode)]);
        }
        x11Drawn = x11Drawn && readFrame(framePath(dir, "shown"), x11Shown);
        waylandDrawn = drawFrames("wayland_frame_tests");
    }
    static void TearDownTestSuite() {
        if (!dir.empty()) std::system(("rm -rf '" + dir + "'").c_str());
    }

    static std::string dir;
    static bool x11Drawn, waylandDrawn;
    static std::vector<Frame> x11Frames;
    static Frame x11Shown; // the last frame as the X server shows it
};

std::string WaylandFrames::dir;
bool WaylandFrames::x11Drawn = false, WaylandFrames::waylandDrawn = false;
std::vector<Frame> WaylandFrames::x11Frames;
Frame WaylandFrames::x11Shown;

// Both hosts render with the same Mesa software rasteriser into RGBA8 framebuffers with depth
// 24, stencil 8 and 4 samples, resolved the same way: the frames must be identical, pixel for
// pixel. (A tolerance would only hide a difference in configuration, such as a missing
// multisample buffer, which moves edge pixels by far more than one step.)
TEST_F(WaylandFrames, EveryModeMatchesTheX11FrameOfTheSameMode) {
    ASSERT_TRUE(x11Drawn) << "the X11 frames were not drawn; see " << dir << "/x11.log";
    ASSERT_TRUE(waylandDrawn);
    for (int mode = 0; mode < kModes; ++mode) {
        const Difference d = difference(gFrames[std::size_t(mode)], x11Frames[std::size_t(mode)]);
        EXPECT_EQ(d.largest, 0) << kModeNames[mode] << ": " << d.pixels << " pixels differ";
        if (d.largest != 0) {
            umbrix::tools::writePng(std::string(kModeNames[mode]) + "-wayland.png",
                                    pictureOf(gFrames[std::size_t(mode)]));
            umbrix::tools::writePng(std::string(kModeNames[mode]) + "-x11.png",
                                    pictureOf(x11Frames[std::size_t(mode)]));
        }
    }
    // The modes differ from each other, so equal frames mean the modes were drawn.
    EXPECT_GT(difference(gFrames[0], gFrames[1]).pixels, 1000);
    EXPECT_GT(difference(gFrames[2], gFrames[3]).pixels, 1000);
}

// What reaches the screen is the multisampled frame resolved, and on Wayland blended by its
// alpha unless the host makes it opaque: the compositor's picture of the last frame must equal
// the X server's picture of it, pixel for pixel.
TEST_F(WaylandFrames, TheCompositorShowsTheLastFrameAsTheXServerDoes) {
    ASSERT_TRUE(x11Drawn) << "the X11 frames were not drawn; see " << dir << "/x11.log";
    ASSERT_TRUE(waylandDrawn);
    std::string error;
    RgbImage output;
    int left = 0, top = 0;
    bool found = false;
    // The frame reaches the screen with the compositor's next repaint.
    for (int attempt = 0; attempt < 20 && !found; ++attempt) {
        output = captureOutput(error);
        ASSERT_TRUE(error.empty()) << error;
        found = locate(output, x11Shown, left, top);
        if (!found) usleep(50 * 1000);
    }
    if (!found) {
        umbrix::tools::writePng("wayland-output.png", output);
        umbrix::tools::writePng("x11-shown.png", pictureOf(x11Shown));
    }
    ASSERT_TRUE(found) << "the X server's picture is nowhere on the output (see "
                          "wayland-output.png and x11-shown.png)";
    const Difference d =
        difference(crop(output, left, top, kFrameSize, kFrameSize).pixels, x11Shown);
    EXPECT_EQ(d.largest, 0) << d.pixels << " pixels differ";
    EXPECT_GE(top, 24) << "libdecor's title bar lies above the frame";
}

} // namespace
} // namespace wayland_test

int main(int argc, char **argv) {
    if (argc == 3 && std::string(argv[1]) == "--dump") return wayland_test::dumpFrames(argv[2]);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
