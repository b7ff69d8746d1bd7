// The program's directory in the browser: the folder of the virtual file system that holds the
// files packaged with its page (the page names it as Module.programHome).
#include "../host.h"
#include "web_page.h"

#include <unistd.h>

namespace wren {

bool programDirectory(std::string &path) {
    path = web::programHome();
    return true;
}

bool changeDirectory(const std::string &path) {
    return chdir(path.c_str()) == 0;
}

} // namespace wren
