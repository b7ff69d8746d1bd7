// Defines the library's own UpdateMenuSize and uses the library: must not link.
#include "tiller.h"

void UpdateMenuSize(int) {}

int main() {
    tlCreateMenuItem("entry", nullptr);
    return 0;
}
