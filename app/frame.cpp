// One frame: the scene drawn in the selected render mode, then the widget overlay.
#include "umbrix_app.h"

#include "tiller.h"
#include "wren.h"

#include <GL/glcorearb.h>

namespace {

// Uniforms are looked up by name at every use; the scene program is current here.
void setSwitch(unsigned int sceneProgram, const char *name, int value) {
    glUniform1i(glGetUniformLocation(sceneProgram, name), value);
}

void setSwitch(const char *name, int value) {
    setSwitch(program, name, value);
}

void drawOccluder(ShadObj *shad) {
    polykBegin(POLYK_TRIANGLE_FAN);
    polykNormalv(shad->normal);
    polykColor(0.9f, 0.2f, 0.2f);
    for (int i = 0; i < shad->vertexCount; ++i) polykVertexv(shad->vertices[i]);
    polykModel occluder = polykBuildModel(0);
    polykDrawModel(occluder, program);
    polykDisposeModel(occluder);
}

// guide:stencil
// Depth-pass counting: the volume's front faces in front of the visible surface count up, its
// back faces count down; the scene is then drawn unlit where the count is odd, lit where even.
void drawWithStencilShadows() {
    // Depth fill: the visible surfaces' depths, no colour.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    render(&shadower);
    // Count: the volume touches only the stencil buffer, front faces +1, back faces -1.
    glEnable(GL_STENCIL_TEST);
    glDepthMask(GL_FALSE);
    glStencilFunc(GL_ALWAYS, 0, 0);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    glCullFace(GL_BACK);
    polykDrawModel(shadow, program);
    glStencilOp(GL_KEEP, GL_KEEP, GL_DECR);
    glCullFace(GL_FRONT);
    polykDrawModel(shadow, program);
    // Shade: the scene again at the stored depths, unlit where the count is odd, lit where even.
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glCullFace(GL_BACK);
    glDepthFunc(GL_LEQUAL);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    glStencilFunc(GL_EQUAL, 1, 1);
    setSwitch("enable_light", 0);
    render(&shadower);
    glStencilFunc(GL_EQUAL, 0, 1);
    setSwitch("enable_light", 1);
    render(&shadower);
    glDepthFunc(GL_LESS);
    glDisable(GL_STENCIL_TEST);
}
// guide:end

} // namespace

void drawRoom(const RoomModels &room, unsigned int sceneProgram) {
    setSwitch(sceneProgram, "enable_texture", 1);
    polykDrawModel(room.floorShape, sceneProgram);
    setSwitch(sceneProgram, "enable_texture", 0);

    polykDrawModel(room.walls, sceneProgram);
    polykDrawModel(room.cone, sceneProgram);
    polykDrawModel(room.sphere, sceneProgram);
    polykDrawModel(room.light, sceneProgram);
}

void render(ShadObj *shad) {
    drawRoom({floorShape, walls, sphere, cone, light}, program);
    if (shad && shad->vertices) drawOccluder(shad);
}

void redraw() {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    switch (rendermode) {
    case ModeNoShadows:
        render(&shadower);
        break;
    case ModeNoLight:
        setSwitch("enable_light", 0);
        render(&shadower);
        setSwitch("enable_light", 1);
        break;
    case ModeVolume:
        render(&shadower);
        polykDrawModel(shadow, program);
        break;
    case ModeShadow:
        drawWithStencilShadows();
        break;
    default:
        break;
    }
    tlDraw();
    glutSwapBuffers();
}
