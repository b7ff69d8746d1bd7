// Saving captured window pixels as PNG files.
#pragma once

#include "x_remote.h"

#include <string>

namespace umbrix::tools {

// Writes an 8-bit RGB PNG; false (with a message on standard error) when that fails.
bool writePng(const std::string &path, const RgbImage &image);

} // namespace umbrix::tools
