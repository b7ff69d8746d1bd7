// Defines the library's own polykNormalv and uses the library: must not link.
#include "polyk.h"

void polykNormalv(vec3) {}

int main() {
    polykSphere(4, 4, 1);
    return 0;
}
