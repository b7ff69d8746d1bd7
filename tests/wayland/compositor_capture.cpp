#include "compositor_capture.h"

#include <png.h>

#include <dirent.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace wayland_test {

RgbPicture RgbPicture::crop(int x, int y, int cropWidth, int cropHeight) const {
    RgbPicture part;
    if (x < 0 || y < 0 || x + cropWidth > width || y + cropHeight > height) return part;
    part.width = cropWidth;
    part.height = cropHeight;
    for (int row = 0; row < cropHeight; ++row) {
        const std::uint8_t *begin = at(x, y + row);
        part.pixels.insert(part.pixels.end(), begin, begin + std::size_t(cropWidth) * 3);
    }
    return part;
}

bool readPng(const std::string &path, RgbPicture &picture) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
    image.format = PNG_FORMAT_RGB;
    picture.width = int(image.width);
    picture.height = int(image.height);
    picture.pixels.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, picture.pixels.data(), 0, nullptr)) {
        png_image_free(&image);
        picture = RgbPicture{};
        return false;
    }
    return true;
}

bool writePng(const std::string &path, const RgbPicture &picture) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(picture.width);
    image.height = png_uint_32(picture.height);
    image.format = PNG_FORMAT_RGB;
    return png_image_write_to_file(&image, path.c_str(), 0, picture.pixels.data(), 0, nullptr) != 0;
}

RgbPicture captureOutput(std::string &error) {
    char dirName[] = "/tmp/umbrix-capture.XXXXXX";
    if (!mkdtemp(dirName)) {
        error = "no scratch directory";
        return {};
    }
    const std::string dir = dirName;
    // The screenshooter writes wayland-screenshot-<time>.png into its working directory.
    const std::string command = "cd '" + dir + "' && weston-screenshooter >/dev/null 2>&1";
    RgbPicture picture;
    if (std::system(command.c_str()) != 0) {
        error = "weston-screenshooter failed (is weston running with --debug?)";
    } else if (DIR *listing = opendir(dir.c_str())) {
        while (dirent *entry = readdir(listing)) {
            if (std::strstr(entry->d_name, ".png")) readPng(dir + "/" + entry->d_name, picture);
        }
        closedir(listing);
        if (picture.pixels.empty()) error = "weston-screenshooter wrote no readable picture";
    }
    std::system(("rm -rf '" + dir + "'").c_str());
    return picture;
}

} // namespace wayland_test
