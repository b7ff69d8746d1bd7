// Storage-order helpers shared by the operations that follow the layout flag.
#pragma once

#include "vecmath.h"

namespace vecmath_detail {

// Storage index of row i, column j of a 4x4 or 3x3 matrix in the selected layout.
inline int at4(bool columnMajor, int i, int j) {
    return columnMajor ? 4 * j + i : 4 * i + j;
}
inline int at3(bool columnMajor, int i, int j) {
    return columnMajor ? 3 * j + i : 3 * i + j;
}

// A matrix written row by row, stored in the layout the flag selects.
inline mat4 inCurrentLayout(mat4 rowMajor) {
    return transposed ? transpose(rowMajor) : rowMajor;
}

} // namespace vecmath_detail
