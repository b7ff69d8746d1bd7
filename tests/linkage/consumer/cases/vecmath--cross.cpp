// Defines the library's own cross and uses the library: must not link.
#include "vecmath.h"

vec3 cross(vec3 a, vec3) {
    return a;
}

int main() {
    lookAt(0, 0, 5, 0, 0, 0, 0, 1, 0);
    return 0;
}
