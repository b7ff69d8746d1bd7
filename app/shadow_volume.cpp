// The occluder's shadow volume: its side faces, extruded from the light through each edge.
#include "umbrix_app.h"

namespace {

// Newell's normal of the polygon: counter-clockwise as seen from the side it points to. Sound for
// any simple polygon, not only triangles.
vec3 polygonNormal(const vec3 *v, int count) {
    vec3 n(0, 0, 0);
    for (int i = 0; i < count; ++i) {
        const vec3 &a = v[i];
        const vec3 &b = v[(i + 1) % count];
        n.x += (a.y - b.y) * (a.z + b.z);
        n.y += (a.z - b.z) * (a.x + b.x);
        n.z += (a.x - b.x) * (a.y + b.y);
    }
    return n;
}

// True when the light lies behind the polygon's counter-clockwise normal; the quads must then be
// reversed so that their front faces still point out of the volume.
bool lightBehind(const vec3 *v, int count, vec3 light) {
    if (count < 3) return false;
    return dot(polygonNormal(v, count), VectorSub(light, v[0])) < 0;
}

} // namespace

void mextend(vec3 *result, vec3 light, vec3 p, float factor) {
    if (!result) return;
    const float dx = p.x - light.x;
    const float dy = p.y - light.y;
    const float dz = p.z - light.z;
    *result = vec3(light.x + dx * factor, light.y + dy * factor, light.z + dz * factor);
}

// guide:volume
polykModel makeShadowVolume(ShadObj *shad, vec3 light, float factor) {
    // A missing record or vertex array counts as a polygon without vertices.
    const vec3 *v = shad ? shad->vertices : nullptr;
    const int count = v ? shad->vertexCount : 0;
    const bool reversed = lightBehind(v, count, light);

    polykBegin(POLYK_QUADS);
    polykColor(0.2f, 0.2f, 0.2f);
    for (int i = 0; i < count; ++i) {
        const int j = (i + 1) % count;
        vec3 quad[4];
        quad[0] = v[i];
        mextend(&quad[1], light, v[i], factor);
        mextend(&quad[2], light, v[j], factor);
        quad[3] = v[j];
        for (int k = 0; k < 4; ++k) polykVertexv(quad[reversed ? 3 - k : k]);
    }
    return polykBuildModel(0);
}
// guide:end
