// What the compositor shows: its output captured with weston-screenshooter (weston must run
// with --debug, as scripts/with-wayland starts it), read back as RGB pixels.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace wayland_test {

struct RgbPicture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels; // top row first, red, green, blue

    const std::uint8_t *at(int x, int y) const {
        return &pixels[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 3];
    }
    // The width x height part whose top-left corner is (x, y); empty when it does not fit.
    RgbPicture crop(int x, int y, int cropWidth, int cropHeight) const;
};

// The whole output, or an empty picture with the reason in `error`.
RgbPicture captureOutput(std::string &error);

// Reads and writes 8-bit RGB PNG files; false when that fails.
bool readPng(const std::string &path, RgbPicture &picture);
bool writePng(const std::string &path, const RgbPicture &picture);

} // namespace wayland_test
