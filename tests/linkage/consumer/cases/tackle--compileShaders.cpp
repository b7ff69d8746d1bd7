// Defines the library's own compileShaders and uses the library: must not link.
#include "tackle.h"

GLuint compileShaders(const char *, const char *, const char *, const char *, const char *,
                      const char *, const char *, const char *, const char *, const char *) {
    return 0;
}

int main() {
    loadShaders("a.vert", "a.frag");
    return 0;
}
