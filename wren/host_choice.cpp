// Which host this run talks to: the one place that knows the hosts compiled in.
#include "host.h"
#include "wren_testing.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace wren {

namespace {

struct HostFactory {
    const char *name;
    std::unique_ptr<Host> (*create)(std::string &whyNot);
};

// The order of the entries matters: after the preferred host, hostOrder keeps the others in this
// order, so it decides which host is the next fallback.
const HostFactory kHosts[] = {
#ifdef WREN_HAVE_X11
    {"x11", createX11Host},
#endif
#ifdef WREN_HAVE_WAYLAND
    {"wayland", createWaylandHost},
#endif
#ifdef WREN_HAVE_WEB
    {"web", createWebHost},
#endif
#ifdef WREN_HAVE_WIN32
    {"win32", createWin32Host},
#endif
};

std::unique_ptr<Host> chooseHost() {
    std::vector<std::string> available;
    for (const HostFactory &factory : kHosts) available.emplace_back(factory.name);
    std::string warning;
    const std::vector<std::string> order =
        hostOrder(std::getenv("WREN_HOST"), std::getenv("WAYLAND_DISPLAY"), available, warning);
    if (!warning.empty()) std::fprintf(stderr, "wren: %s\n", warning.c_str());
    // Each name in order came from kHosts through available, so the inner search finds its factory
    // and the pointer is not null when create is called. A failed host prints its reason along
    // with the name tried next, and the last one prints the reason alone.
    for (std::size_t i = 0; i < order.size(); ++i) {
        const HostFactory *factory = nullptr;
        for (const HostFactory &f : kHosts) {
            if (order[i] == f.name) factory = &f;
        }
        std::string whyNot;
        if (std::unique_ptr<Host> chosen = factory->create(whyNot)) return chosen;
        const bool last = i + 1 == order.size();
        std::fprintf(stderr, "wren: %s%s%s\n", whyNot.c_str(), last ? "" : "; trying ",
                     last ? "" : order[i + 1].c_str());
    }
    if (order.empty()) std::fprintf(stderr, "wren: this build has no window system host\n");
    return nullptr;
}

} // namespace

// Puts the preferred host first and the rest of available behind it in their given order, so a
// failed connection can fall back to another. With wrenHost null, waylandDisplay "wayland-0" and
// available {"x11", "wayland"}, the result is {"wayland", "x11"}. The result is empty only when
// available is. warning is written only when wrenHost names a host not in available; null or empty
// counts as unset.
std::vector<std::string> hostOrder(const char *wrenHost, const char *waylandDisplay,
                                   const std::vector<std::string> &available,
                                   std::string &warning) {
    const auto has = [&](const std::string &name) {
        return std::find(available.begin(), available.end(), name) != available.end();
    };
    std::string first;
    if (wrenHost && *wrenHost) {
        if (has(wrenHost)) {
            first = wrenHost;
        } else {
            warning = std::string("WREN_HOST=") + wrenHost + " names no host of this build";
        }
    }
    if (first.empty()) first = waylandDisplay && *waylandDisplay ? "wayland" : "x11";
    std::vector<std::string> order;
    // The default may not be compiled in: with only "win32" available, first is "x11", nothing is
    // pushed here and the loop below yields {"win32"}.
    if (has(first)) order.push_back(first);
    for (const std::string &name : available) {
        if (name != first) order.push_back(name);
    }
    return order;
}

// The static is initialised once, so a null result is kept too: later calls neither try to connect
// again nor repeat the messages.
Host *host() {
    // Never destroyed: the connection stays open until the process ends.
    static Host *chosen = chooseHost().release();
    return chosen;
}

} // namespace wren
