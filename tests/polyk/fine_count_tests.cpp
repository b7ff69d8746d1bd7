// Counts and steps too fine for single precision: every generator loop still ends after a number
// of steps bounded by its count, and a shape or patch too large for a stream meets the stream's
// size limit as a failed growth instead of taking the machine's memory.
#include "polyk.h"
#include "shape_math.h"
#include "stream_state.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

// 2 pi / 30000000 is below half a unit in the last place of angles from 4 on: summed naively the
// angle would stay at 4 for ever.
constexpr int kFineCount = 30000000;

TEST(FineCount, AngleSweepEndsWithinItsBoundAndKeepsRising) {
    long long angles = 0;
    float last = -1;
    bool rising = true;
    polyk_detail::sweep(
        0, polyk_detail::kTwoPi / kFineCount, kFineCount,
        [](float theta) { return theta < polyk_detail::kTwoPi; },
        [&](float theta) {
            rising = rising && theta > last;
            last = theta;
            ++angles;
        });
    EXPECT_TRUE(rising);
    EXPECT_LE(angles, 2LL * kFineCount + 2);
    EXPECT_GT(last, polyk_detail::kTwoPi - 1e-6); // went all the way round
}

TEST(FineCount, DownwardSweepReachesZero) {
    long long angles = 0;
    float last = 0;
    polyk_detail::sweep(
        static_cast<float>(polyk_detail::kTwoPi), -polyk_detail::kTwoPi / kFineCount, kFineCount,
        [](float theta) { return theta >= -0.001; },
        [&](float theta) {
            last = theta;
            ++angles;
        });
    EXPECT_LE(angles, 2LL * kFineCount + 2);
    EXPECT_LT(last, -0.0009);
}

// Runs body in a child process with standard output on standard error, where the matcher reads.
#define EXPECT_FATAL_EXIT(body, pattern)                                                           \
    EXPECT_EXIT(                                                                                   \
        {                                                                                          \
            std::fflush(stdout);                                                                   \
            dup2(2, 1);                                                                            \
            body;                                                                                  \
            std::exit(0);                                                                          \
        },                                                                                         \
        ::testing::ExitedWithCode(1), pattern)
#define EXPECT_GROWTH_FAILURE(body, pattern)                                                       \
    EXPECT_FATAL_EXIT(body, pattern "fatal error, could not realloc!")

TEST(FineCountDeathTest, GrowthPastTheStreamLimitFails) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_GROWTH_FAILURE(
        {
            polyk_detail::setMaxStreamVertices(3000);
            polykBegin(POLYK_TRIANGLES);
            for (int i = 0; i < 2000; ++i) polykVertex(0, 0, 0); // one growth, to 2000, fits
            std::fprintf(stderr, "2000 fit\n");
            polykVertex(0, 0, 0);
        },
        "2000 fit.*");
}

TEST(FineCountDeathTest, ConeTooLargeForTheStreamIsAFailedGrowth) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_GROWTH_FAILURE(
        {
            polyk_detail::setMaxStreamVertices(1 << 20);
            polykBegin(POLYK_TRIANGLES);
            polykCone(kFineCount, 1, 1);
        },
        "");
}

// A flat patch over the unit grid's sixteen points.
struct FlatPatch {
    vec3 points[16];
    int indices[16];
    FlatPatch() {
        for (int k = 0; k < 16; ++k) {
            points[k] = vec3(static_cast<float>(k % 4), static_cast<float>(k / 4), 0);
            indices[k] = k;
        }
    }
};

TEST(FineCountDeathTest, BezierStepTooFineForAnyStreamEndsNamingTheStepBeforeEmitting) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    FlatPatch patch;
    for (const float step : {1e-8f, 1e-40f}) {
        SCOPED_TRACE(step);
        EXPECT_FATAL_EXIT(
            {
                polykBegin(POLYK_TRIANGLES);
                polykBuildBezier(patch.points, patch.indices, step);
                std::printf("emitted %d\n", polykGetNumVertices());
            },
            "polykBuildBezier: step " + std::string(step == 1e-8f ? "1e-08" : "1e-40") +
                " is too fine: one patch would need more vertices than a stream holds\n");
    }
}

TEST(FineCountDeathTest, BezierPatchThatFitsOnlyAnEmptierStreamIsAFailedGrowth) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    FlatPatch patch;
    EXPECT_GROWTH_FAILURE(
        {
            polyk_detail::setMaxStreamVertices(96); // one patch of step 0.25: 6 x 4 x 4
            polykBegin(POLYK_TRIANGLES);
            polykVertex(0, 0, 0);
            polykBuildBezier(patch.points, patch.indices, 0.25f);
        },
        "");
}

} // namespace
