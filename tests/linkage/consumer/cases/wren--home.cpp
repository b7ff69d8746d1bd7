// Defines the library's own home and uses the library: must not link.
#include "wren.h"

void home(void) {}

int main(int argc, char **argv) {
    glutInit(&argc, argv);
    return 0;
}
