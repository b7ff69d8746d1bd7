// Scene state and buildScene with the start-up steps that fill it: camera, GL baseline, static
// models, floor texture and occluder record.
#include "umbrix_app.h"

#include <GL/glcorearb.h>

#include <cstdlib>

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
    glUniformMatrix4fv(glGetUniformLocation(program, name), 1, GL_TRUE, m.m);
}

} // namespace

void uploadCamera() {
    projectionMatrix = frustum(-100, 100, -100, 100, 320, 640);
    uploadMatrix("projectionMatrix", projectionMatrix);
    uploadMatrix("modelviewMatrix", lookAt(0, 0, 0, 0, 0, -1, 0, 1, 0));
}

void setBaselineState() {
    setRoomBaselineState(program, lightpos);
}

void setRoomBaselineState(unsigned int sceneProgram, vec3 lightPosition) {
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glUniform1i(glGetUniformLocation(sceneProgram, "enable_light"), 1);
    glUniform3fv(glGetUniformLocation(sceneProgram, "lightpos"), 1, &lightPosition.x);
    glCullFace(GL_BACK);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
}

void buildStaticModels() {
    const RoomModels room = makeRoomModels(lightpos);
    floorShape = room.floorShape;
    walls = room.walls;
    sphere = room.sphere;
    cone = room.cone;
    light = room.light;
}

RoomModels makeRoomModels(vec3 lightPosition) {
    RoomModels room;
    room.floorShape = makeFloor();
    room.walls = makeWalls();

    polykBegin(POLYK_TRIANGLES);
    polykColor(0.9f, 0.4f, 0.2f);
    polykTranslate(60, -50, -360);
    polykScale(1, 1, -1);
    polykSphere(20, 20, 20);
    room.sphere = polykBuildModel(0);

    polykBegin(POLYK_TRIANGLES);
    polykColor(0.2f, 0.4f, 0.9f);
    polykTranslate(-40, -40, -400);
    polykScale(1, 1, -1);
    polykRotate(90, 0, 1, 0);
    polykCone(60, 60, 20);
    room.cone = polykBuildModel(0);
    polykSetMatrix(IdentityMatrix());

    room.light = makeLightMarker(lightPosition);
    return room;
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
    uploadRoomFloorTexture(program);
}

void uploadRoomFloorTexture(unsigned int sceneProgram) {
    constexpr int kFloorTextureSize = 256; // texels on a side
    float *image = make_texture2(kFloorTextureSize, kFloorTextureSize);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kFloorTextureSize, kFloorTextureSize, 0, GL_RGBA,
                 GL_FLOAT, image);
    std::free(image);
    glUniform1i(glGetUniformLocation(sceneProgram, "tex"), 0);
}

void setupOccluder() {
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
    shadow = makeShadowVolume(&shadower, lightpos, kVolumeExtrusion);
}
