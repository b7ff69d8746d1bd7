// The builder's matrix stack: push and pull, growth with its message, and direct matrix access.
#include "polyk.h"
#include "stream_state.h"
#include "umbrix_test_support.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

using umbrix::test::OutputCapture;

namespace {

// Drives the builder's matrix stack through push, pull, set and the multiplying calls, and
// compares the current matrix with one computed by the math helpers. The comparison is exact float
// equality over all 16 entries, so an expected matrix has to be built from the same operations in
// the same order. The stack outlives a single call, so the tests begin with polykBegin, which
// resets it, before they rely on its depth. Growth is observed through captured standard output,
// and failed growth in a child process.
bool sameMatrix(const mat4 &a, const mat4 &b) {
    for (int i = 0; i < 16; ++i) {
        if (a.m[i] != b.m[i]) return false;
    }
    return true;
}

mat4 translation(float x) {
    return T(x, 0, 0);
}

TEST(MatrixStack, BeginResetsToOneIdentity) {
    polykBegin(POLYK_TRIANGLES);
    polykPushMatrix();
    polykTranslate(5, 0, 0);
    polykBegin(POLYK_TRIANGLES);
    EXPECT_TRUE(sameMatrix(polykCurrentMatrix(), IdentityMatrix()));
    polykPullMatrix(); // nothing below it
    EXPECT_TRUE(sameMatrix(polykCurrentMatrix(), IdentityMatrix()));
    polykDisposeData();
}

TEST(MatrixStack, TenthPushGrowsOnceAndKeepsEveryEntry) {
    polykBegin(POLYK_TRIANGLES);
    OutputCapture fits;
    // polykBegin leaves one entry, so nine pushes fill the ten places without a message, each new
    // top holding its own translation.
    for (int i = 1; i <= 9; ++i) {
        polykPushMatrix();
        polykSetMatrix(translation(static_cast<float>(i)));
    }
    fits.stop();
    EXPECT_EQ(fits.out(), "");

    OutputCapture grows;
    polykPushMatrix();
    polykSetMatrix(translation(10));
    // The tenth push left 11 entries. Nine more reach 20, and the one for i = 20 needs a 21st
    // place, hence the second message.
    for (int i = 11; i <= 20; ++i) polykPushMatrix(); // fills all 20 and grows once more
    grows.stop();
    EXPECT_EQ(grows.out(), "realloc to 20 matrices\nrealloc to 40 matrices\n");

    // These pulls remove the ten copies pushed last and uncover the entry set right after the
    // first growth.
    for (int i = 0; i < 10; ++i) polykPullMatrix();
    EXPECT_TRUE(sameMatrix(polykCurrentMatrix(), translation(10)));
    // The entries written before both reallocations come back in reverse order, which shows that
    // growing kept their contents.
    for (int i = 9; i >= 1; --i) {
        polykPullMatrix();
        EXPECT_TRUE(sameMatrix(polykCurrentMatrix(), translation(static_cast<float>(i))));
    }
    polykDisposeData();
}

TEST(MatrixStack, EachStreamStartsWithRoomForTenAgain) {
    polykBegin(POLYK_TRIANGLES);
    // Thirty pushes make 31 entries, past two growths. The single message expected below shows
    // that polykBegin also takes the capacity back to ten.
    for (int i = 0; i < 30; ++i) polykPushMatrix();
    polykBegin(POLYK_TRIANGLES);
    OutputCapture cap;
    for (int i = 0; i < 10; ++i) polykPushMatrix();
    cap.stop();
    EXPECT_EQ(cap.out(), "realloc to 20 matrices\n");
    polykDisposeData();
}

TEST(MatrixStack, PushTranslateEmitPullEmit) {
    polykBegin(POLYK_TRIANGLES);
    polykPushMatrix();
    polykTranslate(1, 2, 3);
    polykVertex(0, 0, 0);
    polykPullMatrix();
    polykVertex(0, 0, 0);
    const float *p = polykGetVertexArray();
    EXPECT_EQ(p[0], 1);
    EXPECT_EQ(p[1], 2);
    EXPECT_EQ(p[2], 3);
    EXPECT_EQ(p[3], 0);
    EXPECT_EQ(p[4], 0);
    EXPECT_EQ(p[5], 0);
    polykDisposeData();
}

struct PullCase {
    const char *name;
    void (*pull)();
};

class PullVariants : public ::testing::TestWithParam<PullCase> {};

TEST_P(PullVariants, DropsTheTopButNeverTheLastEntry) {
    polykBegin(POLYK_TRIANGLES);
    polykSetMatrix(translation(1));
    polykPushMatrix();
    polykSetMatrix(translation(2)); // replaces only the top
    GetParam().pull();
    EXPECT_TRUE(sameMatrix(polykCurrentMatrix(), translation(1)));
    // One entry is left by now, so these extra pulls must change nothing.
    for (int i = 0; i < 3; ++i) GetParam().pull();
    EXPECT_TRUE(sameMatrix(polykCurrentMatrix(), translation(1)));
    polykDisposeData();
}

INSTANTIATE_TEST_SUITE_P(Stack, PullVariants,
                         ::testing::Values(PullCase{"Pull", polykPullMatrix},
                                           PullCase{"Pop", polykPopMatrix}),
                         [](const ::testing::TestParamInfo<PullCase> &info) {
                             return std::string(info.param.name);
                         });

TEST(MatrixStack, MultiplyingOperationsMultiplyOnTheRight) {
    polykBegin(POLYK_TRIANGLES);
    const mat4 a = T(1, 2, 3), b = S(2, 3, 4), r = ArbRotate(vec3(1, 2, 3), 0.7f);
    polykSetMatrix(a);
    polykMultMatrix(b);
    EXPECT_TRUE(sameMatrix(polykCurrentMatrix(), Mult(a, b)));
    polykRotate(0.7f, 1, 2, 3);
    // Float products are not associative, so the expected value is grouped from left to right, as
    // the stack multiplies.
    EXPECT_TRUE(sameMatrix(polykCurrentMatrix(), Mult(Mult(a, b), r)));
    polykScale(1, 2, 3);
    polykTranslate(4, 5, 6);
    EXPECT_TRUE(
        sameMatrix(polykCurrentMatrix(), Mult(Mult(Mult(Mult(a, b), r), S(1, 2, 3)), T(4, 5, 6))));
    polykDisposeData();
}

// Refuses just the growth from 10 to 20 matrices; requests of other sizes are passed on to
// realloc.
void *failingStackGrowth(void *pointer, std::size_t bytes) {
    return bytes == 20 * sizeof(mat4) ? nullptr : std::realloc(pointer, bytes);
}

TEST(MatrixStackDeathTest, FailedGrowthIsFatal) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The matcher reads the child's standard error, so descriptor 1 is pointed at it before the
    // message is printed. If the growth failure did not end the process, exit code 0 would fail
    // the test.
    EXPECT_EXIT(
        {
            std::fflush(stdout);
            dup2(2, 1);
            polykBegin(POLYK_TRIANGLES);
            polyk_detail::setReallocFunction(failingStackGrowth);
            for (int i = 0; i < 10; ++i) polykPushMatrix();
            std::exit(0);
        },
        ::testing::ExitedWithCode(1), "fatal error, could not realloc!");
}

} // namespace
