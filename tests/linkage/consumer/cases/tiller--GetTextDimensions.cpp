// Defines the library's own GetTextDimensions and uses the library: must not link.
#include "tiller.h"

void GetTextDimensions(const char *, int *, int *) {}

int main() {
    tlCreateStaticString(0, 0, "text");
    return 0;
}
