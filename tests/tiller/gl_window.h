// One real window from the window layer for all drawing tests of a process, and reading back
// what was drawn into its back buffer.
#pragma once

#include "rgb_image.h"
#include "tiller_fixture.h"

#include <GL/glcorearb.h>

constexpr int kWindowWidth = 560;
constexpr int kWindowHeight = 400;

struct Rgba {
    int r, g, b, a;
};

// Opens the window on first use; it stays open (and its context current) for the process.
void openTestWindow();

// The back buffer's pixel at window coordinates (x, y), y downward from the top-left corner.
Rgba pixelAt(int x, int y);

// The whole back buffer, top row first.
umbrix::tools::RgbImage readFrame();

// True when every pixel of the rectangle x0..x1-1, y0..y1-1 is black.
bool regionIsBlack(int x0, int y0, int x1, int y1);

// Clears the back buffer to opaque black.
void clearFrame();

// Drawing tests: a fresh widget table with the panel hidden, the window open, a black frame.
class DrawingTest : public TillerTest {
protected:
    void SetUp() override {
        openTestWindow();
        TillerTest::SetUp();
        tlSetBackgroundColor(0, 0, 0, 0);
        clearFrame();
    }
};

// Colour checks with a tolerance of one step for the 0.5 levels.
::testing::AssertionResult looksLike(Rgba actual, int r, int g, int b);
