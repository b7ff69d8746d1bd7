// Points, sizes and rectangles in the window system's units (points), as doubles.
#pragma once

namespace wren {

struct Point {
    double x = 0, y = 0;
};

struct Size {
    double width = 0, height = 0;
};

struct Rect {
    double x = 0, y = 0, width = 0, height = 0;
};

} // namespace wren
