// How an attacker who knows a fixed NH key makes every vertex collide. The hash sums the
// products (w0 + k0)(w1 + k1) + (w2 + k2)(w3 + k3) + ... of the float bit patterns w (plus key
// words k, modulo 2^32). Give the second words of the first two pairs (position y and normal x)
// the same offset sum B; the first two products are then B * ((w0 + k0) + (w2 + k2)), the same
// for every vertex whose position x and z bit patterns, offset, keep one sum: raise x by one unit
// in the last place and lower z by one.
#include "colliding_stream.h"

#include <cstring>

namespace polyk_bench {

const std::uint32_t kFormerHashConstants[12] = {0x8d3b5e1fu, 0x2c6a9f47u, 0xe1b7c3d5u, 0x4f9a2e63u,
                                                0xb5c81d29u, 0x73e4a6b1u, 0x19d2f08bu, 0xc6a3e975u,
                                                0x5e7b1c3fu, 0xa4d9862du, 0x3b1fe4c7u, 0xd86c5a93u};

namespace {

float fromBits(std::uint32_t bits) {
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

void append(VertexList &list, const float (&vertex)[11]) {
    list.floats.insert(list.floats.end(), vertex, vertex + 11);
}

// Every vertex of the first half again, in the same order.
void repeatAll(VertexList &list) {
    const std::vector<float> once = list.floats;
    list.floats.insert(list.floats.end(), once.begin(), once.end());
}

} // namespace

VertexList collidingVertices(const std::uint32_t (&key)[12], int distinct) {
    constexpr std::uint32_t kOne = 0x3f800000u;           // 1.0f: position y
    const std::uint32_t normalX = kOne + key[1] - key[3]; // same offset sum as position y
    VertexList list;
    for (int i = 0; i < distinct; ++i) {
        const std::uint32_t step = static_cast<std::uint32_t>(i);
        // x from 0.5 upward, z from 1.5 downward, one unit in the last place at a time: both
        // stay ordinary positive floats and neither offset sum wraps within a few million.
        const float vertex[11] = {fromBits(0x3f000000u + step),
                                  1.0f,
                                  fromBits(0x3fc00000u - step),
                                  fromBits(normalX),
                                  0,
                                  0,
                                  0.5f,
                                  0.5f,
                                  0.5f,
                                  0,
                                  0};
        append(list, vertex);
    }
    repeatAll(list);
    return list;
}

VertexList ordinaryVertices(int distinct) {
    VertexList list;
    for (int i = 0; i < distinct; ++i) {
        const float x = static_cast<float>(i % 1024) * 0.01f;
        const float z = static_cast<float>(i / 1024) * 0.01f;
        const float vertex[11] = {x, 1.0f, z, 0, 1, 0, 0.5f, 0.5f, 0.5f, 0, 0};
        append(list, vertex);
    }
    repeatAll(list);
    return list;
}

} // namespace polyk_bench
