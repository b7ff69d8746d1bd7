// The running program's directory on Linux, from /proc (X11 and Wayland builds).
#include "../host.h"

#include <unistd.h>

#include <climits>

namespace wren {

bool programDirectory(std::string &path) {
    char buffer[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer);
    if (length <= 0 || std::size_t(length) >= sizeof buffer) return false;
    path.assign(buffer, std::size_t(length));
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return false;
    path.erase(slash == 0 ? 1 : slash); // a program in the root directory keeps "/"
    return true;
}

bool changeDirectory(const std::string &path) {
    return chdir(path.c_str()) == 0;
}

} // namespace wren
