// The lab's scene: the demo's room and shaders (umbrix_app), the casters and their volumes.
#include "lab_scene.h"

#include "stages.h"

#include "tackle.h"
#include "umbrix_app.h"
#include "wren.h"

#include <algorithm>
#include <cmath>

Lab lab;

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kFieldOfView = 40; // degrees
constexpr float kNearPlane = 2;
// How far the far plane at infinity is pulled in, as a fraction of the depth range.
constexpr float kInfinityMargin = 1e-5f;
constexpr float kMaxPitch = 1.5f;
// The camera inside the triangle's volume: eye and target as multiples of their distance from the
// light through the triangle.
constexpr float kInsideEye = 2, kInsideLook = 6;
const vec3 kStartLight = {50, 50, -340}; // the demo's light
const OrbitCamera kStartCamera = {{0, -60, -420}, 0.35f, 0.6f, 400};

void uploadSceneMatrix(const char *name, const mat4 &m) {
    glUseProgram(lab.sceneProgram);
    glUniformMatrix4fv(glGetUniformLocation(lab.sceneProgram, name), 1, GL_TRUE, m.m);
}

void setSceneSwitch(const char *name, int value) {
    glUseProgram(lab.sceneProgram);
    glUniform1i(glGetUniformLocation(lab.sceneProgram, name), value);
}

void buildCasters() {
    for (int k = 0; k < kCasterKinds; ++k) {
        lab.meshes[k] = makeCaster(CasterKind(k));
        emitCaster(CasterKind(k));
        lab.models[k] = polykBuildModel(0);
        lab.volumeBuffers[k] = makeVolumeBuffers();
    }
}

void rebuildVolumes() {
    lab.volumeLight = lab.light;
    buildLabVolumes();
    glUseProgram(lab.sceneProgram);
    glUniform3fv(glGetUniformLocation(lab.sceneProgram, "lightpos"), 1, &lab.light.x);
    polykDisposeModel(lab.room.light);
    lab.room.light = makeLightMarker(lab.light);
}

} // namespace

bool startLab(const char *vertexShader, const char *fragmentShader) {
    lab.sceneProgram = loadShaders(vertexShader, fragmentShader);
    if (!lab.sceneProgram) return false;
    setRoomBaselineState(lab.sceneProgram, kStartLight);
    lab.room = makeRoomModels(kStartLight);
    uploadRoomFloorTexture(lab.sceneProgram);
    buildCasters();
    lab.volumeProgram = makeVolumeProgram();
    startVolumeBuilders();
    resetLab();
    rebuildVolumes();
    return true;
}

void resetLab() {
    std::fill(std::begin(lab.casterOn), std::end(lab.casterOn), 1);
    lab.technique = DepthFail;
    lab.passes = OnePass;
    lab.view = FinalView;
    lab.stage = kRunning;
    lab.silhouettes = 0;
    lab.builder = CpuBuilder;
    lab.triangleOffset = vec3(0, 0, 0);
    lab.light = kStartLight;
    lab.camera = kStartCamera;
    lab.frameMilliseconds = 0;
}

void updateVolumes() {
    const vec3 a = lab.light, b = lab.volumeLight;
    if (a.x != b.x || a.y != b.y || a.z != b.z || volumesOutOfDate()) rebuildVolumes();
}

mat4 infinitePerspective(float fovyDegrees, float aspect, float near) {
    const float f = 1 / std::tan(fovyDegrees * kPi / 360);
    return SetMat4(f / aspect, 0, 0, 0,                                     //
                   0, f, 0, 0,                                              //
                   0, 0, kInfinityMargin - 1, (kInfinityMargin - 2) * near, //
                   0, 0, -1, 0);
}

vec3 cameraEye(const OrbitCamera &c) {
    const float d = std::clamp(c.distance, kMinCameraDistance, kMaxCameraDistance);
    const vec3 offset(d * std::cos(c.pitch) * std::sin(c.yaw), d * std::sin(c.pitch),
                      d * std::cos(c.pitch) * std::cos(c.yaw));
    return VectorAdd(c.target, offset);
}

void aimCamera(vec3 eye, vec3 target) {
    const vec3 offset = VectorSub(eye, target);
    lab.camera.target = target;
    lab.camera.distance = Norm(offset);
    lab.camera.pitch = std::asin(std::clamp(offset.y / lab.camera.distance, -1.0f, 1.0f));
    lab.camera.yaw = std::atan2(offset.x, offset.z);
}

void placeCameraInsideTriangleVolume() {
    // The triangle where it stands now (a preset or a state may have moved it).
    vec3 corners[3];
    for (int i = 0; i < 3; ++i) corners[i] = VectorAdd(shadVerts[i], lab.triangleOffset);
    const vec3 centroid =
        ScalarMult(VectorAdd(VectorAdd(corners[0], corners[1]), corners[2]), 1.0f / 3);
    // Twice as far from the light as the triangle, well inside its volume (whose cross-section
    // there is twice the triangle's), looking down the volume towards one of its edges so that
    // the view shows the shadow's border too.
    const vec3 towardsCorner = ScalarMult(VectorAdd(centroid, corners[1]), 0.5f);
    aimCamera(VectorAdd(lab.light, ScalarMult(VectorSub(centroid, lab.light), kInsideEye)),
              VectorAdd(lab.light, ScalarMult(VectorSub(towardsCorner, lab.light), kInsideLook)));
}

void setLabCamera(int width, int height) {
    lab.camera.pitch = std::clamp(lab.camera.pitch, -kMaxPitch, kMaxPitch);
    lab.camera.distance = std::clamp(lab.camera.distance, kMinCameraDistance, kMaxCameraDistance);
    lab.projection =
        infinitePerspective(kFieldOfView, float(width) / float(std::max(height, 1)), kNearPlane);
    lab.modelview = lookAt(cameraEye(lab.camera), lab.camera.target, vec3(0, 1, 0));
    uploadSceneMatrix("projectionMatrix", lab.projection);
    uploadSceneMatrix("modelviewMatrix", lab.modelview);
    setVolumeCamera(lab.volumeProgram, lab.projection, lab.modelview);
}

void drawLabScene(bool lit) {
    setSceneSwitch("enable_light", lit ? 1 : 0);
    drawRoom(lab.room, lab.sceneProgram);
    for (int k = 0; k < kCasterKinds; ++k)
        if (lab.casterOn[k]) polykDrawModel(lab.models[k], lab.sceneProgram);
    setSceneSwitch("enable_light", 1);
}

void drawLabVolumes(int parts) {
    drawBuiltVolumes(parts);
}

const ShadowScene &labShadowScene() {
    static const ShadowScene scene = {drawLabScene, drawLabVolumes};
    return scene;
}
