// Vertex de-duplication. Each part of the machinery is kept for a figure of the benchmark
// (bench/polyk, fastest of 9 interleaved repetitions, ms, sphere_1M / sphere_4M / plane_1M,
// measured with the part taken out; all parts in: 6.7-7.2 / 29.8-30.0 / 6.4-7.0, which is 2.3-2.9
// times the memory floor of copying the four arrays once, 2.3-2.7 / 11.4-13.3 / 2.3-2.5):
// - An open-addressing hash table keyed on all eleven floats under a per-process key: the cost
//   stays linear however the vertices are distributed. With the former fixed key, 40k distinct
//   vertices crafted to collide took 14.7 s against 4 ms for an ordinary 40k; keyed, the crafted
//   1M stream runs at 0.9-1.1 times an ordinary one of the same size.
// - Repeat distances: in a triangle stream from a grid, each position within a cell repeats the
//   vertex that first occurred a fixed distance back, and a comparison with it resolves four in
//   five vertices of the sphere without hashing or a table lookup. Without: 14.6 / 65.1 / 15.2.
// - Hashing and comparing four floats at a time (SSE2; the scalar forms elsewhere, and for the
//   last vertex). Without: 10.9 / 51.2 / 10.3.
// - One-word table slots (the vertex index under a tag from the hash). With slots of an index
//   and a whole hash: 7.4 / 34-41 / 7.1-7.3.
// - Prefetching the source some vertices ahead, and the table lines a block's lookups will
//   probe. Without: 10.5 / 73.3 / 10.0.
// - Huge pages for the table, the first occurrences and the index array, whose blocks are
//   aligned to 2 MiB for them (memory.cpp, arrays_to_elements.cpp). Without: 6.7 / 36.9 / 6.5.
#include "polyk_dedup.h"
#include "stream_state.h"

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <unistd.h>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

// The hash of a vertex over the bit patterns of its eleven floats, with -0 folded onto 0 so that
// equal values hash alike. The floats are laid out as four groups of four words (position,
// normal and colour each padded with a 0, the texture coordinate with two), pairs of words
// offset by key words are multiplied and the independent products summed (the NH
// construction), then the bits are mixed. The key is drawn afresh by every process: with fixed
// constants, vertices that all share one hash can be computed in
// closed form (two pairs with equal second words and a constant sum of first words), and the
// table's probe chains then make the pass quadratic. Keyed, NH collides for any two inputs
// chosen without knowledge of the key with probability about 2^-32.
struct Hashed {
    std::uint32_t hash;
    bool hasNaN;
};

constexpr int kKeyWords = 16;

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

inline Hashed mixed(std::uint64_t h, bool hasNaN) {
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdull;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ull;
    h ^= h >> 33;
    return {static_cast<std::uint32_t>(h), hasNaN};
}

inline Hashed hashVertexScalar(const polykVertexSource &source, std::size_t k, const HashKey &key) {
    const float *p = source.positions + 3 * k, *n = source.normals + 3 * k;
    const float *c = source.colors + 3 * k, *t = source.texCoords + 2 * k;
    const float values[kKeyWords] = {p[0], p[1], p[2], 0, n[0], n[1], n[2], 0,
                                     c[0], c[1], c[2], 0, t[0], t[1], 0,    0};
    std::uint32_t nanSeen = 0;
    std::uint64_t h = 0;
    for (int i = 0; i < kKeyWords; i += 2) {
        const std::uint32_t low = keyBits(values[i], nanSeen) + key.words[i];
        const std::uint32_t high = keyBits(values[i + 1], nanSeen) + key.words[i + 1];
        h += static_cast<std::uint64_t>(low) * high;
    }
    return mixed(h, nanSeen != 0);
}

#ifdef __SSE2__
// The same hash, a group of four words at a time (keep the two in step: within one pass the
// last vertex is hashed by the scalar form).
inline Hashed hashVertexBeforeLast(const polykVertexSource &source, std::size_t k,
                                   const HashKey &key) {
    const __m128i three = _mm_set_epi32(0, -1, -1, -1), two = _mm_set_epi32(0, 0, -1, -1);
    const __m128i magnitude = _mm_set1_epi32(0x7fffffff), infinity = _mm_set1_epi32(0x7f800000);
    __m128i sum = _mm_setzero_si128(), nan = _mm_setzero_si128();
    const auto add = [&](const float *group, __m128i used, int keyWord) {
        __m128i bits =
            _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i *>(group)), used);
        nan = _mm_or_si128(nan, _mm_cmpgt_epi32(_mm_and_si128(bits, magnitude), infinity));
        const __m128i zero = _mm_cmpeq_epi32(_mm_slli_epi32(bits, 1), _mm_setzero_si128());
        bits = _mm_andnot_si128(zero, bits);
        bits = _mm_add_epi32(
            bits, _mm_loadu_si128(reinterpret_cast<const __m128i *>(key.words + keyWord)));
        sum = _mm_add_epi64(sum, _mm_mul_epu32(bits, _mm_srli_epi64(bits, 32)));
    };
    add(source.positions + 3 * k, three, 0);
    add(source.normals + 3 * k, three, 4);
    add(source.colors + 3 * k, three, 8);
    add(source.texCoords + 2 * k, two, 12);
    const std::uint64_t h =
        static_cast<std::uint64_t>(_mm_cvtsi128_si64(sum)) +
        static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(sum, sum)));
    return mixed(h, _mm_movemask_epi8(nan) != 0);
}
#endif

// Vertex k of the source, one of count.
inline Hashed hashVertex(const polykVertexSource &source, std::size_t k, std::size_t count,
                         const HashKey &key) {
#ifdef __SSE2__
    if (k + 1 < count) return hashVertexBeforeLast(source, k, key);
#else
    (void)count;
#endif
    return hashVertexScalar(source, k, key);
}

// IEEE comparison of vertex i of a with vertex j of b, evaluated without short-circuit: one
// well-predicted branch instead of eleven.
inline bool sameVertexScalar(const polykVertexSource &a, std::size_t i, const polykVertexSource &b,
                             std::size_t j) {
    const float *p = a.positions + 3 * i, *q = b.positions + 3 * j;
    const float *n = a.normals + 3 * i, *m = b.normals + 3 * j;
    const float *c = a.colors + 3 * i, *d = b.colors + 3 * j;
    const float *t = a.texCoords + 2 * i, *s = b.texCoords + 2 * j;
    return (p[0] == q[0]) & (p[1] == q[1]) & (p[2] == q[2]) & (n[0] == m[0]) & (n[1] == m[1]) &
           (n[2] == m[2]) & (c[0] == d[0]) & (c[1] == d[1]) & (c[2] == d[2]) & (t[0] == s[0]) &
           (t[1] == s[1]);
}

// The same, where neither vertex is the last of its arrays: each attribute is then loaded as
// four floats (the next vertex's first ones beyond it are read and ignored).
inline bool sameVertexBeforeLast(const polykVertexSource &a, std::size_t i,
                                 const polykVertexSource &b, std::size_t j) {
#ifdef __SSE2__
    const auto equal = [](const float *x, const float *y) {
        return _mm_movemask_ps(_mm_cmpeq_ps(_mm_loadu_ps(x), _mm_loadu_ps(y)));
    };
    return (equal(a.positions + 3 * i, b.positions + 3 * j) &
            equal(a.normals + 3 * i, b.normals + 3 * j) &
            equal(a.colors + 3 * i, b.colors + 3 * j) & 7 &
            (equal(a.texCoords + 2 * i, b.texCoords + 2 * j) | 4)) == 7;
#else
    return sameVertexScalar(a, i, b, j);
#endif
}

// Vertex i of a, one of count, against an earlier vertex j < i of b.
inline bool sameVertex(const polykVertexSource &a, std::size_t i, const polykVertexSource &b,
                       std::size_t j, std::size_t count) {
    return i + 1 < count ? sameVertexBeforeLast(a, i, b, j) : sameVertexScalar(a, i, b, j);
}

inline polykVertexSource readable(const polykVertexTarget &target) {
    return {target.positions, target.normals, target.colors, target.texCoords};
}

// Copies n floats through registers: the destination is either the source itself or does not
// overlap it, so no partial overlap needs a library call.
template <int n> inline void copyFloats(float *to, const float *from) {
    float values[n];
    std::memcpy(values, from, sizeof values);
    std::memcpy(to, values, sizeof values);
}

// Moves vertex k of the source to position u <= k of the target (which may be the source).
inline void copyVertex(const polykVertexSource &source, std::size_t k,
                       const polykVertexTarget &target, std::size_t u) {
    copyFloats<3>(target.positions + 3 * u, source.positions + 3 * k);
    copyFloats<3>(target.normals + 3 * u, source.normals + 3 * k);
    copyFloats<3>(target.colors + 3 * u, source.colors + 3 * k);
    copyFloats<2>(target.texCoords + 2 * u, source.texCoords + 2 * k);
}

// Starts loading vertex k.
inline void prefetchVertex(const polykVertexSource &vertices, std::size_t k) {
    __builtin_prefetch(vertices.positions + 3 * k);
    __builtin_prefetch(vertices.normals + 3 * k);
    __builtin_prefetch(vertices.colors + 3 * k);
    __builtin_prefetch(vertices.texCoords + 2 * k);
}

// Every distinct vertex met so far, by hash, with linear probing; kept at most 3/4 full. A slot
// is one word: the distinct vertex's index in the low bits (as many as the stream's size
// needs) and, above them, the top bits of its hash as a tag that turns most non-matching slots
// away without reading the vertex. A slot of all ones is free.
class Table {
public:
    explicit Table(std::uint32_t count) {
        while (indexBits_ < 32 && (std::uint64_t{1} << indexBits_) <= count) ++indexBits_;
    }
    ~Table() { std::free(slots_); }
    Table(const Table &) = delete;
    Table &operator=(const Table &) = delete;

    bool init(std::size_t capacity) {
        return resize(capacity, [](auto) {});
    }

    static constexpr std::uint32_t kFree = 0xffffffffu;

    // The slot holding an equal vertex, or the free slot where it belongs.
    template <typename Equal> std::uint32_t &find(std::uint32_t hash, Equal equal) {
        const std::uint32_t tag = tagOf(hash);
        std::size_t i = hash & mask_;
        for (;;) {
            std::uint32_t &slot = slots_[i];
            if (slot == kFree) return slot;
            if ((slot & ~indexMask()) == tag && equal(vertexOf(slot))) return slot;
            i = (i + 1) & mask_;
        }
    }
    std::uint32_t vertexOf(std::uint32_t slot) const { return slot & indexMask(); }

    // Starts loading the line where a lookup of hash will begin.
    void prefetch(std::uint32_t hash) const { __builtin_prefetch(&slots_[hash & mask_]); }

    // Records a new entry in a free slot returned by find; growing, the table has refill give
    // every entry it holds again, by a call of its argument with the hash and the vertex (in the
    // order of the vertices: reading them from memory in turn is cheaper than looking up the
    // vertex of each old slot). When it cannot grow it stops taking entries (so free slots
    // remain and lookups still end); later repeats of vertices it could not take then stay
    // separate unless found at a repeat distance, which leaves the triangle list intact.
    template <typename Refill>
    void claim(std::uint32_t &slot, std::uint32_t hash, std::uint32_t vertex, Refill refill) {
        if (full_) return;
        slot = tagOf(hash) | vertex;
        ++used_;
        if (used_ * 4 > (mask_ + 1) * 3 && !resize((mask_ + 1) * 2, refill)) full_ = true;
    }

private:
    std::uint32_t indexMask() const {
        return indexBits_ == 32 ? kFree : (std::uint32_t{1} << indexBits_) - 1;
    }
    std::uint32_t tagOf(std::uint32_t hash) const { return hash & ~indexMask(); }

    template <typename Refill> bool resize(std::size_t capacity, Refill refill) {
        std::uint32_t *fresh = static_cast<std::uint32_t *>(
            polyk_detail::allocateForFilling(capacity * sizeof(std::uint32_t)));
        if (!fresh) return false;
        std::memset(fresh, 0xff, capacity * sizeof(std::uint32_t));
        std::free(slots_);
        slots_ = fresh;
        mask_ = capacity - 1;
        refill([this](std::uint32_t hash, std::uint32_t vertex) {
            std::size_t i = hash & mask_;
            while (slots_[i] != kFree) i = (i + 1) & mask_;
            slots_[i] = tagOf(hash) | vertex;
        });
        return true;
    }

    std::uint32_t *slots_ = nullptr;
    std::size_t mask_ = 0;
    std::size_t used_ = 0;
    int indexBits_ = 1; // the index of every vertex of the stream fits, and is never all ones
    bool full_ = false;
};

// Triangle streams built from grids repeat a vertex at a distance that stays the same from one
// cell of the grid to the next: each position within a cell (two triangles: six vertices) keeps
// the distance at which its last looked-up vertex had first occurred. A vertex equal to the one
// that far back in the source is a repeat of it, found without hashing; otherwise it is looked
// up in the table and the distance learnt afresh (none for a new vertex).
class RepeatDistances {
public:
    explicit RepeatDistances(int count)
        : firsts_(static_cast<std::uint32_t *>(polyk_detail::allocateForFilling(
              static_cast<std::size_t>(count) * sizeof(std::uint32_t)))) {}
    ~RepeatDistances() { std::free(firsts_); }
    RepeatDistances(const RepeatDistances &) = delete;
    RepeatDistances &operator=(const RepeatDistances &) = delete;

    static constexpr std::uint32_t kCell = 6;

    // The distance to try for a source vertex at this position within its cell, 0 for none.
    std::uint32_t at(std::uint32_t cell) const { return distances_[cell]; }

    void noteNew(std::uint32_t k, std::uint32_t vertex) {
        if (!firsts_) return; // without the first occurrences nothing is learnt
        firsts_[vertex] = k;
        distances_[k % kCell] = 0;
    }
    void noteRepeat(std::uint32_t k, std::uint32_t vertex) {
        if (firsts_) distances_[k % kCell] = k - firsts_[vertex];
    }

private:
    std::uint32_t *firsts_; // source position of each distinct vertex's first occurrence
    std::uint32_t distances_[kCell] = {};
};

// The stream is taken a block at a time. Planning a block resolves the vertices equal to one at a
// repeat distance before the block, hashes those it cannot resolve so and prefetches the table
// lines their lookups will probe; resolving the block then takes the rest in order. A block is a
// whole number of cells.
constexpr std::uint32_t kBlock = 40 * RepeatDistances::kCell;
// How far ahead of the vertex being compared the source is prefetched, and how often (in
// vertices: less than a cache line of the arrays with the most floats per vertex).
constexpr std::uint32_t kAhead = 64, kPrefetchEvery = 4;

// Room for 3/8 of the vertices being distinct (in triangle streams usually 1/6 are) before the
// table first grows.
std::size_t initialCapacity(std::uint32_t count) {
    std::size_t capacity = 64;
    while (capacity * 2 < count) capacity *= 2;
    return capacity;
}

struct BlockPlan {
    std::uint32_t left = 0;         // vertices left to resolve, in order:
    std::uint32_t vertices[kBlock]; // their positions in the source,
    std::uint32_t links[kBlock];    // distances to an equal vertex of the block, 0: look up
    Hashed hashes[kBlock];          // and the hashes of those looked up, in order
};

class Deduplication {
public:
    Deduplication(polykVertexSource source, int count, polykVertexTarget target,
                  unsigned int *indices)
        : source_(source), target_(target), stored_(readable(target)), indices_(indices),
          total_(static_cast<std::uint32_t>(count)), table_(total_), distances_(count),
          key_(hashKey()) {}

    int run() {
        if (!table_.init(initialCapacity(total_))) return -1;
        BlockPlan block;
        for (std::uint32_t start = 0; start < total_; start += kBlock) {
            plan(block, start);
            resolve(block);
        }
        return static_cast<int>(unique_);
    }

private:
    void plan(BlockPlan &plan, std::uint32_t start) {
        // Source vertices from here on still hold their values: compacting in place has only
        // written below unique_.
        const std::uint32_t intact = unique_, total = total_;
        const std::uint32_t end = total - start < kBlock ? total : start + kBlock;
        std::uint32_t looked[kBlock];
        std::uint32_t left = 0, lookups = 0;
        for (std::uint32_t k = start, cell = 0; k < end; ++k) {
            if (k % kPrefetchEvery == 0 && k + kAhead < total) prefetchVertex(source_, k + kAhead);
            const std::uint32_t d = distances_.at(cell);
            cell = cell + 1 == RepeatDistances::kCell ? 0 : cell + 1;
            if (d != 0 && k - d >= intact && sameVertex(source_, k, source_, k - d, total)) {
                if (k - d < start) { // resolved already
                    indices_[k] = indices_[k - d];
                    continue;
                }
                plan.links[left] = d;
            } else {
                plan.links[left] = 0;
                looked[lookups++] = k;
            }
            plan.vertices[left++] = k;
        }
        plan.left = left;
        for (std::uint32_t i = 0; i < lookups; ++i) {
            const Hashed h = hashVertex(source_, looked[i], total, key_);
            plan.hashes[i] = h;
            if (!h.hasNaN) table_.prefetch(h.hash);
        }
    }

    void resolve(const BlockPlan &plan) {
        const Hashed *hashes = plan.hashes;
        for (std::uint32_t i = 0; i < plan.left; ++i) {
            const std::uint32_t k = plan.vertices[i], link = plan.links[i];
            if (link != 0) {
                indices_[k] = indices_[k - link];
                continue;
            }
            const Hashed current = *hashes++;
            if (current.hasNaN) { // never equal to anything, not even itself
                indices_[k] = store(k);
                continue;
            }
            std::uint32_t &slot = table_.find(current.hash, [&](std::uint32_t u) {
                return sameVertex(source_, k, stored_, u, total_);
            });
            std::uint32_t vertex;
            if (slot == Table::kFree) {
                vertex = store(k);
                // The stored vertices are hashed as the source vertices were (the same value
                // whichever form computes it), none of them read beyond the last stored one.
                table_.claim(slot, current.hash, vertex, [&](auto place) {
                    for (std::uint32_t u = 0; u < unique_; ++u) {
                        const Hashed h = hashVertex(stored_, u, unique_, key_);
                        if (!h.hasNaN) place(h.hash, u); // the table never takes those
                    }
                });
            } else {
                vertex = table_.vertexOf(slot);
                distances_.noteRepeat(k, vertex);
            }
            indices_[k] = vertex;
        }
    }

    // Source vertex k as a new distinct vertex.
    std::uint32_t store(std::uint32_t k) {
        copyVertex(source_, k, target_, unique_);
        distances_.noteNew(k, unique_);
        return unique_++;
    }

    const polykVertexSource source_;
    const polykVertexTarget target_;
    const polykVertexSource stored_; // the distinct vertices so far, as they are read back
    unsigned int *const indices_;
    const std::uint32_t total_;
    std::uint32_t unique_ = 0;
    Table table_;
    RepeatDistances distances_;
    const HashKey &key_;
};

} // namespace

int polykDeduplicateVertices(polykVertexSource source, int count, polykVertexTarget target,
                             unsigned int *indices) {
    if (count <= 0) return 0;
    return Deduplication(source, count, target, indices).run();
}
