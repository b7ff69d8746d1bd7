// Defines the library's own bez and uses the library: must not link.
#include "polyk.h"

void bez(vec3 *, int *, float, float, vec3 *, vec3 *) {}

int main() {
    polykBuildBezierPatchModel(nullptr, nullptr, 0, 0, 0.1f);
    return 0;
}
