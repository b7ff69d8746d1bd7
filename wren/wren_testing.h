// What the layer's tests may see of its insides, and nothing a program needs.
#pragma once

#include <sys/time.h>

#include <string>
#include <vector>

namespace wren {

// Milliseconds from start to now as glutGet(GLUT_ELAPSED_TIME) counts them: whole-second and
// microsecond differences taken separately, the total kept to 32 bits.
int elapsedMilliseconds(const timeval &start, const timeval &now);

// The order in which the hosts named in `available` are tried: WREN_HOST's choice ("x11" or
// "wayland") first when it is set, else Wayland first when WAYLAND_DISPLAY is set and not empty,
// else X11 first; every other available host after. A WREN_HOST naming no available host is
// reported in `warning` and otherwise ignored.
std::vector<std::string> hostOrder(const char *wrenHost, const char *waylandDisplay,
                                   const std::vector<std::string> &available, std::string &warning);

namespace testing {

// The layer stops addressing its window, as if none had been made, so that glutCreateWindow makes
// a fresh one for the next test; the old window stays open, drawn and unaddressed.
void forgetWindow();
// The title full screen applies again when it ends (the last glutSetWindowTitle one).
std::string savedTitle();
// Back to the title a program starts with ("Wren window"), as if glutSetWindowTitle had never
// been called.
void resetSavedTitle();

} // namespace testing

} // namespace wren
