// Stepping through a technique's frame: the depths filled, each counting pass (two, or the one
// two-sided pass), the shading. The frame stopped after a stage shows the stencil count as it
// stands then, and a caption names the stage and the GL state it ran with.
#pragma once

#include "techniques.h"

#include <string>

// The live frame, in the lab's stage field.
constexpr int kRunning = -1;

// Stages of the technique's frame with the given passes: 4 with two passes, 3 with one.
int stageCount(StencilPasses passes);
// Whether the stage is the last one, the shading.
bool isShadingStage(StencilPasses passes, int stage);
// "Stage 2 of 4: front faces counted", then the GL state, a line each; "" for kRunning.
std::string stageCaption(Technique technique, StencilPasses passes, int stage);
// The stage after `stage`: from kRunning the first, after the last the first again.
int nextStage(StencilPasses passes, int stage);
