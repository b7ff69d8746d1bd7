// libpng writer and reader for RGB images.
#include "png_file.h"

#include <png.h>

#include <cstdio>
#include <utility>
#include <vector>

namespace umbrix::tools {

namespace {

// libpng reports failures by longjmp; nothing here is modified between setjmp and the jump.
bool writeImage(png_structp png, png_infop info, FILE *file, const RgbImage &image) {
    // A libpng error in one of the calls below lands here a second time with a nonzero value. Only
    // false is returned then: the structures and the file belong to writePng, which releases them
    // on both paths.
    if (setjmp(png_jmpbuf(png))) return false;
    png_init_io(png, file);
    png_set_IHDR(png, info, image.width, image.height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < image.height; ++y)
        png_write_row(png, const_cast<png_bytep>(image.at(0, y)));
    png_write_end(png, nullptr);
    return true;
}

} // namespace

bool writePng(const std::string &path, const RgbImage &image) {
    // The size check keeps writeImage from reading past the buffer: a 4 x 2 image needs 4 * 2 * 3
    // = 24 bytes.
    if (image.empty() || image.width <= 0 || image.height <= 0 ||
        image.pixels.size() < static_cast<size_t>(image.width) * image.height * 3) {
        std::fprintf(stderr, "%s: no complete picture to save\n", path.c_str());
        return false;
    }
    FILE *file = std::fopen(path.c_str(), "wb");
    if (!file) {
        std::perror(path.c_str());
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    bool ok = png && info && writeImage(png, info, file, image);
    // Also reached when a create call returned null, which libpng accepts here.
    png_destroy_write_struct(&png, &info);
    // fclose flushes what is still buffered, so a full disk may show only now.
    if (std::fclose(file) != 0) ok = false;
    if (!ok) std::fprintf(stderr, "%s: could not write the PNG file\n", path.c_str());
    return ok;
}

bool readPng(const std::string &path, RgbImage &image) {
    // Reset first, so each failure below leaves the caller an empty image.
    image = RgbImage{};
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&png, path.c_str())) {
        // Set before PNG_IMAGE_SIZE, which computes the buffer size from the format.
        png.format = PNG_FORMAT_RGB;
        std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(png));
        // A row stride of 0 means rows without padding, the layout RgbImage::at relies on.
        if (png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr)) {
            image.width = static_cast<int>(png.width);
            image.height = static_cast<int>(png.height);
            image.pixels = std::move(pixels);
            return true;
        }
    }
    std::fprintf(stderr, "%s: could not read the PNG file (%s)\n", path.c_str(), png.message);
    png_image_free(&png);
    return false;
}

} // namespace umbrix::tools
