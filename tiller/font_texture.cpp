// The font texture: the built-in glyph tables turned into a 128 x 128 RGBA image, or a texture
// the application supplies.
#include "context_watch.h"
#include "glyph_tables.h"
#include "tiller_gl.h"
#include "tiller_internal.h"
#include "widget_glyphs.h"

#include <vector>

namespace tiller {

namespace {

constexpr int kImageSize = 128; // pixels across and down

template <std::size_t N>
void writeTable(const GlyphTable<N> &table, int firstCode, unsigned char *image) {
    // Entry i of a table belongs to code firstCode + i, so a table must be in character order
    // without gaps for its glyphs to land in their own cells.
    for (std::size_t i = 0; i < N; ++i)
        charToTexture(table[i].data(), firstCode + static_cast<int>(i), image);
}

} // namespace

} // namespace tiller

using namespace tiller;

void charToTexture(const unsigned char *glyph, int code, unsigned char *image) {
    if (glyph == nullptr || image == nullptr || code < kFirstCode || code > kLastCode) return;
    int cellRow = (code - kFirstCode) / 16;
    // The image is a grid of sixteen cells across, each 8 pixels wide and 16 high. 'A' is 65, so
    // 65 % 16 = 1 puts it in pixel columns 8 to 15; a code 33 past kFirstCode has cellRow 2, image
    // rows 32 to 47. Row and column agree only while kFirstCode is a multiple of 16.
    int cellColumn = code % 16;
    for (int k = 0; k < 16; ++k) {
        int row = cellRow * 16 + 15 - k; // the glyph's top row is the cell's first image row
        for (int b = 7; b >= 0; --b) {
            int column = cellColumn * 8 + (7 - b);
            unsigned char level = (glyph[k] >> b) & 1 ? 255 : 0;
            unsigned char *pixel = image + (row * kImageSize + column) * 4;
            // All four channels get the same level, so a clear pixel is transparent as well as
            // black.
            pixel[0] = pixel[1] = pixel[2] = pixel[3] = level;
        }
    }
}

void fontToTexture() {
    if (!tiller::contextAllows("fontToTexture")) return;
    GLint previousTexture = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &previousTexture);

    std::vector<unsigned char> image(kImageSize * kImageSize * 4, 0);
    writeTable(letters, 'A', image.data());
    writeTable(lowletters, 'a', image.data());
    writeTable(numletters, '0', image.data());
    writeTable(specialletters, ' ', image.data());
    writeTable(guiletters, glyph::First, image.data());
    tfLoadExternalFont(image.data(), 8, 16, kImageSize, kImageSize, 2);

    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previousTexture));
}

void tfLoadExternalFont(const unsigned char *data, float charWidth, float charHeight, int texWidth,
                        int texHeight, int spacing) {
    if (!tiller::contextAllows("tfLoadExternalFont")) return;
    GLint previousTexture = 0, previousProgram = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &previousTexture);
    glGetIntegerv(GL_CURRENT_PROGRAM, &previousProgram);

    initVAO();
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The default minifying filter needs mipmaps, and only level 0 is uploaded; without this line
    // the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, texWidth, texHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 data);

    // Positional: heights come before widths here, the reverse of the parameter list. The drawing
    // functions read cell size and spacing from this record.
    toolkit.font = {charHeight, charWidth, texHeight, texWidth, spacing, texture, 1, 1, 1};

    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previousTexture));
    glUseProgram(static_cast<GLuint>(previousProgram));
}
