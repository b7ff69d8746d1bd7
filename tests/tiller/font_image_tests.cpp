// The built-in font image: glyph bytes written into their cells, and the uploaded texture.
#include "gl_window.h"
#include "glyph_tables.h"

#include <vector>

using namespace tiller;

namespace {

constexpr int kImage = 128;

const unsigned char *pixel(const std::vector<unsigned char> &image, int column, int row) {
    return image.data() + (row * kImage + column) * 4;
}

bool cellIsBlank(const std::vector<unsigned char> &image, int code) {
    int left = code % 16 * 8, top = (code - 32) / 16 * 16;
    for (int row = top; row < top + 16; ++row)
        for (int column = left; column < left + 8; ++column)
            for (int k = 0; k < 4; ++k)
                if (pixel(image, column, row)[k] != 0) return false;
    return true;
}

std::vector<unsigned char> builtInTexture() {
    tlDraw(); // builds the font at the first draw
    std::vector<unsigned char> image(kImage * kImage * 4, 7);
    GLint previous = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous);
    glBindTexture(GL_TEXTURE_2D, toolkit.font.texture);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.data());
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previous));
    return image;
}

} // namespace

TEST_F(DrawingTest, BuiltInTextureHoldsTheGlyphsUpright) {
    std::vector<unsigned char> image = builtInTexture();
    // The top row of 'A' (byte 0x18) is image row 32, columns 11 and 12.
    for (int column : {11, 12})
        for (int k = 0; k < 4; ++k) EXPECT_EQ(pixel(image, column, 32)[k], 255) << column;
    for (int k = 0; k < 4; ++k) EXPECT_EQ(pixel(image, 10, 32)[k], 0);
    // Codes without a glyph have blank cells.
    for (int code : {64, 91, 96, 123, 127, 157, 159}) EXPECT_TRUE(cellIsBlank(image, code)) << code;
    EXPECT_FALSE(cellIsBlank(image, 133));
}

TEST(FontImage, GlyphBytesLandBottomRowLast) {
    std::vector<unsigned char> image(kImage * kImage * 4, 0);
    charToTexture(guiletters[128 - 128].data(), 128, image.data()); // upper half solid
    // Code 128: cell row 6, cell column 0; rows 96..103 set, 104..111 clear.
    EXPECT_EQ(pixel(image, 0, 96)[3], 255);
    EXPECT_EQ(pixel(image, 7, 103)[0], 255);
    EXPECT_EQ(pixel(image, 0, 104)[3], 0);
    EXPECT_EQ(pixel(image, 8, 96)[3], 0);

    std::vector<unsigned char> untouched = image;
    for (int code : {-1, 0, 31, 160, 255, 100000})
        charToTexture(letters[0].data(), code, image.data());
    charToTexture(nullptr, 65, image.data());
    charToTexture(letters[0].data(), 65, nullptr);
    EXPECT_EQ(image, untouched);
}

TEST(FontImage, TextGlyphsFollowTheRowConventions) {
    auto rowsUsed = [](const Glyph &glyph, int from, int to) {
        for (int k = 0; k < 16; ++k)
            if ((k < from || k > to) && glyph[k] != 0) return false;
        return true;
    };
    for (const Glyph &g : letters) EXPECT_TRUE(rowsUsed(g, 5, 15));
    for (int i = 0; i < 10; ++i) {
        EXPECT_TRUE(rowsUsed(numletters[i], 5, 15)) << i;
        for (unsigned char row : numletters[i]) // as narrow as '0': columns 1..6
            EXPECT_EQ(row & 0x81, 0) << i;
    }
    // Lower case without ascenders or descenders stays between rows 5 and 11.
    for (char c : {'a', 'c', 'e', 'm', 'n', 'o', 'r', 's', 'u', 'v', 'w', 'x', 'z'})
        EXPECT_TRUE(rowsUsed(lowletters[c - 'a'], 5, 11)) << c;
    for (char c : {'g', 'p', 'q', 'y'}) {
        EXPECT_TRUE(rowsUsed(lowletters[c - 'a'], 0, 11)) << c;
        EXPECT_FALSE(rowsUsed(lowletters[c - 'a'], 5, 11)) << c; // it descends
    }
}
