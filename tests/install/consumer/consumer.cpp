// Touches every installed library without needing a display: if this links and prints its
// line, the headers, the static libraries and their GL and X11 needs all arrived.
#include "polyk.h"
#include "tackle.h"
#include "tiller.h"
#include "vecmath.h"
#include "wren.h"

#include <cstdio>
#include <cstdlib>

int main(int, char **argv) {
    mat4 camera = lookAt(0, 0, 5, 0, 0, 0, 0, 1, 0);

    polykBegin(POLYK_QUADS);
    polykVertex(0, 0, 0);
    polykVertex(1, 0, 0);
    polykVertex(1, 1, 0);
    polykVertex(0, 1, 0);
    int vertices = polykGetNumVertices();
    polykDisposeData();

    int enabled = 1;
    int box = tlCreateCheckBox(10, 10, "Enabled", &enabled);

    char *self = readFile(argv[0]);
    bool readSelf = self != nullptr;
    std::free(self);

    int unknownQuery = glutGet(5);

    std::printf("camera z %.1f, quad vertices %d, check box %d, read self %d, query %d\n",
                camera.m[11], vertices, box, readSelf ? 1 : 0, unknownQuery);
    return (camera.m[11] == -5.0f && vertices == 6 && box >= 0 && readSelf && unknownQuery == 0)
               ? 0
               : 1;
}
