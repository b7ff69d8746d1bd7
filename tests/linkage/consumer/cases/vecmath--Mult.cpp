// Defines the library's own Mult and uses the library: must not link.
#include "vecmath.h"

mat4 Mult(mat4 a, mat4) {
    return a;
}

int main() {
    perspective(60, 1, 1, 10);
    return 0;
}
