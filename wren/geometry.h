// Points, sizes and rectangles in pixels, as doubles, and their safe conversion to int.
#pragma once

#include <climits>

namespace wren {

struct Point {
    double x = 0, y = 0;
};

struct Size {
    double width = 0, height = 0;
};

// A rectangle on the screen: (x, y) is its top-left corner, y counts downward.
struct Rect {
    double x = 0, y = 0, width = 0, height = 0;
};

// Truncation toward zero into [lowest, highest]; NaN gives 0. A plain int() of a value outside
// the int range is undefined behaviour.
inline int clampedInt(double value, int lowest = INT_MIN, int highest = INT_MAX) {
    if (!(value == value)) return 0;
    if (value <= double(lowest)) return lowest;
    if (value >= double(highest)) return highest;
    return int(value);
}

} // namespace wren
