// Vertex de-duplication with an open-addressing hash table keyed on all eleven floats, so the
// cost stays linear however the positions are distributed.
#include "polyk_dedup.h"
#include "stream_state.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

constexpr std::uint32_t kEmpty = 0xffffffffu;

struct Slot {
    std::uint32_t hash;
    std::uint32_t vertex; // index of a distinct vertex, kEmpty when free
};

// The vertex's eleven floats as bit patterns, with -0 folded onto 0 so equal values hash alike.
struct Key {
    std::uint32_t bits[11];
    bool hasNaN;
};

inline std::uint32_t floatKey(float value, std::uint32_t &nanSeen) {
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    nanSeen |= static_cast<std::uint32_t>((bits & 0x7fffffffu) > 0x7f800000u);
    return (bits << 1) == 0 ? 0 : bits;
}

inline std::uint64_t mixIn(std::uint64_t h, std::uint32_t low, std::uint32_t high) {
    h ^= static_cast<std::uint64_t>(high) << 32 | low;
    h *= 0x9e3779b97f4a7c15ull;
    return h ^ (h >> 29);
}

inline std::uint32_t hashKey(const Key &key) {
    const std::uint32_t *b = key.bits;
    std::uint64_t h = 0x243f6a8885a308d3ull;
    h = mixIn(h, b[0], b[1]);
    h = mixIn(h, b[2], b[3]);
    h = mixIn(h, b[4], b[5]);
    h = mixIn(h, b[6], b[7]);
    h = mixIn(h, b[8], b[9]);
    h = mixIn(h, b[10], 0);
    h *= 0xbf58476d1ce4e5b9ull;
    return static_cast<std::uint32_t>(h ^ (h >> 32));
}

Key readKey(const polykVertexSource &source, int k) {
    Key key;
    std::uint32_t nanSeen = 0;
    const float *p = source.positions + 3 * k;
    const float *n = source.normals + 3 * k;
    const float *c = source.colors + 3 * k;
    const float *t = source.texCoords + 2 * k;
    for (int i = 0; i < 3; ++i) key.bits[i] = floatKey(p[i], nanSeen);
    for (int i = 0; i < 3; ++i) key.bits[3 + i] = floatKey(n[i], nanSeen);
    for (int i = 0; i < 3; ++i) key.bits[6 + i] = floatKey(c[i], nanSeen);
    for (int i = 0; i < 2; ++i) key.bits[9 + i] = floatKey(t[i], nanSeen);
    key.hasNaN = nanSeen != 0;
    return key;
}

// IEEE comparison of source vertex k with distinct vertex u of the target.
bool sameVertex(const polykVertexSource &source, int k, const polykVertexTarget &target,
                std::uint32_t u) {
    const float *p = source.positions + 3 * k, *q = target.positions + 3 * u;
    const float *n = source.normals + 3 * k, *m = target.normals + 3 * u;
    const float *c = source.colors + 3 * k, *d = target.colors + 3 * u;
    const float *t = source.texCoords + 2 * k, *s = target.texCoords + 2 * u;
    return p[0] == q[0] && p[1] == q[1] && p[2] == q[2] && n[0] == m[0] && n[1] == m[1] &&
           n[2] == m[2] && c[0] == d[0] && c[1] == d[1] && c[2] == d[2] && t[0] == s[0] &&
           t[1] == s[1];
}

void copyVertex(const polykVertexSource &source, int k, const polykVertexTarget &target,
                std::uint32_t u) {
    std::memcpy(target.positions + 3 * u, source.positions + 3 * k, 3 * sizeof(float));
    std::memcpy(target.normals + 3 * u, source.normals + 3 * k, 3 * sizeof(float));
    std::memcpy(target.colors + 3 * u, source.colors + 3 * k, 3 * sizeof(float));
    std::memcpy(target.texCoords + 2 * u, source.texCoords + 2 * k, 2 * sizeof(float));
}

class Table {
public:
    ~Table() { std::free(slots_); }

    bool init(std::size_t capacity) { return resize(capacity); }

    // The slot holding an equal vertex, or the free slot where it belongs.
    template <typename Equal> Slot &find(std::uint32_t hash, Equal equal) {
        std::size_t i = hash & mask_;
        for (;;) {
            Slot &slot = slots_[i];
            if (slot.vertex == kEmpty) return slot;
            if (slot.hash == hash && equal(slot.vertex)) return slot;
            i = (i + 1) & mask_;
        }
    }

    // Records a new entry in a free slot returned by find; grows to keep the load below 1/2.
    bool claim(Slot &slot, std::uint32_t hash, std::uint32_t vertex) {
        slot.hash = hash;
        slot.vertex = vertex;
        ++used_;
        return used_ * 2 <= mask_ + 1 || resize((mask_ + 1) * 2);
    }

private:
    bool resize(std::size_t capacity) {
        Slot *fresh =
            static_cast<Slot *>(polyk_detail::reallocate(nullptr, capacity * sizeof(Slot)));
        if (!fresh) return false;
        std::memset(fresh, 0xff, capacity * sizeof(Slot));
        const std::size_t mask = capacity - 1;
        for (std::size_t i = 0; slots_ && i <= mask_; ++i) {
            if (slots_[i].vertex == kEmpty) continue;
            std::size_t j = slots_[i].hash & mask;
            while (fresh[j].vertex != kEmpty) j = (j + 1) & mask;
            fresh[j] = slots_[i];
        }
        std::free(slots_);
        slots_ = fresh;
        mask_ = mask;
        return true;
    }

    Slot *slots_ = nullptr;
    std::size_t mask_ = 0;
    std::size_t used_ = 0;
};

std::size_t initialCapacity(int count) {
    std::size_t capacity = 64;
    while (capacity < static_cast<std::size_t>(count) / 2) capacity *= 2;
    return capacity;
}

} // namespace

int polykDeduplicateVertices(polykVertexSource source, int count, polykVertexTarget target,
                             unsigned int *indices) {
    if (count <= 0) return 0;
    Table table;
    if (!table.init(initialCapacity(count))) return -1;
    std::uint32_t unique = 0;
    for (int k = 0; k < count; ++k) {
        const Key key = readKey(source, k);
        if (key.hasNaN) { // never equal to anything, not even itself
            copyVertex(source, k, target, unique);
            indices[k] = unique++;
            continue;
        }
        const std::uint32_t hash = hashKey(key);
        Slot &slot =
            table.find(hash, [&](std::uint32_t u) { return sameVertex(source, k, target, u); });
        if (slot.vertex != kEmpty) {
            indices[k] = slot.vertex;
            continue;
        }
        copyVertex(source, k, target, unique);
        indices[k] = unique;
        if (!table.claim(slot, hash, unique)) return -1;
        ++unique;
    }
    return static_cast<int>(unique);
}
