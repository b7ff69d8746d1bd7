// Defines the library's own readFile and uses the library: must not link.
#include "tackle.h"

char *readFile(const char *) {
    return nullptr;
}

int main() {
    loadShaders("a.vert", "a.frag");
    return 0;
}
