// The examples' gallery table (examples/gallery.txt): one example a line, fields separated by
// '|', lines starting with '#' and blank lines skipped.
#pragma once

#include <string>
#include <vector>

namespace umbrix::tools {

// A rectangle of window pixels, right and bottom excluded; empty when right <= left.
struct PixelRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

struct GalleryEntry {
    std::string name;                   // `./run NAME`, the picture's and the page's name
    std::string program;                // path from the build folder
    std::string title;                  // the window's title
    std::vector<std::string> arguments; // given when the picture is taken
    PixelRect ignored;                  // changes from run to run: left out of comparisons
    std::string description;
};

// Reads the table; false with a message naming the file and line in *error when it cannot be
// read or a line is not six fields with a name, a program and a title.
bool readGalleryTable(const std::string &path, std::vector<GalleryEntry> &entries,
                      std::string *error);

} // namespace umbrix::tools
