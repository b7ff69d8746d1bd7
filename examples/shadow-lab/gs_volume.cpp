// The geometry shader builder and its buffers.
#include "gs_volume.h"

#include "volume_gpu.h"

#include "tackle.h"

#include <string>

namespace {

// Builds a caster's shadow volume, or just its silhouette, in a geometry shader. The vertex stage
// passes positions on untransformed, because the light tests work in the mesh's own coordinates.
// The geometry stage drops faces turned from the light and gives a lit face at most 18 vertices: 3
// for each cap and 4 for each of three side quads. Camera and colour stay set in a program between
// draws, while light, tolerance and parts are sent with each draw. A mesh has to go through
// uploadAdjacency before it can be drawn.
const char *kPassVertex = R"(#version 150
in vec3 in_Position;
out vec3 position;
void main(void)
{
    position = in_Position;
}
)";

// The facing test is lightPlaneTolerance's rule with the plane computed as the CPU builder does;
// positions go through the volume program's product, so the faces land where the CPU's do.
const char *kVolumeGeometry = R"(
layout(triangles_adjacency) in;
#ifdef SILHOUETTE_LINES
layout(line_strip, max_vertices = 6) out;
#else
layout(triangle_strip, max_vertices = 18) out;
#endif
in vec3 position[];
uniform mat4 projectionMatrix;
uniform mat4 modelviewMatrix;
uniform vec3 light;
uniform float tolerance;
uniform int parts; // 1 sides, 2 light cap, 4 dark cap
invariant gl_Position;

bool faceIsLit(vec3 a, vec3 b, vec3 c)
{
    vec3 n = cross(b - a, c - a);
    float len = length(n);
    if (len == 0.0) return false;
    n = n * (1.0 / len);
    return n.x * light.x + n.y * light.y + n.z * light.z + -dot(n, a) > tolerance;
}

void emit(vec4 p)
{
    gl_Position = projectionMatrix * (modelviewMatrix * p);
    EmitVertex();
}

vec4 atInfinity(vec3 p)
{
    return vec4(p - light, 0.0);
}

void main(void)
{
    vec3 v0 = position[0], v1 = position[2], v2 = position[4];
    if (!faceIsLit(v0, v1, v2)) return;
#ifndef SILHOUETTE_LINES
    if ((parts & 2) != 0) {
        emit(vec4(v0, 1.0));
        emit(vec4(v1, 1.0));
        emit(vec4(v2, 1.0));
        EndPrimitive();
    }
    if ((parts & 4) != 0) {
        emit(atInfinity(v0));
        emit(atInfinity(v2));
        emit(atInfinity(v1));
        EndPrimitive();
    }
    if ((parts & 1) == 0) return;
#endif
    for (int i = 0; i < 3; ++i) {
        vec3 a = position[2 * i], b = position[(2 * i + 2) % 6];
        if (faceIsLit(b, a, position[2 * i + 1])) continue;
#ifdef SILHOUETTE_LINES
        emit(vec4(a, 1.0));
        emit(vec4(b, 1.0));
#else
        // The quad a, a at infinity, b at infinity, b as the CPU builder splits it.
        emit(atInfinity(a));
        emit(atInfinity(b));
        emit(vec4(a, 1.0));
        emit(vec4(b, 1.0));
#endif
        EndPrimitive();
    }
}
)";

} // namespace

GsVolumeProgram makeGsVolumeProgram(GsOutput output) {
    GsVolumeProgram p;
    // The default program has id 0, at which the setters and draw functions return early, so
    // callers need no platform test of their own.
    if (!kGeometryShaders) return p;
    // GLSL wants the version directive ahead of other code, so the define that selects line output
    // goes between it and the shared body, which carries no version itself.
    const std::string geometry = std::string("#version 150\n") +
                                 (output == GsSilhouetteLines ? "#define SILHOUETTE_LINES\n" : "") +
                                 kVolumeGeometry;
    p.program = compileShaders(kPassVertex, kVolumeFragment, geometry.c_str(), nullptr, nullptr,
                               "shadow-lab gs-volume.vert", "shadow-lab gs-volume.frag",
                               "shadow-lab gs-volume.geom", nullptr, nullptr);
    // An attribute binding takes effect only at the next link, so the program is linked after it.
    // The uniform locations are asked for last, since linking may assign them anew.
    glBindAttribLocation(p.program, kVolumePositionLocation, "in_Position");
    glLinkProgram(p.program);
    p.projection = glGetUniformLocation(p.program, "projectionMatrix");
    p.modelview = glGetUniformLocation(p.program, "modelviewMatrix");
    p.color = glGetUniformLocation(p.program, "color");
    p.light = glGetUniformLocation(p.program, "light");
    p.tolerance = glGetUniformLocation(p.program, "tolerance");
    // The line variant does not use parts, so its location there can be -1, which glUniform1i
    // ignores.
    p.parts = glGetUniformLocation(p.program, "parts");
    return p;
}

void setGsVolumeCamera(const GsVolumeProgram &program, const mat4 &projection,
                       const mat4 &modelview) {
    if (!program.program) return;
    glUseProgram(program.program);
    // GL_TRUE transposes on upload: the matrices are stored row by row, while GLSL keeps columns.
    // The program must be current first, because glUniform calls act on the current one.
    glUniformMatrix4fv(program.projection, 1, GL_TRUE, projection.m);
    glUniformMatrix4fv(program.modelview, 1, GL_TRUE, modelview.m);
}

void setGsVolumeColor(const GsVolumeProgram &program, float r, float g, float b, float a) {
    if (!program.program) return;
    glUseProgram(program.program);
    glUniform4f(program.color, r, g, b, a);
}

// The index count starts at 0, so drawing these buffers before an upload does nothing.
AdjacencyBuffers makeAdjacencyBuffers() {
    AdjacencyBuffers b;
    makePositionArrays(3, b.vao, b.vertexBuffer, b.indexBuffer);
    return b;
}

void uploadAdjacency(AdjacencyBuffers &buffers, const CasterMesh &mesh) {
    const std::vector<std::uint32_t> indices = adjacencyIndices(mesh);
    glBindVertexArray(buffers.vao);
    // The array buffer binding is not part of the vertex array's state, so it is made by hand. The
    // index buffer comes with the vertex array, which relies on makePositionArrays having attached
    // it there.
    glBindBuffer(GL_ARRAY_BUFFER, buffers.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(mesh.positions.size() * sizeof(vec3)),
                 mesh.positions.data(), GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
    // Counts indices, not faces, as glDrawElements expects: 12 faces give 72. An empty mesh gives
    // 0, and the draw functions then skip it.
    buffers.indices = int(indices.size());
}

void drawGsVolume(const GsVolumeProgram &program, const AdjacencyBuffers &buffers, vec3 light,
                  float tolerance, int parts) {
    // Returns before glUseProgram, so in this case the program that was current stays current.
    if (!program.program || buffers.indices == 0) return;
    glUseProgram(program.program);
    glUniform3f(program.light, light.x, light.y, light.z);
    glUniform1f(program.tolerance, tolerance);
    // The bits add up: 1 draws the sides alone, 7 the sides with both caps.
    glUniform1i(program.parts, parts);
#ifndef __EMSCRIPTEN__ // WebGL 2 has no adjacency primitives either; the program is 0 there
    glBindVertexArray(buffers.vao);
    glDrawElements(GL_TRIANGLES_ADJACENCY, buffers.indices, GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
#endif
}

// Each silhouette edge is emitted as its own strip of two vertices, hence one line primitive, so
// the query's result is the number of edges. An edge is emitted only from its lit face and so
// counts once between a lit and an unlit face: the flat two-sided triangle gives 3 when the light
// is clear of its plane.
int drawGsSilhouette(const GsVolumeProgram &program, const AdjacencyBuffers &buffers, vec3 light,
                     float tolerance) {
    GLuint emitted = 0;
#ifndef __EMSCRIPTEN__
    if (!program.program || buffers.indices == 0) return 0;
    GLuint query = 0;
    glGenQueries(1, &query);
    glBeginQuery(GL_PRIMITIVES_GENERATED, query);
    // With parts 0 a GsVolumeFaces program would emit nothing and the count would be 0; the line
    // variant does not look at parts.
    drawGsVolume(program, buffers, light, tolerance, 0);
    glEndQuery(GL_PRIMITIVES_GENERATED);
    // Asking for GL_QUERY_RESULT blocks until the GPU has finished the draw, so each call costs a
    // wait.
    glGetQueryObjectuiv(query, GL_QUERY_RESULT, &emitted);
    glDeleteQueries(1, &query);
#else
    (void)program, (void)buffers, (void)light, (void)tolerance;
#endif
    return int(emitted);
}
