// Debug printing of vectors and matrices on standard output; matrices by storage rows.
#include "vecmath.h"

#include <cstdio>

namespace {
// Carries its own newline because fputs adds none.
const char *const kBorder = " ---------------------------------------------------------------\n";
}

void printVec3(vec3 v) {
    std::printf("(%f, %f, %f)\n", v.x, v.y, v.z);
}

// The layout flag is not consulted: a translation matrix shows its offsets in the last printed
// column or the last printed row, depending on the layout it was built in.
void printMat4(mat4 m) {
    std::fputs(kBorder, stdout);
    for (int i = 0; i < 4; i++) {
        std::printf("| %11.5f\t| %11.5f\t| %11.5f\t| %11.5f\t|\n", m.m[4 * i], m.m[4 * i + 1],
                    m.m[4 * i + 2], m.m[4 * i + 3]);
    }
    std::fputs(kBorder, stdout);
}

void printMat3(mat3 m) {
    std::fputs(kBorder, stdout);
    for (int i = 0; i < 3; i++) {
        std::printf("| %11.5f\t| %11.5f\t| %11.5f\t| \n", m.m[3 * i], m.m[3 * i + 1],
                    m.m[3 * i + 2]);
    }
    std::fputs(kBorder, stdout);
}
