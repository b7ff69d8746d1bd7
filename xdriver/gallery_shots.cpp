// umbrix_gallery_shots TABLE BUILD_DIR OUTPUT_DIR [--compare|--update GALLERY_DIR] [NAME...]
// Starts each example of the gallery table (or only those named) on the current X display, saves
// its window's first frame as OUTPUT_DIR/NAME.png, then closes the window. With --compare each
// frame is also compared with GALLERY_DIR/NAME.png, and the tool fails, naming the examples, when
// any differs beyond the tolerance below: the gallery's pictures then no longer show what the
// examples draw. With --update (scripts/gallery-pictures) a frame replaces its picture when it
// differs so, or when there is none; a picture that still matches is kept as it is.
#include "child_process.h"
#include "gallery_table.h"
#include "png_file.h"
#include "x_driver.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

using namespace umbrix::tools;

namespace {

// The pictures are made by the same software renderer (Mesa's llvmpipe) as the frames they are
// compared with, and on one machine the two agree to the bit. Another processor (other vector
// instructions) or another Mesa release rounds shading a little differently and may cover a
// silhouette's pixel or not, so a channel may differ by kChannelTolerance levels, and
// kDifferingShare of the frame by more. A stale picture differs far beyond that: a moved shape,
// another colour or a changed panel changes thousands of pixels by tens of levels.
constexpr int kChannelTolerance = 4;
constexpr double kDifferingShare = 0.002;
constexpr int kWindowTimeoutMs = 20000;
constexpr int kCloseTimeoutMs = 10000;

struct Options {
    std::string table, buildDir, outputDir, galleryDir; // galleryDir empty: no comparison
    bool update = false;                                // replace pictures that differ
    std::vector<std::string> only;
};

// Pixels outside `ignored` with a channel differing by more than kChannelTolerance; -1 when the
// sizes differ.
long pixelsBeyondTolerance(const RgbImage &frame, const RgbImage &picture, const PixelRect &ignored,
                           long *compared) {
    if (frame.width != picture.width || frame.height != picture.height) return -1;
    long over = 0;
    *compared = 0;
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            if (ignored.contains(x, y)) continue;
            ++*compared;
            const std::uint8_t *a = frame.at(x, y), *b = picture.at(x, y);
            for (int c = 0; c < 3; ++c) {
                if (std::abs(int(a[c]) - int(b[c])) > kChannelTolerance) {
                    ++over;
                    break;
                }
            }
        }
    }
    return over;
}

// The example's first frame, or an empty image (said why on standard error).
RgbImage firstFrame(XDriver &driver, const GalleryEntry &entry, const Options &options) {
    const std::string program = options.buildDir + "/" + entry.program;
    ChildProcess child(program, entry.arguments, "", options.outputDir + "/" + entry.name + ".log");
    if (!child.started()) {
        std::fprintf(stderr, "gallery: could not start %s\n", program.c_str());
        return {};
    }
    const Window window = driver.waitForWindow(entry.title.c_str(), kWindowTimeoutMs);
    if (!window) {
        std::fprintf(stderr, "gallery: %s: no window titled \"%s\" appeared (see %s.log)\n",
                     entry.name.c_str(), entry.title.c_str(), entry.name.c_str());
        return {};
    }
    RgbImage frame = driver.captureFirstFrame(window);
    driver.requestClose(window);
    int status = 0;
    if (!child.waitFor(kCloseTimeoutMs, &status))
        std::fprintf(stderr, "gallery: %s did not end when its window was closed\n",
                     entry.name.c_str());
    return frame;
}

// Compares with the gallery's picture; prints what differs and returns false when it is not the
// same frame.
bool matchesPicture(const GalleryEntry &entry, const RgbImage &frame, const Options &options) {
    RgbImage picture;
    const std::string path = options.galleryDir + "/" + entry.name + ".png";
    if (!readPng(path, picture)) return false; // said why
    long compared = 0;
    const long over = pixelsBeyondTolerance(frame, picture, entry.ignored, &compared);
    if (over < 0) {
        std::fprintf(stderr, "gallery: %s: the frame is %d x %d, its picture %s %d x %d\n",
                     entry.name.c_str(), frame.width, frame.height, path.c_str(), picture.width,
                     picture.height);
        return false;
    }
    const bool same = double(over) <= kDifferingShare * double(compared);
    std::printf("%-20s %ld of %ld pixels differ by more than %d levels%s\n", entry.name.c_str(),
                over, compared, kChannelTolerance, same ? "" : ": NOT the gallery's picture");
    return same;
}

bool parseOptions(int argc, char **argv, Options &options) {
    if (argc < 4) return false;
    options.table = argv[1];
    options.buildDir = argv[2];
    options.outputDir = argv[3];
    for (int i = 4; i < argc; ++i) {
        const bool update = std::strcmp(argv[i], "--update") == 0;
        if (update || std::strcmp(argv[i], "--compare") == 0) {
            if (++i == argc || !options.galleryDir.empty()) return false;
            options.galleryDir = argv[i];
            options.update = update;
        } else {
            options.only.push_back(argv[i]);
        }
    }
    return true;
}

} // namespace

int main(int argc, char **argv) {
    Options options;
    if (!parseOptions(argc, argv, options)) {
        std::fprintf(
            stderr,
            "usage: %s TABLE BUILD_DIR OUTPUT_DIR [--compare|--update GALLERY_DIR] [NAME...]\n",
            argv[0]);
        return 2;
    }
    std::vector<GalleryEntry> entries;
    std::string error;
    if (!readGalleryTable(options.table, entries, &error)) {
        std::fprintf(stderr, "gallery: %s\n", error.c_str());
        return 2;
    }
    for (const std::string &name : options.only) {
        if (std::none_of(entries.begin(), entries.end(),
                         [&](const GalleryEntry &e) { return e.name == name; })) {
            std::fprintf(stderr, "gallery: no example named \"%s\" in %s\n", name.c_str(),
                         options.table.c_str());
            return 2;
        }
    }
    if (mkdir(options.outputDir.c_str(), 0755) != 0 && errno != EEXIST) {
        std::perror(options.outputDir.c_str());
        return 1;
    }
    XDriver driver;
    if (!driver.ok()) {
        std::fprintf(stderr, "gallery: %s\n", driver.error().c_str());
        return 1;
    }

    std::vector<std::string> failed;
    for (const GalleryEntry &entry : entries) {
        if (!options.only.empty() &&
            std::find(options.only.begin(), options.only.end(), entry.name) == options.only.end())
            continue;
        const RgbImage frame = firstFrame(driver, entry, options);
        const std::string path = options.outputDir + "/" + entry.name + ".png";
        bool good = !frame.empty() && writePng(path, frame);
        if (good && !options.galleryDir.empty() && !matchesPicture(entry, frame, options)) {
            const std::string picture = options.galleryDir + "/" + entry.name + ".png";
            good = options.update && writePng(picture, frame);
            if (good)
                std::printf("%-20s picture replaced: %s\n", entry.name.c_str(), picture.c_str());
        }
        if (!good) failed.push_back(entry.name);
    }
    if (!failed.empty()) {
        std::string names;
        for (const std::string &name : failed) names += " " + name;
        std::fprintf(stderr, "gallery: failed:%s\n", names.c_str());
        return 1;
    }
    return 0;
}
