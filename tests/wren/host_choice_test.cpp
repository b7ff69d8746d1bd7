// Which host a run tries first, from WREN_HOST and WAYLAND_DISPLAY.
#include "wren_testing.h"

#include <gtest/gtest.h>

namespace {

using Names = std::vector<std::string>;

// The settings are passed in as arguments, so no row depends on the environment the test runs in.
TEST(WrenHostChoice, OrderFollowsTheEnvironment) {
    struct Case {
        const char *wrenHost, *waylandDisplay;
        Names available, order;
        bool warns;
    };
    const Names both = {"x11", "wayland"};
    // An empty value counts as unset, and a WREN_HOST naming an available host outranks
    // WAYLAND_DISPLAY: "x11" with "wayland-0" gives x11, then wayland. An unusable WREN_HOST
    // ("mac", or "wayland" where only x11 is available) warns and leaves the default order;
    // WAYLAND_DISPLAY without a wayland host is passed over silently.
    const Case cases[] = {
        {nullptr, nullptr, both, {"x11", "wayland"}, false},
        {nullptr, "", both, {"x11", "wayland"}, false},
        {nullptr, "wayland-0", both, {"wayland", "x11"}, false},
        {"x11", "wayland-0", both, {"x11", "wayland"}, false},
        {"wayland", nullptr, both, {"wayland", "x11"}, false},
        {"", "wayland-0", both, {"wayland", "x11"}, false},
        {"mac", nullptr, both, {"x11", "wayland"}, true},
        {nullptr, "wayland-0", {"x11"}, {"x11"}, false},
        {"wayland", nullptr, {"x11"}, {"x11"}, true},
        {nullptr, nullptr, {"web"}, {"web"}, false},
        {nullptr, nullptr, {}, {}, false},
    };
    for (const Case &c : cases) {
        // Fresh for each row, so an earlier row's warning cannot carry over.
        std::string warning;
        EXPECT_EQ(wren::hostOrder(c.wrenHost, c.waylandDisplay, c.available, warning), c.order)
            << (c.wrenHost ? c.wrenHost : "-") << " "
            << (c.waylandDisplay ? c.waylandDisplay : "-");
        // Only the presence of a warning is checked, not its wording.
        EXPECT_EQ(!warning.empty(), c.warns) << warning;
    }
}

} // namespace
