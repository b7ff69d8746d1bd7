// The demo's volume builder, called as the demo calls it.
#include "demo_volume.h"

#include "umbrix_app.h"

polykModel buildDemoVolume(const vec3 corners[3], vec3 light) {
    vec3 vertices[3] = {corners[0], corners[1], corners[2]};
    ShadObj triangle;
    triangle.vertices = vertices;
    triangle.normal = CalcNormalVector(vertices[0], vertices[1], vertices[2]);
    triangle.vertexCount = 3;
    return makeShadowVolume(&triangle, light, kVolumeExtrusion);
}
