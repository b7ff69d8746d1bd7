// Defines the library's own transposed and uses the library: must not link.
#include "vecmath.h"

char transposed = 0;

int main() {
    Mult(IdentityMatrix(), IdentityMatrix());
    return 0;
}
