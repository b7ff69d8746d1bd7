// The program's directory in the browser: the folder of the virtual file system that holds the
// files packaged with its page (the page names it as Module.programHome).
#include "../host.h"
#include "web_page.h"

namespace wren {

bool programDirectory(std::string &path) {
    path = web::programHome();
    return true;
}

} // namespace wren
