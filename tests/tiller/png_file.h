// Saving a frame as a PNG picture.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// rgb: width x height pixels of three bytes, top row first. Returns false when it cannot write.
bool writePng(const std::string &path, int width, int height, const std::vector<std::uint8_t> &rgb);
