// De-duplication of the open stream: its arrays are compacted in place to the distinct vertices
// and it gains an index array.
#include "polyk.h"
#include "polyk_dedup.h"
#include "stream_state.h"

#include <cstdlib>

using namespace polyk_detail;

void polykArraysToElements() {
    Stream &s = stream();
    if (!streamOpen()) return;
    // The index array keeps the stream's capacity, like the vertex arrays.
    const std::size_t bytes = static_cast<std::size_t>(s.allocatedVertices) * sizeof(unsigned int);
    unsigned int *remap = static_cast<unsigned int *>(allocateForFilling(bytes));
    if (!remap) return;
    const int unique =
        polykDeduplicateVertices({s.gVertices, s.gNormals, s.gColors, s.gTexCoord}, s.numVertices,
                                 {s.gVertices, s.gNormals, s.gColors, s.gTexCoord}, remap);
    if (unique < 0) {
        std::free(remap);
        return;
    }
    if (s.gIndices) {
        // Already indexed: carry the existing triangle list over to the new vertex numbers.
        for (int k = 0; k < s.numIndices; ++k) {
            const unsigned int old = s.gIndices[k];
            if (old < static_cast<unsigned int>(s.numVertices)) s.gIndices[k] = remap[old];
        }
        std::free(remap);
    } else {
        s.gIndices = remap;
        s.numIndices = s.numVertices;
    }
    s.numVertices = unique;
}
