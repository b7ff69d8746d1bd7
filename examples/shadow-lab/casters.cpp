// Where the casters stand and what they look like.
#include "casters.h"

#include "polyk.h"
#include "umbrix_app.h"

namespace {

constexpr float kQuarterTurn = 1.5707963f;

void emitTriangle() {
    // The demo's occluder: its vertices are the demo's own, so the lab shows the very same volume.
    const vec3 normal = CalcNormalVector(shadVerts[0], shadVerts[1], shadVerts[2]);
    polykColor(0.9f, 0.2f, 0.2f);
    polykNormalv(normal);
    for (int i = 0; i < 3; ++i) polykVertexv(shadVerts[i]);
    polykNormalv(ScalarMult(normal, -1));
    for (int i = 2; i >= 0; --i) polykVertexv(shadVerts[i]);
}

} // namespace

const char *casterName(CasterKind kind) {
    static const char *const names[kCasterKinds] = {"triangle", "sphere", "cube", "torus"};
    return kind >= 0 && kind < kCasterKinds ? names[kind] : "unknown";
}

void emitCaster(CasterKind kind, vec3 offset) {
    polykBegin(POLYK_TRIANGLES);
    polykTranslate(offset.x, offset.y, offset.z);
    switch (kind) {
    case TriangleCaster:
        emitTriangle();
        break;
    case SphereCaster:
        polykColor(0.3f, 0.8f, 0.4f);
        polykTranslate(20, -20, -390);
        // polyk's sphere is wound clockwise seen from outside; mirrored, as the demo does with
        // its own, it shows its outer side to back-face culling.
        polykScale(1, 1, -1);
        polykSphere(24, 16, 10);
        break;
    case CubeCaster:
        polykColor(0.8f, 0.7f, 0.3f);
        polykTranslate(15, -70, -340);
        polykRotate(0.6f, 0, 1, 0);
        polykCube(14);
        break;
    case TorusCaster:
        polykColor(0.6f, 0.4f, 0.9f);
        polykTranslate(-20, -55, -345);
        polykRotate(kQuarterTurn, 1, 0, 0);
        polykDoughnut(4, 12, 16, 32);
        break;
    default:
        break;
    }
}

CasterMesh makeCaster(CasterKind kind, vec3 offset) {
    emitCaster(kind, offset);
    return casterFromPolykStream(casterName(kind));
}
