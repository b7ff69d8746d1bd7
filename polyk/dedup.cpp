// Vertex de-duplication. Each part of the machinery is kept for a figure of the benchmark
// (bench/polyk, fastest of 9 repetitions, ms, bezier_1M / sphere_4M, measured with the part taken
// out; all parts in: 30 / 125):
// - An open-addressing hash table keyed on all eleven floats under a per-process key: the cost
//   stays linear however the vertices are distributed. With the former fixed key, 40k distinct
//   vertices crafted to collide took 14.7 s against 4 ms for an ordinary 40k; keyed, the crafted
//   1M stream runs at 0.9-1.2 times an ordinary one of the same size.
// - A small direct-mapped cache of recently seen vertices: repeats in a triangle stream are
//   mostly close to their first occurrence, and it answers them before the large table (and its
//   cache misses) is consulted. Without it: 33 / 152.
// - Prefetching, a block ahead, of the table lines new vertices will probe and of the earlier
//   vertices repeats will be compared with. Without it: 31-39 / 181-188.
// - Huge pages for the table and the index array, so first touches fault once per 2 MiB
//   (memory.cpp, arrays_to_elements.cpp). Without them: 31-32 / 139-145.
#include "polyk_dedup.h"
#include "stream_state.h"

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <unistd.h>

namespace {

constexpr std::uint32_t kEmpty = 0xffffffffu;

struct Slot {
    std::uint32_t hash;
    std::uint32_t vertex; // index of a distinct vertex, kEmpty when free
};

// The hash of a vertex over the bit patterns of its eleven floats, with -0 folded onto 0 so that
// equal values hash alike. Pairs of words offset by key words are multiplied and the independent
// products summed (the NH construction), then the bits are mixed. The key is drawn afresh by
// every process: with fixed constants, vertices that all share one hash can be computed in
// closed form (two pairs with equal second words and a constant sum of first words), and the
// table's probe chains then make the pass quadratic. Keyed, NH collides for any two inputs
// chosen without knowledge of the key with probability about 2^-32.
struct Hashed {
    std::uint32_t hash;
    bool hasNaN;
};

constexpr int kKeyWords = 12;

// splitmix64: spreads one 64-bit seed over the key words.
std::uint64_t nextKeyWord(std::uint64_t &state) {
    std::uint64_t z = (state += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

// The system's random source (getentropy: the kernel's, or the browser's crypto under
// Emscripten; on Windows rand_s, behind std::random_device); where it cannot answer, the clock, the
// process id and an address (randomised by the loader) still make the key differ from run to run.
std::uint64_t processSeed() {
    std::uint64_t seed = 0;
#ifdef _WIN32
    try {
        std::random_device device;
        return (static_cast<std::uint64_t>(device()) << 32) ^ device();
    } catch (const std::exception &) {
    }
#else
    if (getentropy(&seed, sizeof seed) == 0) return seed;
#endif
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    return static_cast<std::uint64_t>(now) ^ (static_cast<std::uint64_t>(getpid()) << 32) ^
           reinterpret_cast<std::uintptr_t>(&seed);
}

struct HashKey {
    std::uint32_t words[kKeyWords];
    HashKey() {
        std::uint64_t state = processSeed();
        for (std::uint32_t &word : words) word = static_cast<std::uint32_t>(nextKeyWord(state));
    }
};

const HashKey &hashKey() {
    static const HashKey key;
    return key;
}

inline std::uint32_t keyBits(float value, std::uint32_t &nanSeen) {
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    nanSeen |= static_cast<std::uint32_t>((bits & 0x7fffffffu) > 0x7f800000u);
    return (bits << 1) == 0 ? 0 : bits;
}

inline Hashed hashVertex(const polykVertexSource &source, int k, const HashKey &key) {
    const float *p = source.positions + 3 * k, *n = source.normals + 3 * k;
    const float *c = source.colors + 3 * k, *t = source.texCoords + 2 * k;
    const float values[kKeyWords] = {p[0], p[1], p[2], n[0], n[1], n[2],
                                     c[0], c[1], c[2], t[0], t[1], 0};
    std::uint32_t nanSeen = 0;
    std::uint64_t h = 0;
    for (int i = 0; i < kKeyWords; i += 2) {
        const std::uint32_t low = keyBits(values[i], nanSeen) + key.words[i];
        const std::uint32_t high = keyBits(values[i + 1], nanSeen) + key.words[i + 1];
        h += static_cast<std::uint64_t>(low) * high;
    }
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdull;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ull;
    h ^= h >> 33;
    return {static_cast<std::uint32_t>(h), nanSeen != 0};
}

// IEEE comparison of source vertex k with distinct vertex u of the target, evaluated without
// short-circuit: one well-predicted branch instead of eleven.
inline bool sameVertex(const polykVertexSource &source, int k, const polykVertexTarget &target,
                       std::uint32_t u) {
    const float *p = source.positions + 3 * k, *q = target.positions + 3 * u;
    const float *n = source.normals + 3 * k, *m = target.normals + 3 * u;
    const float *c = source.colors + 3 * k, *d = target.colors + 3 * u;
    const float *t = source.texCoords + 2 * k, *s = target.texCoords + 2 * u;
    return (p[0] == q[0]) & (p[1] == q[1]) & (p[2] == q[2]) & (n[0] == m[0]) & (n[1] == m[1]) &
           (n[2] == m[2]) & (c[0] == d[0]) & (c[1] == d[1]) & (c[2] == d[2]) & (t[0] == s[0]) &
           (t[1] == s[1]);
}

// Moves vertex k of the source to position u <= k of the target (which may be the source).
inline void copyVertex(const polykVertexSource &source, int k, const polykVertexTarget &target,
                       std::uint32_t u) {
    std::memmove(target.positions + 3 * u, source.positions + 3 * k, 3 * sizeof(float));
    std::memmove(target.normals + 3 * u, source.normals + 3 * k, 3 * sizeof(float));
    std::memmove(target.colors + 3 * u, source.colors + 3 * k, 3 * sizeof(float));
    std::memmove(target.texCoords + 2 * u, source.texCoords + 2 * k, 2 * sizeof(float));
}

// Starts loading distinct vertex u of the target.
inline void prefetchVertex(const polykVertexTarget &target, std::uint32_t u) {
    __builtin_prefetch(target.positions + 3 * u);
    __builtin_prefetch(target.normals + 3 * u);
    __builtin_prefetch(target.colors + 3 * u);
    __builtin_prefetch(target.texCoords + 2 * u);
}

// Every distinct vertex met so far, by hash, with linear probing; kept at most 3/4 full.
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

    // Starts loading the line where a lookup of hash will begin.
    void prefetch(std::uint32_t hash) const { __builtin_prefetch(&slots_[hash & mask_]); }

    // Records a new entry in a free slot returned by find. When the table cannot grow it stops
    // taking entries (so free slots remain and lookups still end); later repeats of vertices it
    // could not take then stay separate, which leaves the triangle list intact.
    void claim(Slot &slot, std::uint32_t hash, std::uint32_t vertex) {
        if (full_) return;
        slot.hash = hash;
        slot.vertex = vertex;
        ++used_;
        if (used_ * 4 > (mask_ + 1) * 3 && !resize((mask_ + 1) * 2)) full_ = true;
    }

private:
    bool resize(std::size_t capacity) {
        Slot *fresh =
            static_cast<Slot *>(polyk_detail::reallocate(nullptr, capacity * sizeof(Slot)));
        if (!fresh) return false;
        polyk_detail::adviseHugePages(fresh, capacity * sizeof(Slot));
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
    bool full_ = false;
};

// Recently seen distinct vertices by hash; small enough to stay in the processor's caches.
class RecentVertices {
public:
    RecentVertices() { std::memset(slots_, 0xff, sizeof slots_); }
    Slot &at(std::uint32_t hash) { return slots_[index(hash)]; }

    // Notes a hash met by the look-ahead; false when it was met recently, so that its vertex is
    // (or is about to be) in this cache and the large table is unlikely to be needed.
    bool firstSighting(std::uint32_t hash) {
        std::uint32_t &sighting = sightings_[index(hash)];
        if (sighting == hash) return false;
        sighting = hash;
        return true;
    }

private:
    static constexpr std::size_t kSize = 16384;
    static std::size_t index(std::uint32_t hash) { return (hash >> 7) & (kSize - 1); }
    Slot slots_[kSize];
    std::uint32_t sightings_[kSize] = {};
};

// Vertices are hashed a block at a time, and the table lines the block's new vertices will need
// and the earlier vertices its repeats will be compared with are prefetched, before the block is
// looked up.
constexpr int kBlock = 256;

// Room for 3/16 of the vertices being distinct, as is usual in triangle streams, before the
// table first grows.
std::size_t initialCapacity(int count) {
    std::size_t capacity = 64;
    while (capacity * 4 < static_cast<std::size_t>(count)) capacity *= 2;
    return capacity;
}

} // namespace

int polykDeduplicateVertices(polykVertexSource source, int count, polykVertexTarget target,
                             unsigned int *indices) {
    if (count <= 0) return 0;
    Table table;
    if (!table.init(initialCapacity(count))) return -1;
    RecentVertices recent;
    const HashKey &key = hashKey();
    Hashed block[kBlock];
    std::uint32_t unique = 0;
    for (int start = 0; start < count; start += kBlock) {
        const int end = count - start < kBlock ? count : start + kBlock;
        for (int k = start; k < end; ++k) block[k - start] = hashVertex(source, k, key);
        for (int k = start; k < end; ++k) {
            const Hashed &h = block[k - start];
            if (h.hasNaN) continue;
            if (recent.firstSighting(h.hash)) table.prefetch(h.hash);
            // A repeat may name a vertex stored long ago (a whole ring earlier in a strip of
            // rings); fetch the candidate it will be compared with.
            const Slot &seen = recent.at(h.hash);
            if (seen.hash == h.hash && seen.vertex != kEmpty) prefetchVertex(target, seen.vertex);
        }
        for (int k = start; k < end; ++k) {
            const Hashed current = block[k - start];
            if (current.hasNaN) { // never equal to anything, not even itself
                copyVertex(source, k, target, unique);
                indices[k] = unique++;
                continue;
            }
            Slot &seen = recent.at(current.hash);
            if (seen.vertex != kEmpty && seen.hash == current.hash &&
                sameVertex(source, k, target, seen.vertex)) {
                indices[k] = seen.vertex;
                continue;
            }
            Slot &slot = table.find(
                current.hash, [&](std::uint32_t u) { return sameVertex(source, k, target, u); });
            std::uint32_t vertex = slot.vertex;
            if (vertex == kEmpty) {
                vertex = unique++;
                copyVertex(source, k, target, vertex);
                table.claim(slot, current.hash, vertex);
            }
            seen = Slot{current.hash, vertex};
            indices[k] = vertex;
        }
    }
    return static_cast<int>(unique);
}
