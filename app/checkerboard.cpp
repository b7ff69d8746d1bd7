// The floor's checkerboard image.
#include "umbrix_app.h"

#include <cstdint>
#include <cstddef>
#include <cstdlib>

// Computes the checkerboard texels on the CPU in a single malloc'ed block, turning down sizes
// whose byte count would not fit in size_t.
float *make_texture2(int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    const size_t texels = static_cast<size_t>(width) * static_cast<size_t>(height);
    if (texels > SIZE_MAX / (4 * sizeof(float))) return nullptr;
    float *image = static_cast<float *>(std::malloc(texels * 4 * sizeof(float)));
    if (!image) return nullptr;

    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Bit 4 of a coordinate flips every 16 texels: (16, 0) gives 1 ^ 0 = 1, white, and
            // (16, 16) gives 1 ^ 1 = 0, black.
            const float grey = static_cast<float>(((x >> 4) & 1) ^ ((y >> 4) & 1));
            float *texel = image + (static_cast<size_t>(x) + static_cast<size_t>(width) * y) * 4;
            texel[0] = texel[1] = texel[2] = grey;
            texel[3] = 1.0f;
        }
    }
    return image;
}
