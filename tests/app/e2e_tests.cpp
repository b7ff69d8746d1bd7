// The real umbrix program on the test's own virtual X server, driven with XTest input.
// GoogleTest before Xlib, whose macros (None, Bool) would clash with it.
#include <gtest/gtest.h>

#include "child_process.h"
#include "x_driver.h"

#include <X11/keysym.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

using namespace umbrix::tools;

namespace {

constexpr const char *kTitle = "shadow volumes";
constexpr int kFloorTop = 512 - 100; // window rows below this show the floor (top-left origin)

std::string readText(const std::string &path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A scratch directory, removed with its contents at the end.
class ScratchDir {
public:
    ScratchDir() {
        char name[] = "/tmp/umbrix-e2e.XXXXXX";
        path_ = mkdtemp(name) ? name : "";
    }
    ~ScratchDir() {
        if (!path_.empty()) std::system(("rm -rf '" + path_ + "'").c_str());
    }
    const std::string &path() const { return path_; }

private:
    std::string path_;
};

bool copyFile(const std::string &from, const std::string &to) {
    std::ifstream in(from, std::ios::binary);
    std::ofstream out(to, std::ios::binary);
    out << in.rdbuf();
    return in && out;
}

class EndToEnd : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(remote.ok()) << remote.error(); }

    // Starts the program and waits for its first frame.
    void start(const std::string &program, const std::string &directory) {
        log = scratch.path() + "/umbrix.log";
        demo = std::make_unique<ChildProcess>(program, std::vector<std::string>{}, directory, log);
        ASSERT_TRUE(demo->started());
        window = remote.waitForWindow(kTitle, 20000);
        ASSERT_NE(window, 0u) << "no window titled \"" << kTitle << "\"; log:\n" << readText(log);
        picture = remote.captureFirstFrame(window);
        ASSERT_EQ(picture.width, 512);
        ASSERT_EQ(picture.height, 512);
    }

    // Waits for the program to end and gives its exit status (-1 when it did not exit).
    int exitStatus() {
        int status = 0;
        if (!demo->waitFor(10000, &status)) return -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    XDriver remote;
    ScratchDir scratch;
    std::unique_ptr<ChildProcess> demo;
    std::string log;
    Window window = 0;
    RgbImage picture;
};

long brightness(const RgbImage &image, int x0, int y0, int x1, int y1) {
    long sum = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            sum += image.at(x, y)[0] + image.at(x, y)[1] + image.at(x, y)[2];
    return sum;
}

} // namespace

TEST_F(EndToEnd, ShadowButtonArrowKeysAndEscape) {
    start(UMBRIX_PROGRAM, "");
    const RgbImage noShadows = picture;

    remote.click(window, 28, 92);
    const RgbImage shadowed = remote.captureChanged(window, noShadows);
    EXPECT_LT(brightness(shadowed, 0, kFloorTop, 512, 512),
              brightness(noShadows, 0, kFloorTop, 512, 512) * 9 / 10)
        << "selecting \"Shadow\" did not darken the floor";

    remote.pressKey(window, XK_Up, 10);
    const RgbImage moved = remote.captureChanged(window, shadowed);
    EXPECT_GT(countDifferentPixels(shadowed, moved, 0, kFloorTop, 512, 512), 200)
        << "the shadow on the floor did not move";

    remote.pressKey(window, XK_Escape);
    EXPECT_EQ(exitStatus(), 0) << readText(log);
}

TEST_F(EndToEnd, FindsItsShadersFromAnotherDirectoryAndReturnsZeroWhenClosed) {
    start(UMBRIX_PROGRAM, scratch.path());
    // The back wall in the middle of the picture is white and lit.
    const std::uint8_t *centre = picture.at(256, 200);
    EXPECT_GT(centre[0] + centre[1] + centre[2], 3 * 150) << "the scene was not drawn";
    EXPECT_EQ(readText(log).find("Failed to read"), std::string::npos) << readText(log);

    remote.requestClose(window);
    EXPECT_EQ(exitStatus(), 0) << readText(log);
}

// Pixels of the rectangle whose colour lies within `tolerance` of the grey level in every channel.
long countGrey(const RgbImage &image, int level, int tolerance, int x0, int y0, int x1, int y1) {
    long count = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const std::uint8_t *p = image.at(x, y);
            bool grey = true;
            for (int c = 0; c < 3; ++c) grey = grey && std::abs(p[c] - level) <= tolerance;
            count += grey;
        }
    return count;
}

TEST_F(EndToEnd, ShaderThatDidNotLoadIsExplainedInTheWindowAndTheButtonsStillWork) {
    struct Case {
        const char *what;
        bool vertexShader;      // simple.vert is there
        const char *fragment;   // simple.frag's text, or null for the real one
        const char *logMessage; // what the loader says on standard error
    } cases[] = {
        {"missing vertex shader", false, nullptr, "Failed to read simple.vert from disk."},
        {"fragment shader without main", true, "#version 150\nout vec4 c;\n", "error"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ScratchDir dir;
        const std::string copy = dir.path() + "/umbrix";
        ASSERT_TRUE(copyFile(UMBRIX_PROGRAM, copy));
        ASSERT_EQ(chmod(copy.c_str(), 0755), 0);
        if (c.vertexShader) {
            ASSERT_TRUE(copyFile(UMBRIX_SHADER_DIR "/simple.vert", dir.path() + "/simple.vert"));
        }
        if (c.fragment) {
            std::ofstream(dir.path() + "/simple.frag") << c.fragment;
        } else {
            ASSERT_TRUE(copyFile(UMBRIX_SHADER_DIR "/simple.frag", dir.path() + "/simple.frag"));
        }

        start(copy, "/");
        EXPECT_NE(readText(log).find(c.logMessage), std::string::npos) << readText(log);
        EXPECT_GT(brightness(picture, 0, 0, 140, 100), 0) << "the radio buttons are missing";
        EXPECT_EQ(brightness(picture, 0, 220, 512, 512), 0) << "a scene was drawn without shaders";
        // Below the buttons the panel (grey 64: half-opaque grey over black) goes on around the
        // message, written in the labels' black.
        const int below = 106, bottom = 150;
        EXPECT_GT(countGrey(picture, 64, 4, 15, below, 300, bottom), 2000) << "no message panel";
        EXPECT_GT(countGrey(picture, 0, 4, 20, below, 300, bottom), 300) << "no message text";

        remote.click(window, 28, 92); // "Shadow"
        const RgbImage selected = remote.captureChanged(window, picture);
        EXPECT_GT(countDifferentPixels(picture, selected, 15, 20, 40, 100), 20)
            << "the radio dot did not move";

        remote.requestClose(window);
        EXPECT_EQ(exitStatus(), 0) << readText(log);
    }
}
