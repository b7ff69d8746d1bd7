// Building and drawing the volumes with the chosen builder.
#include "volume_builders.h"

#include "demo_volume.h"
#include "lab_scene.h"
#include "shadow_volume.h"

#include "umbrix_app.h"
#include "wren.h"

namespace {

// Exact comparison with no tolerance, so even the smallest change of offset counts as a move.
bool sameVec(vec3 a, vec3 b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

// Mesh, drawn model and adjacency buffers all come from the same offset and are replaced together.
// Updating only some of them would part the triangle from its shadow. With an unchanged offset
// nothing is touched.
void placeTriangle() {
    BuilderState &b = lab.builders;
    if (sameVec(lab.triangleOffset, b.builtOffset)) return;
    b.builtOffset = lab.triangleOffset;
    lab.meshes[TriangleCaster] = makeCaster(TriangleCaster, lab.triangleOffset);
    // The old model goes first, because the assignment below overwrites the only handle kept here.
    polykDisposeModel(lab.models[TriangleCaster]);
    emitCaster(TriangleCaster, lab.triangleOffset);
    lab.models[TriangleCaster] = polykBuildModel(0);
    uploadAdjacency(b.adjacency[TriangleCaster], lab.meshes[TriangleCaster]);
}

} // namespace

const char *builderName(VolumeBuilder builder) {
    static const char *const names[kVolumeBuilders] = {"demo", "cpu", "gs"};
    // The names stand in enum order. A value outside 0 to 2, such as the -1 of builtBuilder, gives
    // "unknown" instead of reading past the array.
    return builder >= 0 && builder < kVolumeBuilders ? names[builder] : "unknown";
}

void startVolumeBuilders() {
    BuilderState &b = lab.builders;
    b.gsFaces = makeGsVolumeProgram(GsVolumeFaces);
    b.gsLines = makeGsVolumeProgram(GsSilhouetteLines);
    // Three floats per position, matching the vec3 corners uploaded later. The edges are drawn
    // without indices, so the index buffer stays empty.
    makePositionArrays(3, b.demoEdgesVao, b.demoEdgesBuffer, b.demoEdgesIndices);
    for (int k = 0; k < kCasterKinds; ++k) {
        b.adjacency[k] = makeAdjacencyBuffers();
        uploadAdjacency(b.adjacency[k], lab.meshes[k]);
    }
    // The meshes stand at their own places here, so a preset offset other than zero still makes
    // the first build move the triangle.
    b.builtOffset = vec3(0, 0, 0);
}

bool volumesOutOfDate() {
    // A changed lab.volumeLight does not show here. Before the first build builtBuilder is -1,
    // which differs from every builder.
    return lab.builder != lab.builders.builtBuilder ||
           !sameVec(lab.triangleOffset, lab.builders.builtOffset);
}

void buildLabVolumes() {
    BuilderState &b = lab.builders;
    // The fallback is written back before builtBuilder is recorded, so that the draw functions and
    // volumesOutOfDate see the builder really used.
    if (lab.builder == GsBuilder && !kGeometryShaders) lab.builder = CpuBuilder;
    // Comes before the return for GsBuilder, which also needs the moved adjacency, and before the
    // loop, which reads the moved mesh.
    placeTriangle();
    b.builtBuilder = lab.builder;
    // Dropped whichever builder is chosen now: the draw functions take hasDemoVolume as the sign
    // that the triangle's volume is the demo's.
    if (b.hasDemoVolume) polykDisposeModel(b.demoVolume);
    b.hasDemoVolume = false;
    if (lab.builder == GsBuilder) return;
    for (int k = 0; k < kCasterKinds; ++k) {
        if (lab.builder == DemoBuilder && k == TriangleCaster) {
            vec3 corners[3];
            for (int i = 0; i < 3; ++i) corners[i] = VectorAdd(shadVerts[i], lab.triangleOffset);
            b.demoVolume = buildDemoVolume(corners, lab.volumeLight);
            b.hasDemoVolume = true;
            glBindBuffer(GL_ARRAY_BUFFER, b.demoEdgesBuffer);
            glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_DYNAMIC_DRAW);
            continue;
        }
        // Casters that are switched off are built too, so drawing can pick them up from casterOn
        // without a rebuild.
        buildShadowVolume(lab.meshes[k], lab.volumeLight, lab.volumes[k]);
        uploadVolume(lab.volumeBuffers[k], lab.volumes[k]);
    }
}

void drawBuiltVolumes(int parts) {
    const BuilderState &b = lab.builders;
    if (lab.builder == GsBuilder) setGsVolumeCamera(b.gsFaces, lab.projection, lab.modelview);
    glUseProgram(lab.volumeProgram.program);
    for (int k = 0; k < kCasterKinds; ++k) {
        if (!lab.casterOn[k]) continue;
        if (lab.builder == GsBuilder) {
            const vec3 light = lab.volumeLight;
            drawGsVolume(b.gsFaces, b.adjacency[k], light,
                         lightPlaneTolerance(lab.meshes[k], light), parts);
        } else if (k == TriangleCaster && b.hasDemoVolume) {
            // Only sides: the demo's volume has no caps.
            if (parts & VolumeSides) polykDrawModel(b.demoVolume, lab.volumeProgram.program);
        } else {
            // Selected again for each caster, since an earlier one may have been drawn with
            // another program and drawVolume does not choose one itself.
            glUseProgram(lab.volumeProgram.program);
            drawVolume(lab.volumeBuffers[k], parts);
        }
    }
}

int drawBuiltSilhouettes() {
    const BuilderState &b = lab.builders;
    if (lab.builder == GsBuilder) setGsVolumeCamera(b.gsLines, lab.projection, lab.modelview);
    int edges = 0;
    for (int k = 0; k < kCasterKinds; ++k) {
        if (!lab.casterOn[k]) continue;
        if (lab.builder == GsBuilder) {
            const vec3 light = lab.volumeLight;
            edges += drawGsSilhouette(b.gsLines, b.adjacency[k], light,
                                      lightPlaneTolerance(lab.meshes[k], light));
        } else if (k == TriangleCaster && b.hasDemoVolume) {
            constexpr int kTriangleEdges = 3;
            glUseProgram(lab.volumeProgram.program);
            glBindVertexArray(b.demoEdgesVao);
            glDrawArrays(GL_LINE_LOOP, 0, kTriangleEdges);
            glBindVertexArray(0);
            edges += kTriangleEdges;
        } else {
            glUseProgram(lab.volumeProgram.program);
            drawVolume(lab.volumeBuffers[k], VolumeSilhouette);
            // Two indices make a line, so 8 indices count as 4 edges.
            edges += lab.volumeBuffers[k].silhouetteIndices / 2;
        }
    }
    return edges;
}

// Each program holds its own colour uniform. Setting all three keeps the colour right for faces
// and lines, whichever builder draws.
void setLabVolumeColor(float r, float g, float b, float a) {
    setVolumeColor(lab.volumeProgram, r, g, b, a);
    setGsVolumeColor(lab.builders.gsFaces, r, g, b, a);
    setGsVolumeColor(lab.builders.gsLines, r, g, b, a);
}
