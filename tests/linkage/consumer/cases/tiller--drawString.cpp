// Defines the library's own drawString and uses the library: must not link.
#include "tiller.h"

void drawString(int, int, const char *) {}

int main() {
    tlDraw();
    return 0;
}
