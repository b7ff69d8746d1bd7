// One widget of every kind (and of every group creator) at a given place, for tests that try
// every kind at the limits of positions and sizes.
#pragma once

#include "tiller.h"

#include <cfloat>
#include <climits>

namespace tiller_test {

constexpr int kExtremes[] = {INT_MIN, INT_MIN + 1, -1, 0, INT_MAX - 1, INT_MAX};

inline void noop() {}

// Sliders span the whole float range; the last widget is placed automatically below the rest.
inline void createEveryKind(int x, int y, int width) {
    static float f = 0, r = 0, g = 0, b = 0, v[3] = {};
    static int i = 0;
    tlCreateSlider(x, y, width, &f, -FLT_MAX, FLT_MAX);
    tlCreateColorBox(x, y, &r, &g, &b);
    tlCreateColorDrop(x, y, &r, &g, &b);
    tlCreateSliderColorGroup(x, y, width, &r, &g, &b);
    tlCreateSliderVec3Group(x, y, width, v, -FLT_MAX, FLT_MAX);
    tlCreateCheckBox(x, y, "check", &i);
    tlCreateRadio(x, y, "radio", &i, 1);
    tlCreateStaticString(x, y, "two\nlines");
    tlCreateDisplayInt(x, y, "int", &i);
    tlCreateDisplayFloat(x, y, "float", &f);
    tlCreateButton(x, y, "button", noop);
    tlCreateMenu(x, y, "menu");
    tlCreateMenuItem("item", noop);
    tlCreateColorPalette(x, y, &r, &g, &b);
    tlCreateSmallColorPalette(x, y, &r, &g, &b);
    tlCreateSteppers(x, y, &i);
    tlCreateItem(-1, -1);
}

} // namespace tiller_test
