// The shadow volume built on the GPU: the caster is drawn once as GL_TRIANGLES_ADJACENCY (each
// face with the far corner of the face across each of its edges) and a geometry shader finds its
// silhouette against the light and emits the volume's faces. Same faces, in the same order and
// winding, as buildShadowVolume: per lit face its light cap, its dark cap at infinity and the
// quads of its edges whose face across is unlit. A second program emits the silhouette edges as
// lines instead. Geometry shaders need desktop GL 3.2; WebGL 2 has none.
#pragma once

#include "caster_mesh.h"

#include "vecmath.h"

#ifdef __EMSCRIPTEN__
constexpr bool kGeometryShaders = false;
#else
constexpr bool kGeometryShaders = true;
#endif

enum GsOutput : int { GsVolumeFaces, GsSilhouetteLines };

struct GsVolumeProgram {
    unsigned int program = 0;
    int projection = -1, modelview = -1, color = -1, light = -1, tolerance = -1, parts = -1;
};
// Null program (0) where there are no geometry shaders.
GsVolumeProgram makeGsVolumeProgram(GsOutput output);
void setGsVolumeCamera(const GsVolumeProgram &program, const mat4 &projection,
                       const mat4 &modelview);
void setGsVolumeColor(const GsVolumeProgram &program, float r, float g, float b, float a);

// The caster's positions and its faces with adjacency, uploaded once per mesh.
struct AdjacencyBuffers {
    unsigned int vao = 0, vertexBuffer = 0, indexBuffer = 0;
    int indices = 0;
};
AdjacencyBuffers makeAdjacencyBuffers();
void uploadAdjacency(AdjacencyBuffers &buffers, const CasterMesh &mesh);

// Draws the silhouette edges with a GsSilhouetteLines program and returns how many it emitted (a
// GL_PRIMITIVES_GENERATED query, waited for); 0 where there are no geometry shaders.
int drawGsSilhouette(const GsVolumeProgram &program, const AdjacencyBuffers &buffers, vec3 light,
                     float tolerance);

// Draws the volume for the light (VolumeParts; ignored for silhouette lines) with the current GL
// state; the program is left current. The tolerance is lightPlaneTolerance's for this mesh.
void drawGsVolume(const GsVolumeProgram &program, const AdjacencyBuffers &buffers, vec3 light,
                  float tolerance, int parts);
