// Saving pictures (window captures, frames read back from GL) as PNG files.
#pragma once

#include "rgb_image.h"

#include <string>

namespace umbrix::tools {

// Writes an 8-bit RGB PNG; false (with a message on standard error) when that fails.
bool writePng(const std::string &path, const RgbImage &image);

} // namespace umbrix::tools
