// umbrix_screenshot_driver UMBRIX OUTPUT_DIR
// Starts the demo on the current X display, clicks each render-mode radio button with real input,
// saves one PNG of the window per mode, closes the window and prints the paths of the pictures.
#include "child_process.h"
#include "png_file.h"
#include "x_driver.h"

#include <sys/stat.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdio>
#include <string>

using namespace umbrix::tools;

namespace {

struct ModeShot {
    const char *file;
    int buttonY; // centre of the radio button's cell, in window pixels from the top
};

// The four radio buttons stand in one column at the panel's top left, 20 pixels apart.
constexpr int kButtonX = 28;
const ModeShot kShots[] = {
    {"no-shadows.png", 32}, {"no-light.png", 52}, {"volume.png", 72}, {"shadow.png", 92}};

int fail(const char *message) {
    std::fprintf(stderr, "screenshots: %s\n", message);
    return 1;
}

} // namespace

int main(int argc, char **argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s UMBRIX OUTPUT_DIR\n", argv[0]);
        return 2;
    }
    const std::string outputDir = argv[2];
    if (mkdir(outputDir.c_str(), 0755) != 0 && errno != EEXIST) {
        std::perror(outputDir.c_str());
        return 1;
    }

    XDriver remote;
    if (!remote.ok()) return fail(remote.error().c_str());

    ChildProcess demo(argv[1], {}, "", outputDir + "/umbrix.log");
    if (!demo.started()) return fail("could not start the demo");
    const Window window = remote.waitForWindow("shadow volumes", 20000);
    if (!window) return fail("the demo's window did not appear (see umbrix.log)");

    RgbImage picture = remote.captureFirstFrame(window);
    std::string saved;
    for (const ModeShot &shot : kShots) {
        remote.click(window, kButtonX, shot.buttonY);
        picture = remote.captureChanged(window, picture, 2000);
        const std::string path = outputDir + "/" + shot.file;
        if (!writePng(path, picture)) return 1;
        saved += path + "\n";
    }

    remote.requestClose(window);
    int status = 0;
    if (!demo.waitFor(10000, &status)) return fail("the demo did not end after its window closed");
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return fail("the demo did not end with status 0 (see umbrix.log)");

    std::fputs(saved.c_str(), stdout);
    return 0;
}
