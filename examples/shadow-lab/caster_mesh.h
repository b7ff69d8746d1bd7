// A shadow caster's surface as a welded triangle mesh with edge adjacency. Built once per mesh,
// without GL: the triangles come from positions alone, so the same code serves the lab, its tests
// and its benchmark.
#pragma once

#include "vecmath.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Marks an edge with no triangle on its other side.
constexpr std::int32_t kOpenEdge = -1;

struct CasterMesh {
    std::string name;                                // used in the open-edge report
    std::vector<vec3> positions;                     // one per distinct (welded) position
    std::vector<std::array<std::uint32_t, 3>> faces; // counter-clockwise seen from outside
    // Per face, for edge i (corner i to corner i + 1): the face across it, or kOpenEdge.
    std::vector<std::array<std::int32_t, 3>> neighbours;
    // Per face: outward unit normal (x, y, z) and offset w, n.p + w = 0, so that n.p + w is a
    // point's distance in front of the face (a face without area has n = 0).
    std::vector<vec4> planes;
    float magnitude = 0; // the largest absolute coordinate of any position
    std::size_t openEdges = 0;
};

// Welds the triangle list xyz (3 floats per corner, 3 corners per triangle; a trailing partial
// triangle is ignored) by position: corners closer than a millionth of the mesh's size in every
// coordinate become one vertex, so shapes that repeat a position with other normals, or that close
// a seam with rounding, come out connected. Triangles that lose a corner to welding are dropped;
// a triangle given twice with the same winding is kept once. When the mesh encloses a negative
// volume every face is turned round, so that faces point outward. Then each edge is paired with
// the edge that runs the other way in another face. A mesh with open edges is reported once on
// standard error ("shadow-lab: caster <name> is not closed: ..."); its open edges are kept in
// openEdges and extruded like silhouette edges, so its shadow volume stays closed.
CasterMesh makeCasterMesh(const std::string &name, const float *xyz, std::size_t cornerCount);

// The faces as GL_TRIANGLES_ADJACENCY indices, six per face: corner i, then the corner of the
// face across edge i (corner i to i + 1) that is not on the edge; across an open edge the face's
// own third corner, so that the face across seems turned away from every light the face sees.
std::vector<std::uint32_t> adjacencyIndices(const CasterMesh &mesh);

// The same from the triangles of polyk's open stream, which it then releases. Indexed streams are
// read through their index array.
CasterMesh casterFromPolykStream(const std::string &name);
