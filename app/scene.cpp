// Scene state and buildScene with the start-up steps that fill it: camera, GL baseline, static
// models, floor texture and occluder record.
#include "umbrix_app.h"

#include <GL/glcorearb.h>

#include <cstdlib>

// Holds the globals that drawing, the input callbacks and the shadow volume share, and fills them
// at start-up. The uniform uploads address the global program, which must therefore be loaded and
// current first. Shapes pass one at a time through the polyk builder, whose matrix places them in
// the room. The shadow volume is built last because it reads the occluder record.
vec3 shadVerts[3] = {{30, 30, -350}, {60, 20, -340}, {40, 40, -400}};
vec3 shadNormal = {1, 1, 1};
ShadObj shadower;
int rendermode = ModeNoShadows;
vec3 lightpos = {50, 50, -340};
polykModel floorShape, walls, sphere, cone, light;
polykModel shadow;
unsigned int program = 0;
mat4 projectionMatrix;

namespace {

void uploadMatrix(const char *name, const mat4 &m) {
    // GL_TRUE makes GL transpose the matrix on upload, so m.m is taken as row after row.
    glUniformMatrix4fv(glGetUniformLocation(program, name), 1, GL_TRUE, m.m);
}

} // namespace

void uploadCamera() {
    // The near plane, 200 units square at distance 320, coincides with the room's open front at z
    // = -320, so the room fills the view exactly.
    projectionMatrix = frustum(-100, 100, -100, 100, 320, 640);
    uploadMatrix("projectionMatrix", projectionMatrix);
    uploadMatrix("modelviewMatrix", lookAt(0, 0, 0, 0, 0, -1, 0, 1, 0));
}

void setBaselineState() {
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glUniform1i(glGetUniformLocation(program, "enable_light"), 1);
    glUniform3fv(glGetUniformLocation(program, "lightpos"), 1, &lightpos.x);
    glCullFace(GL_BACK);
    // Only level 0 of the floor texture is uploaded; with GL's default mipmapping filter the
    // texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
}

void buildStaticModels() {
    floorShape = makeFloor();
    walls = makeWalls();

    polykBegin(POLYK_TRIANGLES);
    polykColor(0.9f, 0.4f, 0.2f);
    polykTranslate(60, -50, -360);
    // Mirroring z reverses the winding of the triangles, which decides what back-face culling
    // removes.
    polykScale(1, 1, -1);
    polykSphere(20, 20, 20);
    sphere = polykBuildModel(0);

    polykBegin(POLYK_TRIANGLES);
    polykColor(0.2f, 0.4f, 0.9f);
    polykTranslate(-40, -40, -400);
    polykScale(1, 1, -1);
    polykRotate(90, 0, 1, 0);
    polykCone(60, 60, 20);
    cone = polykBuildModel(0);
    polykSetMatrix(IdentityMatrix());

    light = makeLightMarker(lightpos);
}

polykModel makeLightMarker(vec3 position) {
    polykBegin(POLYK_TRIANGLES);
    polykTranslate(position.x, position.y, position.z);
    polykColor(0.9f, 0.9f, 0.3f);
    polykScale(1, 1, -1);
    polykSphere(20, 20, 5);
    const polykModel marker = polykBuildModel(0);
    polykSetMatrix(IdentityMatrix());
    return marker;
}

void uploadFloorTexture() {
    float *image = make_texture2(256, 256);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 256, 256, 0, GL_RGBA, GL_FLOAT, image);
    // GL has copied the texels when glTexImage2D returns, so the block can go; free also accepts
    // null.
    std::free(image);
    glUniform1i(glGetUniformLocation(program, "tex"), 0);
}

void setupOccluder() {
    // The record points at shadVerts itself, so arrow-key moves reach it without another call; the
    // normal is a copy.
    shadower.vertices = shadVerts;
    shadower.normal = shadNormal;
    shadower.vertexCount = 3;
}

void buildScene() {
    uploadCamera();
    setBaselineState();
    buildStaticModels();
    uploadFloorTexture();
    createModeButtons();
    createProblemText();
    setupOccluder();
    shadow = makeShadowVolume(&shadower, lightpos, kShadowVolumeFactor);
}
