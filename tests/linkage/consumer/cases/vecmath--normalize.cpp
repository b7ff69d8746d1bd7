// Defines the library's own normalize and uses the library: must not link.
#include "vecmath.h"

vec3 normalize(vec3 v) {
    return v;
}

int main() {
    lookAt(0, 0, 5, 0, 0, 0, 0, 1, 0);
    return 0;
}
