// Defines the library's own printError and uses the library: must not link.
#include "tackle.h"

void printError(const char *) {}

int main() {
    dumpInfo();
    return 0;
}
