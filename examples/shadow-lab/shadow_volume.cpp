// Silhouette extrusion: per face one test against the light, per lit face its caps and the quads of
// its edges that do not border another lit face.
#include "shadow_volume.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <unordered_map>

namespace {

// Writes the caps and side quads; infiniteOf(face, vertex) names the image at infinity of the
// face's corner `vertex`. With `passes` (one zeroed counter per vertex) it also counts the
// extruded edges leaving each vertex and tells whether any vertex has more than one.
template <typename InfiniteOf>
bool emitVolume(const CasterMesh &mesh, ShadowVolume &volume, InfiniteOf infiniteOf,
                std::uint8_t *passes) {
    const std::vector<char> &lit = volume.lit;
    bool pinched = false;
    volume.sides.clear();
    volume.caps.resize(6 * volume.litFaces);
    std::uint32_t *lightCap = volume.caps.data();
    std::uint32_t *darkCap = lightCap + 3 * volume.litFaces;
    for (std::size_t f = 0; f < mesh.faces.size(); ++f) {
        if (!lit[f]) continue;
        const auto &face = mesh.faces[f];
        *lightCap++ = face[0];
        *lightCap++ = face[1];
        *lightCap++ = face[2];
        *darkCap++ = infiniteOf(f, face[0]);
        *darkCap++ = infiniteOf(f, face[2]);
        *darkCap++ = infiniteOf(f, face[1]);
        for (int i = 0; i < 3; ++i) {
            const std::int32_t across = mesh.neighbours[f][i];
            if (across != kOpenEdge && lit[std::size_t(across)]) continue;
            // Edge a -> b seen from outside the volume: a, its image, b's image, b.
            const std::uint32_t a = face[i], b = face[(i + 1) % 3];
            const std::uint32_t aFar = infiniteOf(f, a), bFar = infiniteOf(f, b);
            volume.sides.insert(volume.sides.end(), {a, aFar, bFar, a, bFar, b});
            if (passes && passes[a] < 255) pinched = ++passes[a] > 1 || pinched;
        }
    }
    return pinched;
}

bool boundary(const CasterMesh &mesh, const std::vector<char> &lit, std::size_t f, int edge) {
    const std::int32_t across = mesh.neighbours[f][edge];
    return across == kOpenEdge || !lit[std::size_t(across)];
}

int cornerOf(const CasterMesh &mesh, std::size_t f, std::uint32_t v) {
    const auto &face = mesh.faces[f];
    return face[0] == v ? 0 : face[1] == v ? 1 : 2;
}

std::uint64_t key(std::size_t f, std::uint32_t v) {
    return std::uint64_t(f) << 32 | v;
}

// Where the lit faces around a vertex form several fans (the silhouette passes it more than once,
// as at the corner of a hole), each fan after the first gets an image at infinity of its own, so
// that every edge from the vertex to infinity bounds exactly two faces. Walks each such fan from
// the face whose outgoing edge at the vertex is a boundary edge, through the faces across the
// incoming edges, to the face whose incoming edge is one. `passes` holds the counts emitVolume
// made.
void splitPinchedVertices(const CasterMesh &mesh, ShadowVolume &volume,
                          const std::vector<std::uint8_t> &passes,
                          std::unordered_map<std::uint64_t, std::uint32_t> &images) {
    const std::uint32_t n = std::uint32_t(mesh.positions.size());
    std::vector<std::uint8_t> fansSeen(n, 0);
    for (std::size_t start = 0; start < mesh.faces.size(); ++start) {
        if (!volume.lit[start]) continue;
        for (int i = 0; i < 3; ++i) {
            const std::uint32_t v = mesh.faces[start][i];
            if (passes[v] < 2 || !boundary(mesh, volume.lit, start, i)) continue;
            // The first fan keeps the vertex's own image.
            std::uint32_t image = n + v;
            if (fansSeen[v]++ > 0) {
                image = std::uint32_t(volume.vertices.size());
                volume.vertices.push_back(volume.vertices[n + v]);
            }
            std::size_t f = start;
            for (std::size_t steps = 0; steps <= mesh.faces.size(); ++steps) {
                images[key(f, v)] = image;
                const int incoming = (cornerOf(mesh, f, v) + 2) % 3;
                if (boundary(mesh, volume.lit, f, incoming)) break;
                f = std::size_t(mesh.neighbours[f][incoming]);
            }
        }
    }
}

} // namespace

float lightPlaneTolerance(const CasterMesh &mesh, vec3 light) {
    constexpr float kUnitsInTheLastPlace = 16;
    const float magnitude =
        std::max({mesh.magnitude, std::fabs(light.x), std::fabs(light.y), std::fabs(light.z)});
    return kUnitsInTheLastPlace * FLT_EPSILON * magnitude;
}

bool faceIsLit(const vec4 &plane, vec3 light, float tolerance) {
    return plane.x * light.x + plane.y * light.y + plane.z * light.z + plane.w > tolerance;
}

void buildShadowVolume(const CasterMesh &mesh, vec3 light, ShadowVolume &volume) {
    const auto n = static_cast<std::uint32_t>(mesh.positions.size());
    volume.vertices.resize(2 * std::size_t(n));
    for (std::uint32_t i = 0; i < n; ++i) {
        const vec3 p = mesh.positions[i];
        volume.vertices[i] = {p.x, p.y, p.z, 1};
        volume.vertices[n + i] = {p.x - light.x, p.y - light.y, p.z - light.z, 0};
    }

    const std::size_t faceCount = mesh.faces.size();
    std::vector<char> &lit = volume.lit;
    lit.resize(faceCount);
    const float tolerance = lightPlaneTolerance(mesh, light);
    std::size_t litCount = 0;
    for (std::size_t f = 0; f < faceCount; ++f) {
        lit[f] = faceIsLit(mesh.planes[f], light, tolerance);
        litCount += lit[f];
    }
    volume.litFaces = litCount;

    std::vector<std::uint8_t> &passes = volume.boundaryPasses;
    passes.assign(n, 0);
    const auto ownImage = [n](std::size_t, std::uint32_t v) { return n + v; };
    if (!emitVolume(mesh, volume, ownImage, passes.data())) return;

    std::unordered_map<std::uint64_t, std::uint32_t> images;
    splitPinchedVertices(mesh, volume, passes, images);
    emitVolume(
        mesh, volume,
        [&](std::size_t f, std::uint32_t v) {
            const auto it = images.find(key(f, v));
            return it == images.end() ? n + v : it->second;
        },
        nullptr);
}
