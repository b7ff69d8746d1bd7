// What the lab shows: the final image, the volumes over it, or the stencil count itself.
#pragma once

#include "lab_scene.h"

// The colour scale of the count view, one entry per shown count; the last entry stands for every
// other value (counts above the scale, and negative counts other than -1).
struct CountLevel {
    const char *label;
    // The stored value the entry shows (-1 is stored as 255); the last entry's is 0, and it shows
    // what differs from it once the other entries' pixels are cleared.
    int stencil;
    float r, g, b;
};
constexpr int kCountLevels = 7;
// How much of a level's colour covers the unlit scene in the count view.
constexpr float kCountOpacity = 0.75f;
extern const CountLevel kCountScale[kCountLevels];

// With the camera set (setLabCamera) and a cleared frame: draws one frame in lab.view, or, while
// stepping (lab.stage), the frame stopped after that stage.
void drawLabView();

// The swatch of count level `level` with its top-left corner at (left, top), window pixels from
// the top-left of a frame windowHeight pixels high.
void drawCountSwatch(int level, int left, int top, int windowHeight);
