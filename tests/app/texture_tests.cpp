// The floor's checkerboard image.
#include "umbrix_app.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Texels are four floats each, row after row. The helper checks on the way that the texel is grey
// and opaque, so callers compare one channel only.
float grey(const float *image, int width, int x, int y) {
    const float *texel = image + (x + width * y) * 4;
    EXPECT_EQ(texel[0], texel[1]);
    EXPECT_EQ(texel[1], texel[2]);
    EXPECT_EQ(texel[3], 1.0f) << "alpha at (" << x << ", " << y << ")";
    return texel[0];
}

} // namespace

TEST(Checkerboard, SixteenTexelSquaresBlackAtTheOrigin) {
    float *image = make_texture2(256, 256);
    ASSERT_NE(image, nullptr);
    struct Case {
        int x, y;
        float expected;
    };
    // A square is white when x / 16 + y / 16, in whole numbers, is odd: (31, 47) gives 1 + 2 = 3,
    // so 1; (255, 255) gives 15 + 15 = 30, so 0.
    const Case cases[] = {{0, 0, 0},   {15, 15, 0}, {16, 0, 1},  {0, 16, 1},
                          {16, 16, 0}, {31, 47, 1}, {255, 0, 1}, {255, 255, 0}};
    for (const Case &c : cases)
        EXPECT_EQ(grey(image, 256, c.x, c.y), c.expected) << "texel (" << c.x << ", " << c.y << ")";
    std::free(image);
}

TEST(Checkerboard, RowsAreAsLongAsTheWidth) {
    // The sides differ and neither is a multiple of 16, so rows end in a square cut to 8 texels,
    // and stepping rows by the height or a rounded width would show.
    float *image = make_texture2(40, 20);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(grey(image, 40, 39, 0), 0); // square 2 of row 0
    EXPECT_EQ(grey(image, 40, 32, 0), 0);
    EXPECT_EQ(grey(image, 40, 16, 0), 1);
    EXPECT_EQ(grey(image, 40, 0, 19), 1);
    EXPECT_EQ(grey(image, 40, 39, 19), 1);
    std::free(image);
}

TEST(Checkerboard, SizesWithoutTexelsGiveNoImage) {
    EXPECT_EQ(make_texture2(0, 256), nullptr);
    EXPECT_EQ(make_texture2(256, -1), nullptr);
}
