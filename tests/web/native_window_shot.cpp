// native_window_shot PROGRAM TITLE OUTPUT_PNG [X Y CLICKED_PNG]... [-- ARGUMENT...]
// Starts a program (with the arguments after --) on the current X display, waits for its window
// with that title, saves the window's first frame as a PNG, then for each X Y CLICKED_PNG clicks
// the window at (X, Y) (view pixels from its top-left corner) and saves the frame that the click
// leads to; then closes the window. The native reference for a web page and for the same clicks on
// it.
#include "child_process.h"
#include "png_file.h"
#include "x_driver.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace umbrix::tools;

namespace {

bool parseCoordinate(const char *text, int &value) {
    char *end = nullptr;
    const long parsed = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || parsed < 0 || parsed > 100000) return false;
    value = int(parsed);
    return true;
}

bool save(const RgbImage &frame, const char *path) {
    if (frame.empty() || !writePng(path, frame)) {
        std::fprintf(stderr, "native_window_shot: could not save the window's frame as %s\n", path);
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv) {
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]) == "--") {
            arguments.assign(argv + i + 1, argv + argc);
            argc = i;
            break;
        }
    if (argc < 4 || (argc - 4) % 3 != 0) {
        std::fprintf(stderr,
                     "usage: %s PROGRAM TITLE OUTPUT_PNG [X Y CLICKED_PNG]... [-- ARGUMENT...]\n",
                     argv[0]);
        return 2;
    }
    for (int i = 4; i < argc; i += 3) {
        int x = 0, y = 0;
        if (!parseCoordinate(argv[i], x) || !parseCoordinate(argv[i + 1], y)) {
            std::fprintf(stderr, "native_window_shot: \"%s %s\" is not a point (X Y)\n", argv[i],
                         argv[i + 1]);
            return 2;
        }
    }
    XDriver driver;
    if (!driver.ok()) {
        std::fprintf(stderr, "native_window_shot: %s\n", driver.error().c_str());
        return 1;
    }
    ChildProcess program(argv[1], arguments);
    if (!program.started()) {
        std::fprintf(stderr, "native_window_shot: could not start %s\n", argv[1]);
        return 1;
    }
    const Window window = driver.waitForWindow(argv[2], 20000);
    if (!window) {
        std::fprintf(stderr, "native_window_shot: no window titled \"%s\" appeared\n", argv[2]);
        return 1;
    }
    RgbImage frame = driver.captureFirstFrame(window);
    if (!save(frame, argv[3])) return 1;
    for (int i = 4; i < argc; i += 3) {
        int x = 0, y = 0;
        parseCoordinate(argv[i], x);
        parseCoordinate(argv[i + 1], y);
        driver.click(window, x, y);
        const RgbImage clicked = driver.captureChanged(window, frame);
        if (countDifferentPixels(clicked, frame, 0, 0, frame.width, frame.height) == 0) {
            std::fprintf(stderr, "native_window_shot: a click at %d, %d changed nothing\n", x, y);
            return 1;
        }
        if (!save(clicked, argv[i + 2])) return 1;
        frame = clicked;
    }
    driver.requestClose(window);
    int status = 0;
    program.waitFor(10000, &status);
    return 0;
}
