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

// Fills volume for the light at `light` (same coordinates as the mesh), reusing its storage.
// A face whose plane holds the light counts as unlit. A light inside a closed caster lights no face
// and gives an empty volume.
void buildShadowVolume(const CasterMesh &mesh, vec3 light, ShadowVolume &volume);
