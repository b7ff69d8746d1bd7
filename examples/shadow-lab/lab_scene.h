// The lab's state and scene: the demo's room, the four casters and their volumes, the movable
// light and the orbiting camera. Everything lives in one record, `lab`; the widgets edit its
// fields through pointers and each frame reads them.
#pragma once

#include "casters.h"
#include "techniques.h"
#include "volume_builders.h"
#include "volume_gpu.h"

#include "polyk.h"
#include "umbrix_app.h"

enum LabView : int { FinalView, VolumesView, CountView, kLabViews };

// An orbit about a target point: the eye sits `distance` away, turned by yaw about the vertical
// and raised by pitch (radians).
struct OrbitCamera {
    vec3 target;
    float yaw, pitch, distance;
};

struct Lab {
    int casterOn[kCasterKinds]; // 1: the caster stands in the scene and casts (check boxes)
    int technique;              // a Technique (radio buttons)
    int passes;                 // a StencilPasses (radio buttons)
    int view;                   // a LabView (radio buttons)
    int stage;                  // kRunning, or the stage the frame stops after (step, run)
    int silhouettes;            // 1: the silhouette edges drawn over the image (check box)
    int silhouetteEdges;        // how many the last frame drew, shown by the panel
    int builder;                // a VolumeBuilder (radio buttons)
    vec3 triangleOffset;        // where the triangle stands, from the demo's place (presets)
    vec3 light;                 // the point light in room coordinates (sliders)
    OrbitCamera camera;         // drag and the distance slider
    float frameMilliseconds;    // the last frame's drawing time, shown by the panel

    // Filled by startLab and updateVolumes.
    unsigned int sceneProgram; // the demo's scene shaders
    RoomModels room;           // the demo's room, its light marker at volumeLight
    CasterMesh meshes[kCasterKinds];
    polykModel models[kCasterKinds];
    ShadowVolume volumes[kCasterKinds];
    VolumeBuffers volumeBuffers[kCasterKinds];
    vec3 volumeLight; // where the light stood when the volumes were last built
    VolumeProgram volumeProgram;
    BuilderState builders;
    mat4 projection, modelview; // set by setLabCamera
};

extern Lab lab;

// Camera distances the slider and the orbit allow, and the near plane.
constexpr float kMinCameraDistance = 20, kMaxCameraDistance = 900;

// With a current GL 3.2 context: loads the scene program (the demo's shaders, from the given
// files), builds the room, the casters, their volumes and the volume program. Returns false when
// the scene program did not load.
bool startLab(const char *vertexShader, const char *fragmentShader);
// Puts the casters, light, camera, technique and view back to their start values.
void resetLab();

// Rebuilds every volume and the light marker when the light has moved since the last build, or
// the builder or the triangle's place has changed.
void updateVolumes();
// Computes the projection (infinite far plane) and the camera for a width x height frame and
// hands them to both programs.
void setLabCamera(int width, int height);
vec3 cameraEye(const OrbitCamera &camera);
// Orbits to an eye at `eye` looking at `target`.
void aimCamera(vec3 eye, vec3 target);
// Puts the eye inside the triangle's volume, behind it as seen from the light, looking down the
// volume to where its shadow falls.
void placeCameraInsideTriangleVolume();

// A perspective projection whose far plane lies at infinity, pulled in by a hair so that points at
// infinity (w = 0) map just inside the depth range instead of onto its edge.
mat4 infinitePerspective(float fovyDegrees, float aspect, float near);

// The room and the casters that are on, lit or unlit (the demo's scene program).
void drawLabScene(bool lit);
// The given VolumeParts of the volumes of the casters that are on.
void drawLabVolumes(int parts);
// The ShadowScene the techniques draw with.
const ShadowScene &labShadowScene();
