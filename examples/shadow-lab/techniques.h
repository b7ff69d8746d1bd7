// Stencil counting techniques: each adds, at every pixel, how many shadow volumes the visible
// surface lies in to the stencil buffer, then draws the scene unlit where the count is not zero.
#pragma once

#include "volume_gpu.h"

enum Technique : int { DepthPass, DepthFail, kTechniques };
enum StencilPasses : int { TwoPasses, OnePass, kStencilPasses };
// As `first` below: every counting pass of the technique.
constexpr int kEveryCountingPass = 1 << 30;

// What a technique draws with: the scene (lit or unlit) and parts of the volumes (VolumeParts:
// side quads, light caps, dark caps). Each leaves the GL state as it found it apart from the
// program.
struct ShadowScene {
    void (*drawScene)(bool lit);
    void (*drawVolumes)(int parts);
};

// The volume faces a technique counts, drawn with the GL state as it is: the sides (depth-pass),
// or the sides and both caps, the light cap pushed back by a hair of depth (depth-fail).
void drawCountedFaces(const ShadowScene &scene, Technique technique);

// Fills the depth buffer with the scene (no colour) and counts the volumes into the stencil
// buffer, which must be clear. Leaves the stencil test on with colour and depth writes off.
void countShadowVolumes(const ShadowScene &scene, Technique technique, StencilPasses passes,
                        int first = kEveryCountingPass);
// The counting alone, over the scene's depths already in the depth buffer; same end state. Both
// stop after the first `first` counting passes (0 counts nothing) when given.
void countVolumeFaces(const ShadowScene &scene, Technique technique, StencilPasses passes,
                      int first = kEveryCountingPass);

// One counting pass: the side culled (GL_BACK, GL_FRONT, or GL_NONE when both sides are drawn)
// and the stencil operation of each side drawn (GL_KEEP for a culled side), applied where the
// technique counts: where the depth test passes (depth-pass) or fails (depth-fail).
struct CountingPass {
    unsigned int culled, frontOp, backOp;
};
struct CountingPasses {
    const CountingPass *passes;
    int count; // 2 for two passes, 1 for one
};
CountingPasses countingPasses(Technique technique, StencilPasses passes);
// Sets the operation of one side (or GL_FRONT_AND_BACK) where the technique counts.
void setCountingOp(unsigned int face, Technique technique, unsigned int op);
// After countShadowVolumes: the scene unlit where the count is non-zero, lit where it is zero.
// Restores the baseline (depth GL_LESS and writes on, colour on, stencil off, back faces culled).
void drawShadowedScene(const ShadowScene &scene);
// Puts back the baseline state that countShadowVolumes leaves changed, without drawing.
void endStencilCounting();
