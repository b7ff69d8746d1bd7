// Reads the builder's stream arrays back as whole vertices, for comparisons in tests.
#pragma once

#include "polyk.h"

#include <vector>

namespace polyk_test {

struct Vertex {
    float position[3];
    float normal[3];
    float color[3];
    float texCoord[2];
};

inline Vertex streamVertex(int i) {
    Vertex v;
    for (int c = 0; c < 3; ++c) {
        v.position[c] = polykGetVertexArray()[3 * i + c];
        v.normal[c] = polykGetNormalsArray()[3 * i + c];
        v.color[c] = polykGetColorsArray()[3 * i + c];
    }
    v.texCoord[0] = polykGetTexCoordArray()[2 * i];
    v.texCoord[1] = polykGetTexCoordArray()[2 * i + 1];
    return v;
}

inline std::vector<Vertex> streamVertices() {
    std::vector<Vertex> all;
    for (int i = 0; i < polykGetNumVertices(); ++i) all.push_back(streamVertex(i));
    return all;
}

// Positions only, as (x, y, z) triples in stream order.
inline std::vector<vec3> streamPositions() {
    std::vector<vec3> all;
    for (int i = 0; i < polykGetNumVertices(); ++i) {
        const float *p = polykGetVertexArray() + 3 * i;
        all.push_back(vec3(p[0], p[1], p[2]));
    }
    return all;
}

} // namespace polyk_test
