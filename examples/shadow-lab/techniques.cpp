// The GL state sequences of the two counting techniques, each in two passes or in one.
//
// Counts wrap (GL_INCR_WRAP, GL_DECR_WRAP) in every variant, so the order in which faces arrive
// does not matter and two-pass and one-pass counting give the same stencil values; a count of -1
// is stored as 255.
#include "techniques.h"

#include "wren.h"

#include <algorithm>

namespace {

// Depth-fail's push of the light caps away from the viewer: per unit of depth slope, and in units
// of the depth buffer's resolution.
constexpr float kLightCapOffsetSlope = 1, kLightCapOffsetUnits = 1;

// Depth-pass (as the demo): count the volume faces in front of the visible surface, +1 for faces
// that face the viewer (entering), -1 for faces that face away (leaving). Right as long as the
// viewer stands outside every volume; the caps are not needed.
// Depth-fail: count the volume faces behind the visible surface instead, +1 for faces that face
// away from the viewer, -1 for faces that face it. The count no longer depends on where the viewer
// stands, but every volume must be closed: its light cap, and its dark cap at infinity, which the
// infinite far plane keeps from being clipped.
// In two passes each side is drawn on its own with the other culled; in one pass (two-sided
// stencil) culling is off and each side has its own operation.
const CountingPass kDepthPassTwo[] = {{GL_BACK, GL_INCR_WRAP, GL_KEEP},
                                      {GL_FRONT, GL_KEEP, GL_DECR_WRAP}};
const CountingPass kDepthPassOne[] = {{GL_NONE, GL_INCR_WRAP, GL_DECR_WRAP}};
const CountingPass kDepthFailTwo[] = {{GL_FRONT, GL_KEEP, GL_INCR_WRAP},
                                      {GL_BACK, GL_DECR_WRAP, GL_KEEP}};
const CountingPass kDepthFailOne[] = {{GL_NONE, GL_DECR_WRAP, GL_INCR_WRAP}};

void runCountingPass(const ShadowScene &scene, Technique technique, const CountingPass &pass) {
    if (pass.culled == GL_NONE) {
        glDisable(GL_CULL_FACE);
        setCountingOp(GL_FRONT, technique, pass.frontOp);
        setCountingOp(GL_BACK, technique, pass.backOp);
    } else {
        glEnable(GL_CULL_FACE);
        glCullFace(pass.culled);
        setCountingOp(GL_FRONT_AND_BACK, technique,
                      pass.culled == GL_BACK ? pass.frontOp : pass.backOp);
    }
    drawCountedFaces(scene, technique);
}

} // namespace

void drawCountedFaces(const ShadowScene &scene, Technique technique) {
    if (technique != DepthFail) {
        scene.drawVolumes(VolumeSides);
        return;
    }
    // Sides and both caps. The light cap lies exactly on the caster's lit faces and must fail the
    // depth test there. The volume program computes the same depths as the scene program but is
    // not bound to round them identically, so the light cap alone is pushed back by a hair.
    scene.drawVolumes(VolumeSides | VolumeDarkCap);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(kLightCapOffsetSlope, kLightCapOffsetUnits);
    scene.drawVolumes(VolumeLightCap);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void countShadowVolumes(const ShadowScene &scene, Technique technique, StencilPasses passes,
                        int first) {
    // The visible surfaces' depths, no colour.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    scene.drawScene(true);
    countVolumeFaces(scene, technique, passes, first);
}

CountingPasses countingPasses(Technique technique, StencilPasses passes) {
    const bool fail = technique == DepthFail, one = passes == OnePass;
    if (one) return {fail ? kDepthFailOne : kDepthPassOne, 1};
    return {fail ? kDepthFailTwo : kDepthPassTwo, 2};
}

void setCountingOp(unsigned int face, Technique technique, unsigned int op) {
    if (technique == DepthFail)
        glStencilOpSeparate(face, GL_KEEP, op, GL_KEEP);
    else
        glStencilOpSeparate(face, GL_KEEP, GL_KEEP, op);
}

void countVolumeFaces(const ShadowScene &scene, Technique technique, StencilPasses passes,
                      int first) {
    // Volumes only touch the stencil buffer: every fragment is counted, no depth is written.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glEnable(GL_STENCIL_TEST);
    glDepthMask(GL_FALSE);
    glStencilFunc(GL_ALWAYS, 0, 0xff);
    const CountingPasses all = countingPasses(technique, passes);
    for (int i = 0; i < std::min(first, all.count); ++i)
        runCountingPass(scene, technique, all.passes[i]);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

void drawShadowedScene(const ShadowScene &scene) {
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // The scene again at the depths already stored.
    glDepthFunc(GL_LEQUAL);
    // Inside at least one volume: unlit.
    glStencilFunc(GL_NOTEQUAL, 0, 0xff);
    scene.drawScene(false);
    // Outside every volume: lit.
    glStencilFunc(GL_EQUAL, 0, 0xff);
    scene.drawScene(true);
    glDepthFunc(GL_LESS);
    glDisable(GL_STENCIL_TEST);
}

void endStencilCounting() {
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDisable(GL_STENCIL_TEST);
}
