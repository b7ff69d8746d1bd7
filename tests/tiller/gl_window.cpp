/*
 * Sets up one GLUT window whose back buffer the drawing tests clear, draw into and read back.
 * openTestWindow has to run first, because the other GL calls need the context that it makes
 * current. GL counts rows from the bottom and the tests count from the top, so pixelAt and
 * readFrame both flip y.
 */
#include "gl_window.h"

#include "wren.h"

#include <algorithm>
#include <cstdlib>

void openTestWindow() {
    static bool open = false;
    if (open) return;
    open = true;
    int argc = 1;
    char name[] = "tiller_gl_tests";
    char *argv[] = {name, nullptr};
    glutInit(&argc, argv);
    glutInitWindowSize(kWindowWidth, kWindowHeight);
    glutCreateWindow("tiller tests");
    glDrawBuffer(GL_BACK);
    glReadBuffer(GL_BACK);
    // Packs rows without padding, as readFrame's buffer of exactly three bytes a pixel expects at
    // any width.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
}

Rgba pixelAt(int x, int y) {
    unsigned char p[4] = {0, 0, 0, 0};
    glReadPixels(x, kWindowHeight - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
    return {p[0], p[1], p[2], p[3]};
}

umbrix::tools::RgbImage readFrame() {
    std::vector<std::uint8_t> bottomUp(kWindowWidth * kWindowHeight * 3);
    glReadPixels(0, 0, kWindowWidth, kWindowHeight, GL_RGB, GL_UNSIGNED_BYTE, bottomUp.data());
    umbrix::tools::RgbImage frame{kWindowWidth, kWindowHeight,
                                  std::vector<std::uint8_t>(bottomUp.size())};
    const size_t row = kWindowWidth * 3;
    // At a height of 400, output row 0 is copied from GL row 399.
    for (int y = 0; y < kWindowHeight; ++y)
        std::copy_n(bottomUp.begin() + (kWindowHeight - 1 - y) * row, row,
                    frame.pixels.begin() + y * row);
    return frame;
}

bool regionIsBlack(int x0, int y0, int x1, int y1) {
    // A single read serves all pixels tested; an empty rectangle gives true.
    const umbrix::tools::RgbImage frame = readFrame();
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            for (int k = 0; k < 3; ++k)
                if (frame.at(x, y)[k] != 0) return false;
    return true;
}

void clearFrame() {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

::testing::AssertionResult looksLike(Rgba actual, int r, int g, int b) {
    if (std::abs(actual.r - r) <= 1 && std::abs(actual.g - g) <= 1 && std::abs(actual.b - b) <= 1)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "pixel is (" << actual.r << ", " << actual.g << ", " << actual.b << "), expected ("
           << r << ", " << g << ", " << b << ")";
}
