// De-duplication of the open stream in place: distinct vertices plus an index array.
#include "polyk.h"
#include "polyk_dedup.h"
#include "stream_state.h"

#include <cstdlib>

using namespace polyk_detail;

namespace {

struct Arrays {
    float *positions = nullptr, *normals = nullptr, *colors = nullptr, *texCoords = nullptr;
    unsigned int *indices = nullptr;

    bool allocate(int vertices) {
        const std::size_t n = static_cast<std::size_t>(vertices);
        positions = static_cast<float *>(reallocate(nullptr, n * 3 * sizeof(float)));
        normals = static_cast<float *>(reallocate(nullptr, n * 3 * sizeof(float)));
        colors = static_cast<float *>(reallocate(nullptr, n * 3 * sizeof(float)));
        texCoords = static_cast<float *>(reallocate(nullptr, n * 2 * sizeof(float)));
        indices = static_cast<unsigned int *>(reallocate(nullptr, n * sizeof(unsigned int)));
        return positions && normals && colors && texCoords && indices;
    }
    void release() {
        std::free(positions);
        std::free(normals);
        std::free(colors);
        std::free(texCoords);
        std::free(indices);
    }
};

} // namespace

void polykArraysToElements() {
    Stream &s = stream();
    if (!streamOpen()) return;
    Arrays fresh;
    // The new arrays keep the stream's capacity, so the stream stays usable.
    if (!fresh.allocate(s.allocatedVertices)) {
        fresh.release();
        return;
    }
    const int unique = polykDeduplicateVertices(
        {s.vertices, s.normals, s.colors, s.texCoords}, s.numVertices,
        {fresh.positions, fresh.normals, fresh.colors, fresh.texCoords}, fresh.indices);
    if (unique < 0) {
        fresh.release();
        return;
    }
    if (s.indices) {
        // Already indexed: carry the existing triangle list over to the new vertex numbers.
        for (int k = 0; k < s.numIndices; ++k) {
            const unsigned int old = s.indices[k];
            if (old < static_cast<unsigned int>(s.numVertices)) s.indices[k] = fresh.indices[old];
        }
        std::free(fresh.indices);
    } else {
        s.indices = fresh.indices;
        s.numIndices = s.numVertices;
    }
    std::free(s.vertices);
    std::free(s.normals);
    std::free(s.colors);
    std::free(s.texCoords);
    s.vertices = fresh.positions;
    s.normals = fresh.normals;
    s.colors = fresh.colors;
    s.texCoords = fresh.texCoords;
    s.numVertices = unique;
}
