// Silhouette extrusion: per face one test against the light, per lit face its caps and the quads of
// its edges that do not border another lit face.
#include "shadow_volume.h"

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
    const vec4 light4 = {light.x, light.y, light.z, 1};
    std::size_t litCount = 0;
    for (std::size_t f = 0; f < faceCount; ++f) {
        lit[f] = dot(mesh.planes[f], light4) > 0;
        litCount += lit[f];
    }

    volume.sides.clear();
    volume.caps.resize(6 * litCount);
    volume.litFaces = litCount;
    std::uint32_t *lightCap = volume.caps.data();
    std::uint32_t *darkCap = lightCap + 3 * litCount;
    for (std::size_t f = 0; f < faceCount; ++f) {
        if (!lit[f]) continue;
        const auto &face = mesh.faces[f];
        *lightCap++ = face[0];
        *lightCap++ = face[1];
        *lightCap++ = face[2];
        *darkCap++ = n + face[0];
        *darkCap++ = n + face[2];
        *darkCap++ = n + face[1];
        for (int i = 0; i < 3; ++i) {
            const std::int32_t across = mesh.neighbours[f][i];
            if (across != kOpenEdge && lit[std::size_t(across)]) continue;
            // Edge a -> b seen from outside the volume: a, its image, b's image, b.
            const std::uint32_t a = face[i], b = face[(i + 1) % 3];
            volume.sides.insert(volume.sides.end(), {a, n + a, n + b, a, n + b, b});
        }
    }
}
