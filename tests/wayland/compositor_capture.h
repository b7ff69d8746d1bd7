// What the compositor shows: its output captured with weston-screenshooter (weston must run
// with --debug, as scripts/with-wayland starts it), read back as RGB pixels.
#pragma once

#include "rgb_image.h"

#include <string>

namespace wayland_test {

using umbrix::tools::RgbImage;

// The whole output, or an empty picture with the reason in `error`.
RgbImage captureOutput(std::string &error);

// The width x height part of picture whose top-left corner is (x, y); empty when it does not fit.
RgbImage crop(const RgbImage &picture, int x, int y, int width, int height);

} // namespace wayland_test
