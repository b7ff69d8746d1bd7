// A caster's shadow volume for a point light, as a closed triangle mesh in homogeneous
// coordinates: the caster's own vertices (w = 1) and their images pushed away from the light to
// infinity (w = 0). Rebuilt on the CPU each time the light or the caster moves; no GL here.
//
// The volume is the union of one prism per lit face (a face whose outward side sees the light):
// the face itself (light cap), its image at infinity turned round (dark cap), and a quad from each
// of its edges out to infinity. Quads of an edge shared by two lit faces cancel, so only the
// silhouette edges (between a lit and an unlit face) and open edges of lit faces are extruded.
// Every face of the result points out of the volume, and every edge bounds exactly two faces: where
// the silhouette of an open mesh passes a vertex more than once, that vertex gets one image at
// infinity per pass (appended after the 2n vertices).
#pragma once

#include "caster_mesh.h"

#include <cstdint>
#include <vector>

struct ShadowVolume {
    // Vertex i < n is caster vertex i at w = 1; vertex n + i is its direction from the light, w =
    // 0.
    std::vector<vec4> vertices;
    std::vector<std::uint32_t> sides;         // triangles of the extruded quads
    std::vector<std::uint32_t> caps;          // light cap triangles, then dark cap triangles
    std::size_t litFaces = 0;                 // light cap triangles; the dark cap has as many
    std::vector<char> lit;                    // per caster face: 1 when it faces the light
    std::vector<std::uint8_t> boundaryPasses; // per vertex: extruded edges leaving it (to 255)
};

// How far in front of a face's plane the light must stand for the face to count as lit:
// 16 FLT_EPSILON times the largest coordinate among the light and the mesh (16 to 32 units in its
// last place). Rounding to floats moves a point by up to half a unit in the last place per
// coordinate, so a light put in a face's plane (by a slider, or from the corners' coordinates)
// lands a few tenths of such a unit off it, on either side (5e-6 at the lab's magnitudes of 400);
// the plane's rounding from the corners and its evaluation add a few units more. Lit by such a
// light, a face's volume sides lie in its own plane and z-fight with it. The tolerance is still
// tiny, 1e-3 at the room's 520: a face it turns unlit would cast a wedge thinner than that near
// the face, which no pixel of the lab shows.
float lightPlaneTolerance(const CasterMesh &mesh, vec3 light);
// Whether the face's plane puts the light more than the tolerance in front of it.
bool faceIsLit(const vec4 &plane, vec3 light, float tolerance);

// Fills volume for the light at `light` (same coordinates as the mesh), reusing its storage.
// A face whose plane holds the light (within lightPlaneTolerance) counts as unlit. A light inside a
// closed caster lights no face and gives an empty volume.
void buildShadowVolume(const CasterMesh &mesh, vec3 light, ShadowVolume &volume);
