/*
 * Writes packed RGB rows to a PNG file through libpng.
 */
#include "png_file.h"

#include <png.h>

#include <cstdio>

bool writePng(const std::string &path, int width, int height,
              const std::vector<std::uint8_t> &rgb) {
    // The product is computed in size_t so that large dimensions don't overflow int; surplus bytes
    // are accepted and ignored.
    if (rgb.size() < static_cast<size_t>(width) * height * 3) return false;
    std::FILE *file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // An error inside libpng jumps back to this setjmp with a nonzero value, so ok becomes false,
    // the writing block is skipped and the cleanup below still runs.
    bool ok = png != nullptr && info != nullptr && setjmp(png_jmpbuf(png)) == 0;
    if (ok) {
        png_init_io(png, file);
        png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        for (int y = 0; y < height; ++y)
            png_write_row(png,
                          const_cast<png_bytep>(rgb.data() + static_cast<size_t>(y) * width * 3));
        png_write_end(png, nullptr);
    }
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    return ok;
}
