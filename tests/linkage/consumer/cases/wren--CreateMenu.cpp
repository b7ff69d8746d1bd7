// Defines the library's own CreateMenu and uses the library: must not link.
#include "wren.h"

void CreateMenu(void) {}

int main(int argc, char **argv) {
    glutInit(&argc, argv);
    return 0;
}
