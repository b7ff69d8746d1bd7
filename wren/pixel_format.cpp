// The one ranking of framebuffer configurations, so that every host chooses alike.
#include "host.h"

#include <tuple>

namespace wren {

int chooseClosestPixelFormat(const PixelFormatRequest &request, const PixelFormatOffer *offers,
                             int count) {
    // An even share per channel: 24 colour bits ask for 8 each of red, green and blue.
    const int channel = request.colorBits / 3;
    auto rank = [&](const PixelFormatOffer &offer) {
        const int depthRank = offer.depth == request.depthBits ? 2 : offer.depth == 24 ? 1 : 0;
        // With 4 samples requested, 4 ranks 1000, 2 ranks 502, none 500 and 8 ranks -8: too few
        // beats too many, and the nearest count wins on either side.
        const int sampleRank = offer.samples == request.samples  ? 1000
                               : offer.samples < request.samples ? 500 + offer.samples
                                                                 : -offer.samples;
        const bool exactColor = offer.red == channel && offer.green == channel &&
                                offer.blue == channel && offer.alpha == request.alphaBits;
        // Tuples compare from the left, so a later entry only breaks ties among the earlier ones.
        return std::make_tuple(offer.stencil == request.stencilBits, depthRank, sampleRank,
                               exactColor, offer.preferred);
    };
    int best = -1;
    for (int i = 0; i < count; ++i) {
        if (offers[i].stencil < request.stencilBits) continue;
        // Strictly greater, so the earliest of equal offers stays chosen.
        if (best < 0 || rank(offers[i]) > rank(offers[best])) best = i;
    }
    return best;
}

} // namespace wren
