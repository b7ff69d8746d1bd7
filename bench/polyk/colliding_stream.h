// Streams for the de-duplication benchmark that defeat a vertex hash with fixed constants, and
// ordinary streams of the same shape to compare them with.
#pragma once

#include <cstdint>
#include <vector>

namespace polyk_bench {

// Whole vertices as eleven floats: position, normal, colour, texture coordinate.
struct VertexList {
    std::vector<float> floats; // 11 per vertex
    int count() const { return static_cast<int>(floats.size() / 11); }
};

// The twelve key words an attacker assumes the hash uses: the fixed constants the builder's
// hash had before it was keyed per process.
extern const std::uint32_t kFormerHashConstants[12];

// `distinct` different vertices that all have the same hash under the given key words, each
// given twice (all of them, then all again), so that every one is looked up once as new and once
// as a repeat.
VertexList collidingVertices(const std::uint32_t (&key)[12], int distinct);

// The same shape from an ordinary grid of positions.
VertexList ordinaryVertices(int distinct);

} // namespace polyk_bench
