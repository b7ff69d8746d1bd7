/*
 * Takes pictures of the compositor's output by running an external screenshot program in a scratch
 * directory, and cuts rectangles out of such pictures. Both functions report failure through an
 * empty picture; the capture also gives a reason in a string.
 */
#include "compositor_capture.h"
#include "png_file.h"

#include <dirent.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace wayland_test {

RgbImage crop(const RgbImage &picture, int x, int y, int width, int height) {
    RgbImage part;
    if (x < 0 || y < 0 || width < 0 || height < 0 || x + width > picture.width ||
        y + height > picture.height) {
        return part;
    }
    part.width = width;
    part.height = height;
    for (int row = 0; row < height; ++row) {
        const std::uint8_t *begin = picture.at(x, y + row);
        // Rows are copied one at a time because the part's rows aren't adjacent in the source;
        // each pixel takes three bytes.
        part.pixels.insert(part.pixels.end(), begin, begin + std::size_t(width) * 3);
    }
    return part;
}

// A successful capture doesn't touch error, so callers that test it must pass in an empty string.
RgbImage captureOutput(std::string &error) {
    char dirName[] = "/tmp/umbrix-capture.XXXXXX";
    if (!mkdtemp(dirName)) {
        error = "no scratch directory";
        return {};
    }
    const std::string dir = dirName;
    // The screenshooter writes wayland-screenshot-<time>.png into its working directory.
    const std::string command = "cd '" + dir + "' && weston-screenshooter >/dev/null 2>&1";
    RgbImage picture;
    if (std::system(command.c_str()) != 0) {
        error = "weston-screenshooter failed (is weston running with --debug?)";
    } else if (DIR *listing = opendir(dir.c_str())) {
        while (dirent *entry = readdir(listing)) {
            if (std::strstr(entry->d_name, ".png"))
                umbrix::tools::readPng(dir + "/" + entry->d_name, picture);
        }
        closedir(listing);
        if (picture.pixels.empty()) error = "weston-screenshooter wrote no readable picture";
    }
    // Runs after a failed screenshot too, so no scratch directory piles up.
    std::system(("rm -rf '" + dir + "'").c_str());
    return picture;
}

} // namespace wayland_test
