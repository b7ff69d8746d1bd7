// The lab's ways to a caster's shadow volume (a radio group): the demo's own open volume (for the
// triangle, the demo's occluder; the other casters keep the closed one), the closed volume
// extruded on the CPU (buildShadowVolume), and the same closed volume extruded by a geometry
// shader (gs_volume.h; not on the web). Also where the triangle stands: the presets move it.
#pragma once

#include "casters.h"
#include "gs_volume.h"
#include "volume_gpu.h"

#include "polyk.h"

enum VolumeBuilder : int { DemoBuilder, CpuBuilder, GsBuilder, kVolumeBuilders };

// "demo", "cpu", "gs".
const char *builderName(VolumeBuilder builder);

// The builders' GL objects and what the volumes were last built for.
struct BuilderState {
    GsVolumeProgram gsFaces, gsLines;
    AdjacencyBuffers adjacency[kCasterKinds];
    polykModel demoVolume{}; // the triangle's, while the demo's builder is chosen
    bool hasDemoVolume = false;
    // The triangle's corners, as lines: the edges the demo's volume extrudes.
    unsigned int demoEdgesVao = 0, demoEdgesBuffer = 0, demoEdgesIndices = 0;
    int builtBuilder = -1;
    vec3 builtOffset{0, 0, 0}; // the triangle's offset when its mesh was last built
};

// After the casters are built (at their own places) and the volume program made.
void startVolumeBuilders();
// Whether the builder or the triangle's offset changed since the last buildLabVolumes.
bool volumesOutOfDate();
// Moves the triangle to its offset if it changed and builds the volumes with the chosen builder
// for the light at lab.volumeLight (the geometry shader builds at every draw instead). Where
// there are no geometry shaders that choice falls back to the CPU's.
void buildLabVolumes();
// The given VolumeParts of the casters that are on, each drawn as its builder made it.
void drawBuiltVolumes(int parts);
// Draws the silhouette edges each caster's builder extruded as lines (the demo's: all three of
// the triangle's edges) with the current GL state, and returns their number.
int drawBuiltSilhouettes();
// The colour volumes are drawn in, for every builder.
void setLabVolumeColor(float r, float g, float b, float a);
