// A picture as the tools and tests handle it: window captures, frames read back from GL.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace umbrix::tools {

// Pixels top row first, three bytes (red, green, blue) per pixel.
struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    bool empty() const { return pixels.empty(); }
    const std::uint8_t *at(int x, int y) const {
        return &pixels[(static_cast<std::size_t>(y) * width + x) * 3];
    }
};

} // namespace umbrix::tools
