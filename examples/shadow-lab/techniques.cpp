// The GL state sequences of the two counting techniques, each in two passes or in one.
//
// Counts wrap (GL_INCR_WRAP, GL_DECR_WRAP) in every variant, so the order in which faces arrive
// does not matter and two-pass and one-pass counting give the same stencil values; a count of -1
// is stored as 255.
#include "techniques.h"

#include "wren.h"

namespace {

// Depth-fail's push of the light caps away from the viewer: per unit of depth slope, and in units
// of the depth buffer's resolution.
constexpr float kLightCapOffsetSlope = 1, kLightCapOffsetUnits = 1;

// Depth-pass (as the demo): count the volume faces in front of the visible surface, +1 for faces
// that face the viewer (entering), -1 for faces that face away (leaving). Right as long as the
// viewer stands outside every volume; the caps are not needed.
void countDepthPass(const ShadowScene &scene, StencilPasses passes) {
    if (passes == TwoPasses) {
        // Front faces that pass the depth test add 1.
        glCullFace(GL_BACK);
        glStencilOp(GL_KEEP, GL_KEEP, GL_INCR_WRAP);
        drawCountedFaces(scene, DepthPass);
        // Back faces that pass the depth test subtract 1.
        glCullFace(GL_FRONT);
        glStencilOp(GL_KEEP, GL_KEEP, GL_DECR_WRAP);
        drawCountedFaces(scene, DepthPass);
    } else {
        // Two-sided stencil: one draw with culling off, each face side with its own operation.
        glDisable(GL_CULL_FACE);
        glStencilOpSeparate(GL_FRONT, GL_KEEP, GL_KEEP, GL_INCR_WRAP);
        glStencilOpSeparate(GL_BACK, GL_KEEP, GL_KEEP, GL_DECR_WRAP);
        drawCountedFaces(scene, DepthPass);
    }
}

// Depth-fail: count the volume faces behind the visible surface instead, +1 for faces that face
// away from the viewer, -1 for faces that face it. The count no longer depends on where the viewer
// stands, but every volume must be closed: its light cap, and its dark cap at infinity, which the
// infinite far plane keeps from being clipped.
void countDepthFail(const ShadowScene &scene, StencilPasses passes) {
    if (passes == TwoPasses) {
        // Back faces that fail the depth test add 1.
        glCullFace(GL_FRONT);
        glStencilOp(GL_KEEP, GL_INCR_WRAP, GL_KEEP);
        drawCountedFaces(scene, DepthFail);
        // Front faces that fail the depth test subtract 1.
        glCullFace(GL_BACK);
        glStencilOp(GL_KEEP, GL_DECR_WRAP, GL_KEEP);
        drawCountedFaces(scene, DepthFail);
    } else {
        glDisable(GL_CULL_FACE);
        glStencilOpSeparate(GL_BACK, GL_KEEP, GL_INCR_WRAP, GL_KEEP);
        glStencilOpSeparate(GL_FRONT, GL_KEEP, GL_DECR_WRAP, GL_KEEP);
        drawCountedFaces(scene, DepthFail);
    }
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

void countShadowVolumes(const ShadowScene &scene, Technique technique, StencilPasses passes) {
    // The visible surfaces' depths, no colour.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    scene.drawScene(true);
    countVolumeFaces(scene, technique, passes);
}

void countVolumeFaces(const ShadowScene &scene, Technique technique, StencilPasses passes) {
    // Volumes only touch the stencil buffer: every fragment is counted, no depth is written.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glEnable(GL_STENCIL_TEST);
    glDepthMask(GL_FALSE);
    glStencilFunc(GL_ALWAYS, 0, 0xff);
    if (technique == DepthFail)
        countDepthFail(scene, passes);
    else
        countDepthPass(scene, passes);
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
