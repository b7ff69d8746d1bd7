// Defines the library's own SetColor and uses the library: must not link.
#include "tiller.h"

void SetColor(float, float, float) {}

int main() {
    tlDraw();
    return 0;
}
