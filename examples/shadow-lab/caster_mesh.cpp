// Welding, orientation and edge pairing of a caster's triangles.
#include "caster_mesh.h"

#include "polyk.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unordered_map>
#include <unordered_set>

namespace {

// Corners closer than this fraction of the mesh's largest extent are one vertex.
constexpr float kWeldFraction = 1e-5f;

using Face = std::array<std::uint32_t, 3>;

// Maps positions to welded vertex indices through a uniform grid whose cells are as wide as the
// tolerance, so a match can only lie in the 27 cells around a corner's own cell.
class Welder {
public:
    Welder(const float *xyz, std::size_t cornerCount) {
        vec3 low(INFINITY, INFINITY, INFINITY), high(-INFINITY, -INFINITY, -INFINITY);
        for (std::size_t i = 0; i < cornerCount; ++i) {
            const float *p = xyz + 3 * i;
            low = vec3(std::min(low.x, p[0]), std::min(low.y, p[1]), std::min(low.z, p[2]));
            high = vec3(std::max(high.x, p[0]), std::max(high.y, p[1]), std::max(high.z, p[2]));
        }
        // The 0.0f keeps the extent at zero when there are no corners, where high minus low would
        // be minus infinity. The tolerance scales with the mesh: an extent of 2 welds corners up
        // to 0.00002 apart on each axis.
        const float extent = std::max({high.x - low.x, high.y - low.y, high.z - low.z, 0.0f});
        tolerance_ = extent > 0 && std::isfinite(extent) ? extent * kWeldFraction : 1e-30f;
        cells_.reserve(cornerCount);
    }

    // Returns the first stored vertex found within tolerance of p, or appends p as a new one.
    // Welded corners take the position of the vertex already stored and are not averaged, so the
    // result can depend on the order in which corners arrive.
    std::uint32_t vertexFor(vec3 p, std::vector<vec3> &positions) {
        const long cx = cell(p.x), cy = cell(p.y), cz = cell(p.z);
        for (long dx = -1; dx <= 1; ++dx)
            for (long dy = -1; dy <= 1; ++dy)
                for (long dz = -1; dz <= 1; ++dz) {
                    const auto found = cells_.equal_range(key(cx + dx, cy + dy, cz + dz));
                    for (auto it = found.first; it != found.second; ++it)
                        if (close(positions[it->second], p)) return it->second;
                }
        const auto index = static_cast<std::uint32_t>(positions.size());
        positions.push_back(p);
        // Filed under its own cell only; the search above visits the neighbouring cells, so one
        // entry per vertex is enough.
        cells_.emplace(key(cx, cy, cz), index);
        return index;
    }

private:
    long cell(float v) const { return static_cast<long>(std::floor(v / tolerance_)); }
    // Packs the low 21 bits of each cell number into one 63-bit key, negative numbers included. A
    // mesh is about 100,000 cells wide at most, well under the 2,097,152 that 21 bits distinguish.
    // Cells sharing a key would only add candidates, since vertexFor still compares positions.
    static std::uint64_t key(long x, long y, long z) {
        const auto part = [](long v) { return static_cast<std::uint64_t>(v) & 0x1fffff; };
        return part(x) | part(y) << 21 | part(z) << 42;
    }
    bool close(vec3 a, vec3 b) const {
        return std::fabs(a.x - b.x) <= tolerance_ && std::fabs(a.y - b.y) <= tolerance_ &&
               std::fabs(a.z - b.z) <= tolerance_;
    }

    float tolerance_;
    std::unordered_multimap<std::uint64_t, std::uint32_t> cells_;
};

// The face rotated to start at its smallest index; winding kept.
Face canonical(Face f) {
    // For example (5, 2, 7) has its smallest index at place 1 and becomes (2, 7, 5).
    const int first = f[0] < f[1] ? (f[0] < f[2] ? 0 : 2) : (f[1] < f[2] ? 1 : 2);
    return {f[first], f[(first + 1) % 3], f[(first + 2) % 3]};
}

// Depends on the order of the indices, so faces must go through canonical first for rotated copies
// to meet in the set.
struct FaceHash {
    std::size_t operator()(const Face &f) const {
        return std::hash<std::uint64_t>()((std::uint64_t(f[0]) * 0x9E3779B1u ^ f[1]) * 0x85EBCA77u ^
                                          f[2]);
    }
};

// Sums the signed tetrahedra between the origin and each face. For a closed mesh the result is
// positive when faces run counterclockwise seen from outside. With corners at the origin and at 1
// on each axis, only the slanted face contributes, giving 1/6.
double signedVolume(const CasterMesh &mesh) {
    double volume = 0;
    for (const Face &f : mesh.faces) {
        const vec3 a = mesh.positions[f[0]], b = mesh.positions[f[1]], c = mesh.positions[f[2]];
        volume += double(dot(a, cross(b, c)));
    }
    return volume / 6;
}

// The plane as (normal, w), so that dot(normal, p) + w is the signed distance of p in front of the
// face. It points outward only once the winding has been settled. A face with no area gets a zero
// normal instead of a division by zero.
vec4 outwardPlane(const CasterMesh &mesh, const Face &f) {
    const vec3 a = mesh.positions[f[0]], b = mesh.positions[f[1]], c = mesh.positions[f[2]];
    vec3 n = cross(VectorSub(b, a), VectorSub(c, a));
    const float length = Norm(n);
    n = length > 0 ? ScalarMult(n, 1 / length) : vec3(0, 0, 0);
    return {n.x, n.y, n.z, -dot(n, a)};
}

// Pairs every edge with one edge that runs the other way; what is left over is open.
void pairEdges(CasterMesh &mesh) {
    struct HalfEdge {
        std::uint64_t undirected; // smaller index in the high half
        std::uint32_t face;
        std::uint8_t corner;
        bool ascending; // runs from the smaller index to the larger
    };
    std::vector<HalfEdge> halves;
    halves.reserve(mesh.faces.size() * 3);
    for (std::uint32_t f = 0; f < mesh.faces.size(); ++f)
        for (std::uint8_t i = 0; i < 3; ++i) {
            const std::uint32_t a = mesh.faces[f][i], b = mesh.faces[f][(i + 1) % 3];
            const std::uint64_t low = std::min(a, b), high = std::max(a, b);
            halves.push_back({low << 32 | high, f, i, a < b});
        }
    // Groups the half-edges of one edge together, ascending ones first, so each group splits into
    // two runs that can be matched by position.
    std::sort(halves.begin(), halves.end(), [](const HalfEdge &x, const HalfEdge &y) {
        return x.undirected != y.undirected ? x.undirected < y.undirected
                                            : x.ascending > y.ascending;
    });

    // Slot i of a face belongs to the edge from corner i to corner i + 1, and stays kOpenEdge
    // unless a partner is found below.
    mesh.neighbours.assign(mesh.faces.size(), {kOpenEdge, kOpenEdge, kOpenEdge});
    mesh.openEdges = 0;
    for (std::size_t begin = 0; begin < halves.size();) {
        // split ends up at the first descending half-edge, or stays at begin when the group has no
        // ascending one.
        std::size_t end = begin, split = begin;
        while (end < halves.size() && halves[end].undirected == halves[begin].undirected) {
            if (halves[end].ascending) split = end + 1;
            ++end;
        }
        const std::size_t ascending = split - begin, descending = end - split;
        const std::size_t pairs = std::min(ascending, descending);
        for (std::size_t k = 0; k < pairs; ++k) {
            const HalfEdge &up = halves[begin + k], &down = halves[split + k];
            mesh.neighbours[up.face][up.corner] = static_cast<std::int32_t>(down.face);
            mesh.neighbours[down.face][down.corner] = static_cast<std::int32_t>(up.face);
        }
        // Counts unpaired half-edges. Three faces on one edge, two ascending and one descending,
        // make one pair and add 2 + 1 - 2 = 1.
        mesh.openEdges += ascending + descending - 2 * pairs;
        begin = end;
    }
}

} // namespace

// Builds the mesh from unindexed triangles, three floats per corner. Leftover corners that do not
// fill a triangle are dropped, and a null xyz gives an empty mesh.
CasterMesh makeCasterMesh(const std::string &name, const float *xyz, std::size_t cornerCount) {
    CasterMesh mesh;
    mesh.name = name;
    cornerCount -= cornerCount % 3;
    if (!xyz) cornerCount = 0;

    Welder welder(xyz, cornerCount);
    std::unordered_set<Face, FaceHash> seen;
    seen.reserve(cornerCount / 3);
    for (std::size_t t = 0; t < cornerCount; t += 3) {
        Face f;
        for (int i = 0; i < 3; ++i) {
            const float *p = xyz + 3 * (t + i);
            f[i] = welder.vertexFor(vec3(p[0], p[1], p[2]), mesh.positions);
        }
        // Welding can collapse a thin triangle onto an edge or a point; such a face would have an
        // edge from a vertex to itself.
        if (f[0] == f[1] || f[1] == f[2] || f[2] == f[0]) continue;
        // Drops repeats with the same winding, even when they start at another corner. The same
        // triangle wound the other way has a different canonical form and is kept.
        if (seen.insert(canonical(f)).second) mesh.faces.push_back(f);
    }

    // A negative volume means the mesh is inside out as a whole, so every face is reversed. This
    // must come before the planes and the edge pairing, because swapping corners flips normals and
    // moves edges to other slots.
    if (signedVolume(mesh) < 0)
        for (Face &f : mesh.faces) std::swap(f[1], f[2]);
    mesh.planes.reserve(mesh.faces.size());
    for (const Face &f : mesh.faces) mesh.planes.push_back(outwardPlane(mesh, f));
    for (const vec3 &p : mesh.positions)
        mesh.magnitude = std::max({mesh.magnitude, std::fabs(p.x), std::fabs(p.y), std::fabs(p.z)});
    pairEdges(mesh);

    if (mesh.openEdges > 0)
        std::fprintf(stderr,
                     "shadow-lab: caster %s is not closed: %zu open edges, extruded as "
                     "silhouette edges\n",
                     name.c_str(), mesh.openEdges);
    return mesh;
}

// Takes the triangles held in polyk's current data and then disposes of that data. Indexed data is
// expanded to one position per corner first, because makeCasterMesh does its own welding.
CasterMesh casterFromPolykStream(const std::string &name) {
    const float *xyz = polykGetVertexArray();
    const unsigned int *indices = polykGetIndexArray();
    std::vector<float> corners;
    const float *source = xyz;
    std::size_t cornerCount = xyz ? static_cast<std::size_t>(polykGetNumVertices()) : 0;
    if (xyz && indices) {
        cornerCount = static_cast<std::size_t>(polykGetNumIndices());
        corners.reserve(cornerCount * 3);
        for (std::size_t i = 0; i < cornerCount; ++i)
            corners.insert(corners.end(), xyz + 3 * indices[i], xyz + 3 * indices[i] + 3);
        source = corners.data();
    }
    CasterMesh mesh = makeCasterMesh(name, source, cornerCount);
    // Has to follow makeCasterMesh, which may still be reading polyk's own vertex array when there
    // are no indices.
    polykDisposeData();
    return mesh;
}

// Writes six indices per face in the order of GL_TRIANGLES_ADJACENCY: each corner, followed by the
// vertex opposite the edge that starts there. Face (0, 1, 2) with neighbour (1, 0, 3) across its
// first edge begins 0, 3, 1.
std::vector<std::uint32_t> adjacencyIndices(const CasterMesh &mesh) {
    std::vector<std::uint32_t> indices;
    indices.reserve(6 * mesh.faces.size());
    for (std::size_t f = 0; f < mesh.faces.size(); ++f) {
        const Face &face = mesh.faces[f];
        for (int i = 0; i < 3; ++i) {
            const std::uint32_t a = face[i], b = face[(i + 1) % 3];
            // The default for an open edge is the face's own third corner. The adjacent triangle
            // is then this face with reversed winding, so it faces the other way and the edge
            // counts as a silhouette.
            std::uint32_t far = face[(i + 2) % 3];
            if (mesh.neighbours[f][i] != kOpenEdge)
                for (const std::uint32_t v : mesh.faces[std::size_t(mesh.neighbours[f][i])])
                    if (v != a && v != b) far = v;
            indices.insert(indices.end(), {a, far});
        }
    }
    return indices;
}
