// native_window_shot PROGRAM TITLE OUTPUT_PNG
// Starts a program on the current X display, waits for its window with that title, saves the
// window's first frame as a PNG and closes the window: the native reference for a web page.
#include "child_process.h"
#include "png_file.h"
#include "x_driver.h"

#include <cstdio>

using namespace umbrix::tools;

int main(int argc, char **argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s PROGRAM TITLE OUTPUT_PNG\n", argv[0]);
        return 2;
    }
    XDriver driver;
    if (!driver.ok()) {
        std::fprintf(stderr, "native_window_shot: %s\n", driver.error().c_str());
        return 1;
    }
    ChildProcess program(argv[1], {});
    if (!program.started()) {
        std::fprintf(stderr, "native_window_shot: could not start %s\n", argv[1]);
        return 1;
    }
    const Window window = driver.waitForWindow(argv[2], 20000);
    if (!window) {
        std::fprintf(stderr, "native_window_shot: no window titled \"%s\" appeared\n", argv[2]);
        return 1;
    }
    const RgbImage frame = driver.captureFirstFrame(window);
    if (frame.empty() || !writePng(argv[3], frame)) {
        std::fprintf(stderr, "native_window_shot: could not save the window's frame\n");
        return 1;
    }
    driver.requestClose(window);
    int status = 0;
    program.waitFor(10000, &status);
    return 0;
}
