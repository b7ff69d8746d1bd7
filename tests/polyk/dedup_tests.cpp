// De-duplication: exact IEEE equality over all eleven floats, first-occurrence order, and the
// stream-level polykArraysToElements, checked against a plain quadratic reference.
#include "polyk.h"
#include "polyk_dedup.h"
#include "stream_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kFloats = 11;
using Vertex = std::array<float, kFloats>; // position, normal, colour, texture coordinate

// Parallel arrays in the builder's layout, built from whole vertices.
struct Arrays {
    // Vertex i starts at 3 * i in the first three arrays and at 2 * i in texCoords.
    std::vector<float> positions, normals, colors, texCoords;

    explicit Arrays(const std::vector<Vertex> &vertices) {
        for (const Vertex &v : vertices) {
            positions.insert(positions.end(), v.begin(), v.begin() + 3);
            normals.insert(normals.end(), v.begin() + 3, v.begin() + 6);
            colors.insert(colors.end(), v.begin() + 6, v.begin() + 9);
            texCoords.insert(texCoords.end(), v.begin() + 9, v.end());
        }
    }
    // Room for count vertices, since without any repeats the output is as long as the input.
    Arrays(int count)
        : positions(3 * count), normals(3 * count), colors(3 * count), texCoords(2 * count) {}

    Vertex vertex(int i) const {
        Vertex v;
        std::copy_n(&positions[3 * i], 3, v.begin());
        std::copy_n(&normals[3 * i], 3, v.begin() + 3);
        std::copy_n(&colors[3 * i], 3, v.begin() + 6);
        std::copy_n(&texCoords[2 * i], 2, v.begin() + 9);
        return v;
    }
    // source and target only point into the vectors. Taking both from one Arrays object makes the
    // de-duplication work in place, and resizing a vector would leave them dangling.
    polykVertexSource source() const {
        return {positions.data(), normals.data(), colors.data(), texCoords.data()};
    }
    polykVertexTarget target() {
        return {positions.data(), normals.data(), colors.data(), texCoords.data()};
    }
};

// indices has one entry for each input vertex: the position in unique of the vertex that stands
// for it.
struct Result {
    std::vector<Vertex> unique;
    std::vector<unsigned int> indices;
};

Result deduplicate(const std::vector<Vertex> &vertices) {
    const int n = static_cast<int>(vertices.size());
    const Arrays input(vertices);
    Arrays output(n);
    Result r;
    r.indices.resize(n);
    const int unique =
        polykDeduplicateVertices(input.source(), n, output.target(), r.indices.data());
    EXPECT_GE(unique, 0);
    // Only the first `unique` vertices of the output are read back; what lies behind them is not
    // checked.
    for (int i = 0; i < unique; ++i) r.unique.push_back(output.vertex(i));
    return r;
}

bool ieeeEqual(const Vertex &a, const Vertex &b) {
    for (int i = 0; i < kFloats; ++i) {
        // Written as !(a == b) so that a NaN makes a vertex unequal even to itself, while 0 and -0
        // count as equal.
        if (!(a[i] == b[i])) return false;
    }
    return true;
}

// The definition, written as plainly as possible.
Result reference(const std::vector<Vertex> &vertices) {
    Result r;
    for (const Vertex &v : vertices) {
        // One past the last unique vertex means not found. For A, B, A the indices become 0, 1, 0;
        // a vertex with a NaN is never found and is appended each time. Because only new vertices
        // are stored, the bits kept are those of the first occurrence.
        unsigned int found = static_cast<unsigned int>(r.unique.size());
        for (unsigned int u = 0; u < r.unique.size(); ++u) {
            if (ieeeEqual(r.unique[u], v)) {
                found = u;
                break;
            }
        }
        if (found == r.unique.size()) r.unique.push_back(v);
        r.indices.push_back(found);
    }
    return r;
}

bool sameBits(const std::vector<Vertex> &a, const std::vector<Vertex> &b) {
    // Comparing bytes tells -0 from 0 and lets equal NaN bits match, which operator== on the
    // vectors would not. The empty case is handled first because data() may then be null.
    return a.size() == b.size() &&
           (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(Vertex)) == 0);
}

Vertex base() {
    return {1.5f, -2, 3, 0, 0, 1, 0.25f, 0.5f, 0.75f, 0.125f, 1};
}

enum class Change { LastBit, NegativeZero, NaN };

struct PairCase {
    Change change;
    int component;
    bool merged;
};

class VertexPair : public ::testing::TestWithParam<PairCase> {};

// Two vertices that differ only in one component, in one of three ways.
TEST_P(VertexPair, MergesExactlyWhenEveryFloatComparesEqual) {
    const PairCase &c = GetParam();
    Vertex a = base(), b = base();
    switch (c.change) {
    case Change::LastBit:
        // Every component of base() is below 10, so this always steps up by one float. A component
        // that is 0 becomes the smallest subnormal, which must still count as different from 0.
        b[c.component] = std::nextafter(a[c.component], 10.0f);
        break;
    case Change::NegativeZero:
        a[c.component] = 0.0f;
        b[c.component] = -0.0f;
        break;
    case Change::NaN: // the same NaN bits in both: still never equal
        a[c.component] = b[c.component] = std::numeric_limits<float>::quiet_NaN();
        break;
    }
    // The third vertex repeats the first, so an unequal b in between must not hide the match:
    // indices 0, 1, 0. With a NaN even the two copies of a stay apart, giving 0, 1, 2.
    const Result r = deduplicate({a, b, a});
    const bool nan = c.change == Change::NaN;
    EXPECT_EQ(r.unique.size(), c.merged ? 1u : (nan ? 3u : 2u));
    const std::vector<unsigned int> expected =
        c.merged ? std::vector<unsigned int>{0, 0, 0}
                 : (nan ? std::vector<unsigned int>{0, 1, 2} : std::vector<unsigned int>{0, 1, 0});
    EXPECT_EQ(r.indices, expected);
}

std::vector<PairCase> pairCases() {
    std::vector<PairCase> cases;
    for (int i = 0; i < kFloats; ++i) {
        cases.push_back({Change::LastBit, i, false});
        cases.push_back({Change::NegativeZero, i, true});
        cases.push_back({Change::NaN, i, false});
    }
    return cases;
}

std::string pairCaseName(const ::testing::TestParamInfo<PairCase> &info) {
    // Indexed by the value of Change, so the order here must follow the enumerators.
    static const char *const kinds[] = {"LastBit", "NegativeZero", "NaN"};
    return std::string(kinds[static_cast<int>(info.param.change)]) + "InFloat" +
           std::to_string(info.param.component);
}

INSTANTIATE_TEST_SUITE_P(EveryComponent, VertexPair, ::testing::ValuesIn(pairCases()),
                         pairCaseName);

// Streams drawn from a few values (including 0, -0, NaN and neighbours one bit apart) so that
// repeats, near-repeats and collisions of x + y are common.
std::vector<Vertex> randomStream(std::mt19937 &rng, int n, int distinctValues) {
    // Only the first distinctValues entries are drawn, so it must lie between 1 and 8. With 2
    // there are just 0 and -0, and all vertices are equal; with 3 up to 2^11 = 2048 different
    // vertices are possible; NaN needs at least 7.
    const float values[] = {0.0f,
                            -0.0f,
                            1.0f,
                            std::nextafter(1.0f, 2.0f),
                            -1.0f,
                            2.0f,
                            std::numeric_limits<float>::quiet_NaN(),
                            0.5f};
    std::uniform_int_distribution<int> pick(0, distinctValues - 1);
    std::uniform_int_distribution<int> rare(0, 99);
    std::vector<Vertex> stream;
    for (int k = 0; k < n; ++k) {
        Vertex v;
        for (float &f : v) {
            f = values[pick(rng)];
            // Only NaN differs from itself. With all eight values in use about three quarters of
            // the vertices would otherwise contain a NaN and could never merge; keeping one NaN in
            // a hundred leaves that to a few vertices.
            if (f != f && rare(rng) != 0) f = 0.5f; // keep NaN rare
        }
        stream.push_back(v);
    }
    return stream;
}

TEST(Deduplication, AgreesWithTheReferenceOnRandomStreams) {
    // A fixed seed makes a failure repeatable. The generator runs on through the loops, so each
    // combination gets a stream of its own.
    std::mt19937 rng(12345);
    for (int distinct : {2, 3, 8}) {
        for (int n : {0, 1, 7, 500, 3000}) {
            const std::vector<Vertex> stream = randomStream(rng, n, distinct);
            const Result got = deduplicate(stream), want = reference(stream);
            EXPECT_EQ(got.indices, want.indices) << n << " vertices from " << distinct << " values";
            EXPECT_TRUE(sameBits(got.unique, want.unique)) << n << " vertices from " << distinct;
        }
    }
}

Result deduplicateInPlace(const std::vector<Vertex> &vertices) {
    const int n = static_cast<int>(vertices.size());
    Arrays arrays(vertices);
    Result r;
    r.indices.resize(n);
    const int unique =
        polykDeduplicateVertices(arrays.source(), n, arrays.target(), r.indices.data());
    EXPECT_GE(unique, 0);
    for (int u = 0; u < unique; ++u) r.unique.push_back(arrays.vertex(u));
    return r;
}

TEST(Deduplication, CompactsInPlaceWhenTheTargetIsTheSource) {
    std::mt19937 rng(7);
    const std::vector<Vertex> stream = randomStream(rng, 4000, 3);
    const Result got = deduplicateInPlace(stream), want = reference(stream);
    EXPECT_EQ(got.indices, want.indices);
    EXPECT_TRUE(sameBits(got.unique, want.unique));
}

// Triangle streams from grids, as the shapes give them: each cell a quad of two triangles, so
// that vertices repeat at distances that hold from cell to cell, and then break off.
struct Grid {
    int columns, rows;
    // May be null for a plain grid. occurrence counts the earlier uses of the same corner, from 0;
    // an inner corner is used six times, so it runs from 0 to 5.
    void (*vary)(Vertex &corner, int i, int j, int occurrence); // changes some corners
};

std::vector<Vertex> gridStream(const Grid &grid) {
    std::vector<Vertex> stream;
    // One counter for each grid corner, row by row, with one more corner than cells in each
    // direction.
    std::vector<int> seen((grid.columns + 1) * (grid.rows + 1));
    const auto corner = [&](int i, int j) {
        Vertex v = base();
        v[0] = static_cast<float>(i);
        v[1] = static_cast<float>(j);
        v[9] = static_cast<float>(i) / static_cast<float>(grid.columns);
        if (grid.vary) grid.vary(v, i, j, seen[j * (grid.columns + 1) + i]++);
        stream.push_back(v);
    };
    for (int j = 0; j < grid.rows; ++j) {
        for (int i = 0; i < grid.columns; ++i) {
            // Within a cell the fourth vertex repeats the first at distance 3 and the fifth
            // repeats the third at distance 2. The next cell's first corner is this cell's second,
            // at distance 5. These distances hold along a row and break at its end.
            corner(i, j), corner(i + 1, j), corner(i + 1, j + 1);
            corner(i, j), corner(i + 1, j + 1), corner(i, j + 1);
        }
    }
    return stream;
}

TEST(Deduplication, AgreesWithTheReferenceOnGridStreams) {
    const Grid grids[] = {
        {17, 11, nullptr},
        {1, 40, nullptr},
        {120, 3, nullptr}, // a row longer than a block of the pass
        // one float a last bit off on a later occurrence: the vertex at the usual distance is
        // near-equal only
        {9, 9,
         [](Vertex &v, int i, int, int occurrence) {
             // Only the fourth use is changed, so it becomes a vertex of its own, and the uses
             // after it must still find the original vertex and not the changed one.
             if (occurrence == 3 && i % 4 == 1) v[5] = std::nextafter(v[5], 2.0f);
         }},
        // -0 where the first occurrence had 0: equal, and the first one's bits are kept
        {9, 9,
         [](Vertex &v, int i, int j, int occurrence) {
             // Occurrence 0 always has +0, so a -0 among the unique vertices would mean that a
             // later occurrence had overwritten the first; sameBits would show it.
             v[2] = (occurrence % 2 == 1 && (i + j) % 3 == 0) ? -0.0f : 0.0f;
         }},
        // a NaN in some corners: each of their occurrences stays a vertex of its own
        {9, 9,
         [](Vertex &v, int i, int j, int) {
             // The choice depends on the corner alone, so all its occurrences carry the NaN:
             // corner (1, 3) gives 10 and is chosen, (1, 1) gives 8 and is not.
             if ((i * 7 + j) % 5 == 0) v[7] = std::numeric_limits<float>::quiet_NaN();
         }},
    };
    for (const Grid &grid : grids) {
        const std::vector<Vertex> stream = gridStream(grid);
        const Result want = reference(stream);
        for (const bool inPlace : {false, true}) {
            const Result got = inPlace ? deduplicateInPlace(stream) : deduplicate(stream);
            EXPECT_EQ(got.indices, want.indices)
                << grid.columns << " x " << grid.rows << (inPlace ? " in place" : "");
            EXPECT_TRUE(sameBits(got.unique, want.unique)) << grid.columns << " x " << grid.rows;
        }
    }
}

// Lets the lookup table start (8192 one-word slots, for the 14000 vertices below) but never grow
// (to twice that); every other block, the first-occurrence array behind the repeat distances
// among them, is given.
constexpr std::size_t kFirstTableBytes = 8192 * 4;
void *tableCannotGrow(void *pointer, std::size_t bytes) {
    // The request is recognised by its exact size, 65536 bytes, so the test depends on the table's
    // first size, slot size and doubling. One word for each of 14000 vertices would be 56000 bytes
    // and passes. Returning null without calling realloc leaves the old block valid, as a real
    // failure does.
    return bytes == 2 * kFirstTableBytes ? nullptr : std::realloc(pointer, bytes);
}

TEST(Deduplication, TableThatCannotGrowStillGivesACorrectTriangleList) {
    // 7000 distinct vertices, then all of them again: more than the first table can take (it is
    // kept at most 3/4 full: 6144 entries).
    constexpr int kDistinct = 7000, kTaken = 6144;
    std::vector<Vertex> stream;
    for (int round = 0; round < 2; ++round) {
        for (int k = 0; k < kDistinct; ++k) {
            Vertex v = base();
            v[0] = static_cast<float>(k);
            stream.push_back(v);
        }
    }
    const int n = static_cast<int>(stream.size());
    const Arrays input(stream);
    Arrays output(n);
    std::vector<unsigned int> indices(n);
    polyk_detail::setReallocFunction(tableCannotGrow);
    const int unique = polykDeduplicateVertices(input.source(), n, output.target(), indices.data());
    // The hook stays in force for the whole process, so it is taken out before the assertions: a
    // failed ASSERT returns at once and would leave it set for later tests.
    polyk_detail::setReallocFunction(nullptr);
    // 856 of the 7000 vertices do not fit among the 6144 entries, so their repeats may be stored
    // again. The test asks for more than 7000 vertices but not for an exact number.
    ASSERT_GT(unique, kDistinct); // some repeats stayed separate
    ASSERT_LE(unique, n);
    for (int k = 0; k < n; ++k) {
        ASSERT_LT(indices[k], static_cast<unsigned int>(unique));
        // What must hold even with a full table: each index leads to a vertex equal to the input
        // one, so the triangles drawn are the same.
        ASSERT_TRUE(ieeeEqual(output.vertex(static_cast<int>(indices[k])), stream[k])) << k;
    }
    for (int k = 0; k < kTaken; ++k) EXPECT_EQ(indices[kDistinct + k], indices[k]); // these it took
}

TEST(Deduplication, ManyVerticesSharingXPlusY) {
    // Every position has x + y = 1; the vertices differ only in z.
    std::vector<Vertex> stream;
    for (int k = 0; k < 20000; ++k) {
        Vertex v = base();
        // x takes multiples of 0.25 up to 1249.75, which a float holds exactly, so y = 1 - x and
        // the sum of 1 are exact too. A lookup that relied on x + y alone would find all 5000
        // vertices in one place. The stream goes through them four times, hence the expected index
        // k % 5000.
        v[0] = static_cast<float>(k % 5000) * 0.25f;
        v[1] = 1 - v[0];
        v[2] = static_cast<float>(k % 5000);
        stream.push_back(v);
    }
    const Result r = deduplicate(stream);
    ASSERT_EQ(r.unique.size(), 5000u);
    for (int k = 0; k < 20000; ++k) ASSERT_EQ(r.indices[k], static_cast<unsigned int>(k % 5000));
}

// ---- polykArraysToElements on the stream ----

void giveQuad() {
    // Normal and colour are set once before the corners so that repeated corners agree in every
    // float. The quad enters the stream as two triangles, six vertices in the order 0, 1, 2, 0, 2,
    // 3.
    polykBegin(POLYK_QUADS);
    polykNormal(0, 0, 1);
    polykColor(1, 0, 0);
    polykVertex(0, 0, 0);
    polykVertex(1, 0, 0);
    polykVertex(1, 1, 0);
    polykVertex(0, 1, 0);
}

std::vector<unsigned int> streamIndices() {
    return std::vector<unsigned int>(polykGetIndexArray(),
                                     polykGetIndexArray() + polykGetNumIndices());
}

TEST(ArraysToElements, QuadBecomesFourVerticesAndSixIndices) {
    giveQuad();
    polykArraysToElements();
    EXPECT_EQ(polykGetNumVertices(), 4);
    EXPECT_EQ(streamIndices(), (std::vector<unsigned int>{0, 1, 2, 0, 2, 3}));
    const float expected[] = {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0};
    for (int i = 0; i < 12; ++i) EXPECT_EQ(polykGetVertexArray()[i], expected[i]);
    polykDisposeData();
}

TEST(ArraysToElements, RepeatsOfTheFirstVertexMergeIntoVertexZero) {
    polykBegin(POLYK_TRIANGLES);
    // The x values are 0, 1, 2, 0, 4, 5, 0, 7, 8. Each 0 goes back to vertex 0 and the others are
    // numbered as they first appear, so 4 becomes vertex 3 and 7 becomes vertex 5.
    for (int k = 0; k < 9; ++k) polykVertex(k % 3 == 0 ? 0.0f : static_cast<float>(k), 0, 0);
    polykArraysToElements();
    EXPECT_EQ(streamIndices(), (std::vector<unsigned int>{0, 1, 2, 0, 3, 4, 0, 5, 6}));
    polykDisposeData();
}

TEST(ArraysToElements, AgreesWithTheReferenceOnRandomStreamArrays) {
    std::mt19937 rng(99);
    const std::vector<Vertex> stream = randomStream(rng, 2500, 3);
    polykBegin(POLYK_TRIANGLES);
    // These vertices only bring the arrays to the right length. 2500 is not a multiple of 3, so
    // the last vertex begins an unfinished triangle and must still get its index.
    for (size_t k = 0; k < stream.size(); ++k) polykVertex(0, 0, 0);
    // Overwrite the arrays directly, so the values are exactly the drawn ones.
    for (size_t k = 0; k < stream.size(); ++k) {
        // The array pointers are used only after the last polykVertex, since adding vertices can
        // move the arrays.
        std::copy_n(&stream[k][0], 3, polykGetVertexArray() + 3 * k);
        std::copy_n(&stream[k][3], 3, polykGetNormalsArray() + 3 * k);
        std::copy_n(&stream[k][6], 3, polykGetColorsArray() + 3 * k);
        std::copy_n(&stream[k][9], 2, polykGetTexCoordArray() + 2 * k);
    }
    polykArraysToElements();
    const Result want = reference(stream);
    EXPECT_EQ(streamIndices(), want.indices);
    ASSERT_EQ(polykGetNumVertices(), static_cast<int>(want.unique.size()));
    for (int u = 0; u < polykGetNumVertices(); ++u) {
        // Bytes are compared, 12 for three floats and 8 for two, so that NaNs match and a wrongly
        // signed zero is noticed.
        ASSERT_EQ(std::memcmp(polykGetVertexArray() + 3 * u, &want.unique[u][0], 12), 0);
        ASSERT_EQ(std::memcmp(polykGetNormalsArray() + 3 * u, &want.unique[u][3], 12), 0);
        ASSERT_EQ(std::memcmp(polykGetColorsArray() + 3 * u, &want.unique[u][6], 12), 0);
        ASSERT_EQ(std::memcmp(polykGetTexCoordArray() + 2 * u, &want.unique[u][9], 8), 0);
    }
    polykDisposeData();
}

TEST(ArraysToElements, SecondCallKeepsTheTriangleList) {
    giveQuad();
    polykArraysToElements();
    // The stream now has four distinct vertices and an index list. Numbering those vertices afresh
    // would give 0, 1, 2, 3 and lose the triangles.
    polykArraysToElements();
    EXPECT_EQ(polykGetNumVertices(), 4);
    EXPECT_EQ(streamIndices(), (std::vector<unsigned int>{0, 1, 2, 0, 2, 3}));
    polykDisposeData();
}

TEST(ArraysToElements, StreamStaysUsableAfterwards) {
    giveQuad();
    polykArraysToElements();
    // In quad mode 2000 vertices would become 500 quads of six stream vertices; as triangles each
    // adds one, so 4 + 2000 = 2004 and the last is number 2003.
    polykMode(POLYK_TRIANGLES);
    for (int k = 0; k < 2000; ++k) polykVertex(5, 5, 5); // grows the de-duplicated arrays
    EXPECT_EQ(polykGetNumVertices(), 2004);
    EXPECT_EQ(polykGetVertexArray()[3 * 2003], 5);
    polykDisposeData();
}

void *failingLargeAllocations(void *pointer, std::size_t bytes) {
    return bytes >= 4000 ? nullptr : std::realloc(pointer, bytes);
}

TEST(ArraysToElements, LeavesTheStreamUntouchedWhenMemoryRunsOut) {
    giveQuad();
    // Set only after the quad is in the stream, so that the conversion meets the failure and not
    // the building. Small requests still succeed, so it may fail partway and must then leave all
    // six vertices and no index array.
    polyk_detail::setReallocFunction(failingLargeAllocations);
    polykArraysToElements();
    polyk_detail::setReallocFunction(nullptr);
    EXPECT_EQ(polykGetIndexArray(), nullptr);
    EXPECT_EQ(polykGetNumVertices(), 6);
    polykDisposeData();
}

TEST(ArraysToElements, WithoutAStreamDoesNothing) {
    // Clears whatever an earlier test left, so that the conversion really starts without a stream.
    polykDisposeData();
    polykArraysToElements();
    EXPECT_EQ(polykGetIndexArray(), nullptr);
    EXPECT_EQ(polykGetNumVertices(), 0);
}

} // namespace
