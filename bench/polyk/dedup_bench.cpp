// De-duplication of large builder streams: polyk against meshoptimizer doing the same whole job
// (find the distinct vertices over the four arrays, compact the arrays, write the index list),
// polyk against the memory floor of the job (each of the four arrays read once and as much
// written again into memory already touched: a plain copy), and polyk on a stream crafted to
// collide against an ordinary stream of the same size.
#include "colliding_stream.h"
#include "polyk.h"
#include "stream_state.h"
#include "summary_reporter.h"
#include "umbrix_test_support.h"

#include <benchmark/benchmark.h>
#include <meshoptimizer.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// A captured stream: the four arrays as the builder filled them.
struct StreamCopy {
    std::vector<float> positions, normals, colors, texCoords;
    int count = 0;
};

// Runs a generator in a fresh stream and keeps a copy of what it produced.
template <typename Generate> StreamCopy capture(Generate generate) {
    umbrix::test::OutputCapture quiet; // the growth notices would interleave with the results
    polykBegin(POLYK_TRIANGLES);
    generate();
    quiet.stop();
    StreamCopy copy;
    copy.count = polykGetNumVertices();
    const std::size_t n = static_cast<std::size_t>(copy.count);
    copy.positions.assign(polykGetVertexArray(), polykGetVertexArray() + 3 * n);
    copy.normals.assign(polykGetNormalsArray(), polykGetNormalsArray() + 3 * n);
    copy.colors.assign(polykGetColorsArray(), polykGetColorsArray() + 3 * n);
    copy.texCoords.assign(polykGetTexCoordArray(), polykGetTexCoordArray() + 2 * n);
    polykDisposeData();
    return copy;
}

// A 4 x 4 grid of patches over a wavy surface, tessellated with step 0.01: about 1M vertices.
const StreamCopy &bezierStream() {
    static const StreamCopy stream = capture([] {
        constexpr int kGrid = 13; // control points per side: 4 patches of 3 spans, shared edges
        std::vector<vec3> points;
        for (int j = 0; j < kGrid; ++j) {
            for (int i = 0; i < kGrid; ++i) {
                const float x = static_cast<float>(i), y = static_cast<float>(j);
                points.push_back(vec3(x, y, std::sin(x * 0.7f) * std::cos(y * 0.5f)));
            }
        }
        std::vector<int> indices;
        for (int pj = 0; pj < 4; ++pj) {
            for (int pi = 0; pi < 4; ++pi) {
                for (int k = 0; k < 16; ++k)
                    indices.push_back((3 * pj + k / 4) * kGrid + 3 * pi + k % 4);
            }
        }
        polykColor(0.9f, 0.4f, 0.2f);
        for (int p = 0; p < 16; ++p)
            polykBuildBezier(points.data(), indices.data() + 16 * p, 0.01f);
    });
    return stream;
}

// polykSphere(n, n, r), six vertices per quad of the grid: n = 410 gives about 1M vertices,
// n = 820 about 4M.
template <int kSides> const StreamCopy &sphereStream() {
    static const StreamCopy stream = capture([] {
        polykColor(0.2f, 0.4f, 0.9f);
        polykSphere(kSides, kSides, 5);
    });
    return stream;
}

// A square of 408 x 408 quads in the plane x + y = 0, as two triangles each: about 1M vertices
// whose positions all share x + y.
const StreamCopy &planeStream() {
    static const StreamCopy stream = capture([] {
        constexpr int kQuads = 408;
        constexpr float kStep = 1.0f / kQuads;
        const auto corner = [&](int i, int j) {
            const float u = static_cast<float>(i) * kStep, v = static_cast<float>(j) * kStep;
            polykTexCoord(u, v);
            polykVertex(u, -u, v);
        };
        polykNormal(0.70710678f, 0.70710678f, 0);
        polykColor(0.3f, 0.8f, 0.4f);
        for (int j = 0; j < kQuads; ++j) {
            for (int i = 0; i < kQuads; ++i) {
                corner(i, j), corner(i + 1, j), corner(i + 1, j + 1);
                corner(i, j), corner(i + 1, j + 1), corner(i, j + 1);
            }
        }
    });
    return stream;
}

// Whole vertices as a stream copy.
StreamCopy fromVertices(const polyk_bench::VertexList &list) {
    StreamCopy copy;
    copy.count = list.count();
    for (int i = 0; i < copy.count; ++i) {
        const float *v = &list.floats[11 * static_cast<std::size_t>(i)];
        copy.positions.insert(copy.positions.end(), v, v + 3);
        copy.normals.insert(copy.normals.end(), v + 3, v + 6);
        copy.colors.insert(copy.colors.end(), v + 6, v + 9);
        copy.texCoords.insert(copy.texCoords.end(), v + 9, v + 11);
    }
    return copy;
}

// 500k distinct vertices given twice, all with one hash under the former fixed constants, as an
// attacker would compute them; and an ordinary grid of the same shape.
constexpr int kDistinct = 500000;
const StreamCopy &craftedStream() {
    static const StreamCopy stream =
        fromVertices(polyk_bench::collidingVertices(polyk_bench::kFormerHashConstants, kDistinct));
    return stream;
}
const StreamCopy &gridStream() {
    static const StreamCopy stream = fromVertices(polyk_bench::ordinaryVertices(kDistinct));
    return stream;
}

// Puts a copy of the captured arrays into the builder's stream, as polykBegin and vertex calls
// would have left them.
void loadStream(const StreamCopy &copy) {
    using namespace polyk_detail;
    releaseStream();
    Stream &s = stream();
    const std::size_t n = static_cast<std::size_t>(copy.count);
    s.gVertices = static_cast<float *>(std::malloc(3 * n * sizeof(float)));
    s.gNormals = static_cast<float *>(std::malloc(3 * n * sizeof(float)));
    s.gColors = static_cast<float *>(std::malloc(3 * n * sizeof(float)));
    s.gTexCoord = static_cast<float *>(std::malloc(2 * n * sizeof(float)));
    std::memcpy(s.gVertices, copy.positions.data(), 3 * n * sizeof(float));
    std::memcpy(s.gNormals, copy.normals.data(), 3 * n * sizeof(float));
    std::memcpy(s.gColors, copy.colors.data(), 3 * n * sizeof(float));
    std::memcpy(s.gTexCoord, copy.texCoords.data(), 2 * n * sizeof(float));
    s.allocatedVertices = copy.count;
    s.numVertices = copy.count;
}

void reportSizes(benchmark::State &state, const StreamCopy &copy, std::size_t unique) {
    state.counters["vertices"] = static_cast<double>(copy.count);
    state.counters["unique"] = static_cast<double>(unique);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * copy.count);
}

// The builder's own call, fresh arrays allocated as it always does.
void BM_polykArraysToElements(benchmark::State &state, const StreamCopy &(*streamOf)()) {
    const StreamCopy &copy = streamOf();
    for (auto _ : state) {
        state.PauseTiming();
        loadStream(copy);
        state.ResumeTiming();
        polykArraysToElements();
        benchmark::DoNotOptimize(polykGetIndexArray());
    }
    reportSizes(state, copy, static_cast<std::size_t>(polykGetNumVertices()));
    polykDisposeData();
}

// The floor: the four arrays copied into arrays whose pages were touched beforehand, so that
// only the memory traffic the job cannot avoid is timed.
void BM_copyFloor(benchmark::State &state, const StreamCopy &(*streamOf)()) {
    const StreamCopy &copy = streamOf();
    StreamCopy target = copy; // allocated and touched
    const auto copyArray = [](std::vector<float> &to, const std::vector<float> &from) {
        std::memcpy(to.data(), from.data(), from.size() * sizeof(float));
    };
    for (auto _ : state) {
        copyArray(target.positions, copy.positions);
        copyArray(target.normals, copy.normals);
        copyArray(target.colors, copy.colors);
        copyArray(target.texCoords, copy.texCoords);
        benchmark::ClobberMemory();
    }
    reportSizes(state, copy, static_cast<std::size_t>(copy.count));
}

// meshoptimizer doing the same: fresh output arrays, remap table, compacted arrays, indices.
void BM_meshoptimizer(benchmark::State &state, const StreamCopy &(*streamOf)()) {
    const StreamCopy &copy = streamOf();
    const std::size_t n = static_cast<std::size_t>(copy.count);
    std::size_t unique = 0;
    for (auto _ : state) {
        float *positions = static_cast<float *>(std::malloc(3 * n * sizeof(float)));
        float *normals = static_cast<float *>(std::malloc(3 * n * sizeof(float)));
        float *colors = static_cast<float *>(std::malloc(3 * n * sizeof(float)));
        float *texCoords = static_cast<float *>(std::malloc(2 * n * sizeof(float)));
        unsigned int *indices = static_cast<unsigned int *>(std::malloc(n * sizeof(unsigned int)));
        std::vector<unsigned int> remap(n);
        const meshopt_Stream streams[4] = {
            {copy.positions.data(), 3 * sizeof(float), 3 * sizeof(float)},
            {copy.normals.data(), 3 * sizeof(float), 3 * sizeof(float)},
            {copy.colors.data(), 3 * sizeof(float), 3 * sizeof(float)},
            {copy.texCoords.data(), 2 * sizeof(float), 2 * sizeof(float)}};
        unique = meshopt_generateVertexRemapMulti(remap.data(), nullptr, n, n, streams, 4);
        meshopt_remapVertexBuffer(positions, copy.positions.data(), n, 3 * sizeof(float),
                                  remap.data());
        meshopt_remapVertexBuffer(normals, copy.normals.data(), n, 3 * sizeof(float), remap.data());
        meshopt_remapVertexBuffer(colors, copy.colors.data(), n, 3 * sizeof(float), remap.data());
        meshopt_remapVertexBuffer(texCoords, copy.texCoords.data(), n, 2 * sizeof(float),
                                  remap.data());
        meshopt_remapIndexBuffer(indices, static_cast<const unsigned int *>(nullptr), n,
                                 remap.data());
        benchmark::DoNotOptimize(indices);
        benchmark::ClobberMemory();
        std::free(positions);
        std::free(normals);
        std::free(colors);
        std::free(texCoords);
        std::free(indices);
    }
    reportSizes(state, copy, unique);
}

// Every case runs in several repetitions; besides mean and median the fastest repetition is
// reported, the figure least disturbed by other work on the machine.
constexpr int kRepetitions = 9;

void configure(benchmark::internal::Benchmark *b) {
    b->Unit(benchmark::kMillisecond);
    repeatWithFastest(b, kRepetitions);
}

// The streams the summary compares, by benchmark name.
const char *const kComparedStreams[] = {"bezier_1M", "sphere_1M", "sphere_4M", "plane_1M"};

// After the usual console table, a summary of the figures the speed targets are about: polyk
// against meshoptimizer and against the memory floor on each stream, the crafted stream against
// an ordinary one, and how the large sphere's time grows over the small one's.
void printSummary(const SummaryReporter &reporter) {
    const auto find = [&](const std::string &name) {
        return reporter.find("BM_" + name); // figures in seconds
    };
    constexpr double kMs = 1e3;
    std::printf("\nfastest of %d repetitions, ms (median in brackets):\n", kRepetitions);
    for (const char *stream : kComparedStreams) {
        const BenchTimes *polyk = find(std::string("polykArraysToElements/") + stream);
        const BenchTimes *floor = find(std::string("copyFloor/") + stream);
        const BenchTimes *meshopt = find(std::string("meshoptimizer/") + stream);
        if (!polyk) continue;
        std::printf("  %s: polyk %.1f (%.1f)", stream, polyk->fastest * kMs, polyk->median * kMs);
        if (floor) {
            std::printf(", floor %.1f (%.1f), polyk/floor %.2f (median %.2f)", floor->fastest * kMs,
                        floor->median * kMs, polyk->fastest / floor->fastest,
                        polyk->median / floor->median);
        }
        if (meshopt) {
            std::printf(", meshoptimizer %.1f (%.1f), polyk/meshoptimizer %.2f",
                        meshopt->fastest * kMs, meshopt->median * kMs,
                        polyk->fastest / meshopt->fastest);
        }
        std::printf("\n");
    }
    const BenchTimes *crafted = find("polykArraysToElements/crafted_1M");
    const BenchTimes *grid = find("polykArraysToElements/grid_1M");
    if (crafted && grid) {
        std::printf("  crafted colliding stream %.1f (%.1f) / ordinary grid of the same size %.1f "
                    "(%.1f): %.2f fastest, %.2f median\n",
                    crafted->fastest * kMs, crafted->median * kMs, grid->fastest * kMs,
                    grid->median * kMs, crafted->fastest / grid->fastest,
                    crafted->median / grid->median);
    }
    const BenchTimes *small = find("polykArraysToElements/sphere_1M");
    const BenchTimes *large = find("polykArraysToElements/sphere_4M");
    if (small && large) {
        std::printf("  polyk sphere_4M / sphere_1M: %.2f fastest, %.2f median (vertices %.2f)\n",
                    large->fastest / small->fastest, large->median / small->median,
                    large->counters.at("vertices") / small->counters.at("vertices"));
    }
}

} // namespace

#define COMPARED_STREAM(name, streamOf)                                                            \
    BENCHMARK_CAPTURE(BM_polykArraysToElements, name, streamOf)->Apply(configure);                 \
    BENCHMARK_CAPTURE(BM_meshoptimizer, name, streamOf)->Apply(configure);                         \
    BENCHMARK_CAPTURE(BM_copyFloor, name, streamOf)->Apply(configure)
COMPARED_STREAM(bezier_1M, bezierStream);
COMPARED_STREAM(sphere_1M, sphereStream<410>);
COMPARED_STREAM(sphere_4M, sphereStream<820>);
COMPARED_STREAM(plane_1M, planeStream);
BENCHMARK_CAPTURE(BM_polykArraysToElements, crafted_1M, craftedStream)->Apply(configure);
BENCHMARK_CAPTURE(BM_polykArraysToElements, grid_1M, gridStream)->Apply(configure);

int main(int argc, char **argv) {
    return runInterleavedBenchmarks(argc, argv, printSummary);
}
