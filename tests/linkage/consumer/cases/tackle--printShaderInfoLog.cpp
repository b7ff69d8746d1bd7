// Defines the library's own printShaderInfoLog and uses the library: must not link.
#include "tackle.h"

void printShaderInfoLog(GLuint, const char *) {}

int main() {
    loadShaders("a.vert", "a.frag");
    return 0;
}
