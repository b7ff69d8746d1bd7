// Defines the library's own polykVertexv and uses the library: must not link.
#include "polyk.h"

void polykVertexv(vec3) {}

int main() {
    polykCube(1);
    return 0;
}
