// The one ranking of framebuffer configurations every host uses.
#include "host.h"

#include <gtest/gtest.h>

namespace {

wren::PixelFormatOffer offer(int depth, int stencil, int samples, bool preferred = false) {
    wren::PixelFormatOffer o;
    o.red = o.green = o.blue = o.alpha = 8;
    o.depth = depth;
    o.stencil = stencil;
    o.samples = samples;
    o.preferred = preferred;
    return o;
}

TEST(WrenPixelFormat, ClosestOfferWins) {
    const wren::PixelFormatRequest request; // 32 depth, 8 stencil, 4 samples
    struct Case {
        std::vector<wren::PixelFormatOffer> offers;
        int chosen;
    };
    const Case cases[] = {
        {{}, -1},
        {{offer(24, 0, 0)}, -1},                                  // no stencil: nothing fits
        {{offer(24, 8, 0), offer(32, 8, 0)}, 1},                  // the requested depth
        {{offer(16, 8, 4), offer(24, 8, 0)}, 1},                  // else 24, before samples
        {{offer(24, 8, 8), offer(24, 8, 2), offer(24, 8, 4)}, 2}, // the requested samples
        {{offer(24, 8, 8), offer(24, 8, 2)}, 1},                  // else the most below
        {{offer(24, 16, 4), offer(24, 8, 0)}, 1},                 // exact stencil first
        {{offer(24, 8, 0), offer(24, 8, 0, true)}, 1}, // the host's preference breaks ties
    };
    for (const Case &c : cases) {
        EXPECT_EQ(wren::chooseClosestPixelFormat(request, c.offers.data(), int(c.offers.size())),
                  c.chosen);
    }
}

} // namespace
