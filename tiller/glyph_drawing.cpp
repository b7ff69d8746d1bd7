// Drawing single glyph cells, strings and multi-line texts with the glyph program.
#include "tiller_gl.h"
#include "tiller_internal.h"

#include <cstring>

namespace tiller {

int cellX(int x, int k) {
    // Multiplies before truncating and leaves out the spacing that nextCharX adds: with 8-pixel
    // cells, k = 3 gives x + 24.
    return truncated(static_cast<float>(x) + k * toolkit.font.charWidth);
}

static int cellTop(int bottom) {
    return truncated(static_cast<float>(bottom) - toolkit.font.charHeight);
}

static int nextCharX(int x) {
    return truncated(static_cast<float>(x) + toolkit.font.charWidth +
                     static_cast<float>(toolkit.font.spacing));
}

void drawChars(int x, int y, const char *s) {
    if (s == nullptr) return;
    while (*s != '\0') {
        // The loop relies on nextTextGlyph to move s forward. y is the bottom of the line, whereas
        // drawChar takes the top: y = 100 with 16-pixel cells draws at 84.
        drawChar(x, cellTop(y), nextTextGlyph(s));
        x = nextCharX(x);
    }
}

} // namespace tiller

using namespace tiller;

void SetColor(float r, float g, float b) {
    // glUniform calls act on the current program, so the glyph program must already be in use. The
    // colour then stays set for later drawChar calls.
    glUniform1f(toolkit.glyphUniforms.red, r);
    glUniform1f(toolkit.glyphUniforms.green, g);
    glUniform1f(toolkit.glyphUniforms.blue, b);
}

void drawChar(int x, int y, int code) {
    // A negative code turns into a huge unsigned value, which the upper bound rejects.
    unsigned int glyph = static_cast<unsigned int>(code);
    if (glyph < unsigned(kFirstCode) || glyph > unsigned(kLastCode)) return; // no cell for it
    glUniform1i(toolkit.glyphUniforms.x, x);
    glUniform1i(toolkit.glyphUniforms.y, y);
    glUniform1i(toolkit.glyphUniforms.c, static_cast<int>(glyph) - kFirstCode);
    glUniform1f(toolkit.glyphUniforms.charWidth, toolkit.font.charWidth);
    glUniform1f(toolkit.glyphUniforms.charHeight, toolkit.font.charHeight);
    glDrawArrays(GL_TRIANGLES, 0, 6);
}

void drawCharAndBack(int x, int y, int front, int back, float frontR, float frontG, float frontB,
                     float backR, float backG, float backB) {
    // The background glyph goes first so that the front one is drawn over it; a front of 0 leaves
    // the background alone.
    SetColor(backR, backG, backB);
    drawChar(x, cellTop(y), back);
    if (front == 0) return;
    SetColor(frontR, frontG, frontB);
    drawChar(x, cellTop(y), front);
}

void drawString(int x, int y, const char *s) {
    SetColor(toolkit.textRed, toolkit.textGreen, toolkit.textBlue);
    drawChars(x, y, s);
}

void drawText(int x, int y, const char *text, int lineSpacing) {
    char buffer[kMaxDrawnLine + 1];
    TextLine line;
    int pos = 0;
    for (int k = 0; nextTextLine(text, pos, kMaxDrawnLine, line); ++k) {
        std::memcpy(buffer, line.start, static_cast<size_t>(line.length));
        buffer[line.length] = '\0';
        // The offset is formed in 64 bits because lineSpacing * k could exceed int.
        drawString(x, plus(y, 1ll * lineSpacing * k), buffer);
    }
}
