// Saving pictures (window captures, frames read back from GL) as PNG files, and reading them back
// (a compositor's screenshots).
#pragma once

#include "rgb_image.h"

#include <string>

namespace umbrix::tools {

// Writes an 8-bit RGB PNG; false (with a message on standard error) when that fails.
bool writePng(const std::string &path, const RgbImage &image);

// Reads a PNG of any colour type as 8-bit RGB (alpha dropped); false (with a message on standard
// error, and an empty image) when that fails.
bool readPng(const std::string &path, RgbImage &image);

} // namespace umbrix::tools
