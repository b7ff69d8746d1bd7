// The GPU side of the shadow volumes: the program that draws homogeneous positions (w = 0 puts a
// vertex at infinity) and one buffer set per volume, uploaded each time the volume is rebuilt.
#pragma once

#include "shadow_volume.h"

#include "vecmath.h"

// Position, camera and colour of volume drawing. The position is computed exactly as the scene
// program computes it, so a light cap lies at the very depth of the caster face it copies.
struct VolumeProgram {
    unsigned int program = 0;
    int projection = -1, modelview = -1, color = -1;
};
VolumeProgram makeVolumeProgram();
// The fragment stage of volume drawing: the colour uniform.
extern const char *const kVolumeFragment;
// The location of the programs' in_Position.
constexpr unsigned int kVolumePositionLocation = 0;
// A vertex array with one position attribute of `components` floats at kVolumePositionLocation
// and an element buffer, both empty.
void makePositionArrays(int components, unsigned int &vao, unsigned int &vertexBuffer,
                        unsigned int &indexBuffer);
void setVolumeCamera(const VolumeProgram &program, const mat4 &projection, const mat4 &modelview);
void setVolumeColor(const VolumeProgram &program, float r, float g, float b, float a);

// Which faces of a volume to draw; combined with |.
// VolumeSilhouette: the extruded edges themselves, as lines.
enum VolumeParts : int {
    VolumeSides = 1,
    VolumeLightCap = 2,
    VolumeDarkCap = 4,
    VolumeSilhouette = 8
};

struct VolumeBuffers {
    unsigned int vao = 0, vertexBuffer = 0, indexBuffer = 0;
    // Index counts, in index buffer order: sides, light cap, dark cap (triangles), silhouette
    // (lines: each extruded edge once).
    int sideIndices = 0, lightCapIndices = 0, darkCapIndices = 0, silhouetteIndices = 0;
};
VolumeBuffers makeVolumeBuffers();
void uploadVolume(VolumeBuffers &buffers, const ShadowVolume &volume);
// Draws the given VolumeParts with the current GL state and the volume program current.
void drawVolume(const VolumeBuffers &buffers, int parts);
