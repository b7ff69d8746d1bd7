// Appearance settings: colours, panel, spacing, offset and mouse scale.
#include "tiller_internal.h"

namespace tiller {} // namespace tiller

using namespace tiller;

// Each setter stores its arguments in the shared toolkit record for later drawing, measuring and
// mouse code to read; none of them triggers a redraw.
void tlSetFrameColor(float r, float g, float b) {
    toolkit.frameRed = r;
    toolkit.frameGreen = g;
    toolkit.frameBlue = b;
}

void tlSetFillColor(float r, float g, float b) {
    toolkit.fillRed = r;
    toolkit.fillGreen = g;
    toolkit.fillBlue = b;
}

void tlSetSliderDefaultFillColor(float r, float g, float b) {
    toolkit.sliderFillRed = r;
    toolkit.sliderFillGreen = g;
    toolkit.sliderFillBlue = b;
}

void tlSetBackgroundColor(float r, float g, float b, float alpha) {
    toolkit.bgRed = r;
    toolkit.bgGreen = g;
    toolkit.bgBlue = b;
    toolkit.bgAlpha = alpha;
}

void tlSetBackgroundBorder(int pixels) {
    toolkit.bgBorder = pixels;
}

void tlSetTextColor(float r, float g, float b) {
    toolkit.textRed = r;
    toolkit.textGreen = g;
    toolkit.textBlue = b;
}

// Replaces the offset outright, including whatever panel drags have added to it.
void tlSetPosition(int x, int y) {
    toolkit.offsx = x;
    toolkit.offsy = y;
}

// Also affects panel height: three lines at y 100 with spacing 20 reach down to 140.
void tlSetSpacing(int pixels) {
    toolkit.gSpacing = pixels;
}

void tlSetScale(int factor) {
    // The factor divides mouse positions, so zero must never be stored.
    if (factor >= 1) toolkit.gScale = factor;
}
