// The start-up directory: the program's own directory becomes the working directory.
#include "wren.h"
#include "host.h"

extern "C" void home(void) {
    std::string path;
    if (!wren::programDirectory(path)) return;
    // A failing change of directory leaves the inherited one, as documented.
    wren::changeDirectory(path);
}
