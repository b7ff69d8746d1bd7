// Creators that build several widgets at once: slider groups, colour palettes, stepper pairs.
#include "tiller_internal.h"

// The sliders stand at y, y + 20 and y + 40, 30 to the right of the colour drop, which lines up
// with the middle one. Each slider runs from 0 to 1 and gets one of the drop's three pointers.
void tlCreateSliderColorGroup(int x, int y, int width, float *r, float *g, float *b) {
    tlCreateColorDrop(x, tiller::plus(y, 20), r, g, b);
    float *components[3] = {r, g, b};
    for (int i = 0; i < 3; ++i) {
        int slider = tlCreateSlider(tiller::plus(x, 30), tiller::plus(y, 20 * i), width,
                                    components[i], 0, 1);
        tlSetSliderFillColor(slider, i == 0, i == 1, i == 2);
    }
}

void tlCreateSliderVec3Group(int x, int y, int width, float *v, float min, float max) {
    // Adjusted before the loop because the same width must both size the slider and place the
    // number 20 units beyond it.
    width = tiller::sliderWidth(width);
    for (int i = 0; i < 3; ++i) {
        // Adding i to a null pointer would be undefined and could yield a non-null address, so
        // null is handed on as null for all three components.
        float *component = v == nullptr ? nullptr : v + i;
        tlCreateSlider(x, tiller::plus(y, 20 * i), width, component, min, max);
        tlCreateDisplayFloat(tiller::plus(x, width + 20ll), tiller::plus(y, 20 * i), "", component);
    }
}

namespace {

struct Rgb {
    float r, g, b;
};

// The palette's twelve hues, one per column.
constexpr Rgb kPaletteHues[12] = {{1, 0, 0}, {1, 0.5f, 0}, {1, 1, 0}, {0.5f, 1, 0},
                                  {0, 1, 0}, {0, 1, 0.5f}, {0, 1, 1}, {0, 0.5f, 1},
                                  {0, 0, 1}, {0.5f, 0, 1}, {1, 0, 1}, {1, 0, 0.5f}};

// Rows 0 and 1 are pastel: half components become three quarters, zeros become halves.
float pastel(float component) {
    // Exact comparison works because the hue table holds only 0, 0.5 and 1, which floats represent
    // exactly.
    if (component == 0.5f) return 0.75f;
    if (component == 0) return 0.5f;
    return component;
}

Rgb paletteColor(int column, int row) {
    Rgb c = kPaletteHues[column];
    if (row < 2) c = {pastel(c.r), pastel(c.g), pastel(c.b)};
    // Rows 2, 3 and 4 get factors 1, 0.75 and 0.5. The hue {1, 0.5, 0} becomes {0.75, 0.5625,
    // 0.375} in row 0, {1, 0.75, 0.5} in row 1 and {0.5, 0.25, 0} in row 4.
    float factor = row == 0 ? 0.75f : row == 1 ? 1.0f : (6 - row) / 4.0f;
    return {c.r * factor, c.g * factor, c.b * factor};
}

void createClicker(int small, int x, int y, Rgb c, float *destR, float *destG, float *destB) {
    if (small)
        tlCreateSmallColorClicker(x, y, c.r, c.g, c.b, destR, destG, destB);
    else
        tlCreateColorClicker(x, y, c.r, c.g, c.b, destR, destG, destB);
}

} // namespace

void internalCreateColorPalette(int x, int y, float *destR, float *destG, float *destB, int small) {
    int cell = small ? 8 : 16;
    for (int i = 0; i < 12; ++i)
        for (int j = 0; j < 5; ++j)
            createClicker(small, tiller::plus(x, cell * i), tiller::plus(y, cell * j),
                          paletteColor(i, j), destR, destG, destB);
    for (int i = 0; i < 12; ++i) {
        // Dividing by 11 rather than 12 makes the twelve greys run from exactly 0 to exactly 1.
        float grey = i / 11.0f;
        createClicker(small, tiller::plus(x, cell * i), tiller::plus(y, 5 * cell),
                      {grey, grey, grey}, destR, destG, destB);
    }
}

void tlCreateColorPalette(int x, int y, float *destR, float *destG, float *destB) {
    internalCreateColorPalette(x, y, destR, destG, destB, 0);
}

void tlCreateSmallColorPalette(int x, int y, float *destR, float *destG, float *destB) {
    internalCreateColorPalette(x, y, destR, destG, destB, 1);
}

void tlCreateSteppers(int x, int y, int *variable) {
    tlCreateLeftStepper(x, y, variable);
    tlCreateRightStepper(tiller::plus(x, 10), y, variable);
}
