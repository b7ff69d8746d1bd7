// Defines names of its own that resemble the libraries' (readFileFast, normalized) and uses the
// libraries: it links, and the libraries work as documented.
#include "polyk.h"
#include "tackle.h"
#include "vecmath.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

char *readFileFast(const char *) {
    return nullptr;
}
vec3 normalized(vec3 v) {
    return v;
}

int main(int, char **argv) {
    char *self = readFile(argv[0]);
    const vec3 unit = normalize(vec3(0, 0, 2));
    polykBegin(POLYK_TRIANGLES);
    polykCube(1);
    const int vertices = polykGetNumVertices();
    polykDisposeData();
    const bool ok = self != nullptr && readFileFast(argv[0]) == nullptr && unit.z == 1 &&
                    normalized(unit).z == 1 && vertices == 36;
    std::free(self);
    std::printf(ok ? "control program works\n" : "control program: a library misbehaved\n");
    return ok ? 0 : 1;
}
