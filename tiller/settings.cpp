// Appearance settings: colours, panel, spacing, offset and mouse scale.
#include "tiller_internal.h"

namespace tiller {

// Start values; the variables are constant-initialised with them, so they hold before any
// code runs, and resetSettings() puts them back.
constexpr float kFrame = 1, kFill = 0.5f, kSliderFill = 0.7f, kBackground = 1,
                kBackgroundAlpha = 0.3f, kText = 1;
constexpr int kBorder = 5, kSpacing = 20;

float frameRed = kFrame, frameGreen = kFrame, frameBlue = kFrame;
float fillRed = kFill, fillGreen = kFill, fillBlue = kFill;
float sliderFillRed = kSliderFill, sliderFillGreen = kSliderFill, sliderFillBlue = kSliderFill;
float bgRed = kBackground, bgGreen = kBackground, bgBlue = kBackground, bgAlpha = kBackgroundAlpha;
int bgBorder = kBorder;
float textRed = kText, textGreen = kText, textBlue = kText;
int offsx = 0, offsy = 0;
int gSpacing = kSpacing;
int gScale = 1;

void resetSettings() {
    tlSetFrameColor(kFrame, kFrame, kFrame);
    tlSetFillColor(kFill, kFill, kFill);
    tlSetSliderDefaultFillColor(kSliderFill, kSliderFill, kSliderFill);
    tlSetBackgroundColor(kBackground, kBackground, kBackground, kBackgroundAlpha);
    tlSetBackgroundBorder(kBorder);
    tlSetTextColor(kText, kText, kText);
    tlSetPosition(0, 0);
    tlSetSpacing(kSpacing);
    gScale = 1;
}

} // namespace tiller

using namespace tiller;

void tlSetFrameColor(float r, float g, float b) {
    frameRed = r;
    frameGreen = g;
    frameBlue = b;
}

void tlSetFillColor(float r, float g, float b) {
    fillRed = r;
    fillGreen = g;
    fillBlue = b;
}

void tlSetSliderDefaultFillColor(float r, float g, float b) {
    sliderFillRed = r;
    sliderFillGreen = g;
    sliderFillBlue = b;
}

void tlSetBackgroundColor(float r, float g, float b, float alpha) {
    bgRed = r;
    bgGreen = g;
    bgBlue = b;
    bgAlpha = alpha;
}

void tlSetBackgroundBorder(int pixels) {
    bgBorder = pixels;
}

void tlSetTextColor(float r, float g, float b) {
    textRed = r;
    textGreen = g;
    textBlue = b;
}

void tlSetPosition(int x, int y) {
    offsx = x;
    offsy = y;
}

void tlSetSpacing(int pixels) {
    gSpacing = pixels;
}

void tlSetScale(int factor) {
    if (factor >= 1) gScale = factor;
}
