// Volume program and buffers.
#include "volume_gpu.h"

#include "tackle.h"

#include <cstdint>
#include <vector>

namespace {

// The scene's vertex stage computes projection * (modelview * vec4(p, 1)) under invariance; this
// one the same product with the volume's own w, so w = 1 vertices land on the same depths.
const char *kVolumeVertex = R"(#version 150
in vec4 in_Position;
uniform mat4 projectionMatrix;
uniform mat4 modelviewMatrix;
invariant gl_Position;
void main(void)
{
    vec4 eyePosition = modelviewMatrix * in_Position;
    gl_Position = projectionMatrix * eyePosition;
}
)";

// `first` and `count` are in indices, not bytes or triangles: first = 24 starts at byte 96. A part
// with no indices is skipped, and the vertex array stays bound afterwards.
void drawRange(const VolumeBuffers &buffers, int first, int count, GLenum mode = GL_TRIANGLES) {
    if (count <= 0) return;
    glBindVertexArray(buffers.vao);
    glDrawElements(mode, count, GL_UNSIGNED_INT,
                   reinterpret_cast<const void *>(std::uintptr_t(first) * sizeof(std::uint32_t)));
}

} // namespace

const char *const kVolumeFragment = R"(#version 150
uniform vec4 color;
out vec4 outColor;
void main(void)
{
    outColor = color;
}
)";

// The attribute pointer remembers the buffer bound to GL_ARRAY_BUFFER at the time of the call, so
// vertexBuffer must be bound before it. Later draws then need only the vertex array.
void makePositionArrays(int components, unsigned int &vao, unsigned int &vertexBuffer,
                        unsigned int &indexBuffer) {
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glVertexAttribPointer(kVolumePositionLocation, components, GL_FLOAT, GL_FALSE, 0, nullptr);
    glEnableVertexAttribArray(kVolumePositionLocation);
    // The element buffer binding belongs to the vertex array, so it is made while vao is bound and
    // left in place when vao is unbound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glBindVertexArray(0);
}

VolumeProgram makeVolumeProgram() {
    VolumeProgram p;
    p.program = compileShaders(kVolumeVertex, kVolumeFragment, nullptr, nullptr, nullptr,
                               "shadow-lab volume.vert", "shadow-lab volume.frag", nullptr, nullptr,
                               nullptr);
    // An attribute location takes effect at the next link, so it is set before glLinkProgram. The
    // uniform locations exist only after the link.
    glBindAttribLocation(p.program, kVolumePositionLocation, "in_Position");
    glLinkProgram(p.program);
    p.projection = glGetUniformLocation(p.program, "projectionMatrix");
    p.modelview = glGetUniformLocation(p.program, "modelviewMatrix");
    p.color = glGetUniformLocation(p.program, "color");
    return p;
}

void setVolumeCamera(const VolumeProgram &program, const mat4 &projection, const mat4 &modelview) {
    glUseProgram(program.program);
    // GL_TRUE has GL transpose the matrix: mat4 is stored row by row, while GL expects columns.
    glUniformMatrix4fv(program.projection, 1, GL_TRUE, projection.m);
    glUniformMatrix4fv(program.modelview, 1, GL_TRUE, modelview.m);
}

// glUniform writes to the current program, so the program is selected first, and it stays current
// on return.
void setVolumeColor(const VolumeProgram &program, float r, float g, float b, float a) {
    glUseProgram(program.program);
    glUniform4f(program.color, r, g, b, a);
}

VolumeBuffers makeVolumeBuffers() {
    VolumeBuffers b;
    // Four components, so that each vertex brings its own w, including the 0 of points at
    // infinity.
    makePositionArrays(4, b.vao, b.vertexBuffer, b.indexBuffer);
    return b;
}

void uploadVolume(VolumeBuffers &buffers, const ShadowVolume &volume) {
    // Binding the vertex array also brings in its element buffer, which the index uploads below
    // write to. The array buffer is not part of that state and is bound separately.
    glBindVertexArray(buffers.vao);
    glBindBuffer(GL_ARRAY_BUFFER, buffers.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(volume.vertices.size() * sizeof(vec4)),
                 volume.vertices.data(), GL_DYNAMIC_DRAW);
    // Each side quad a, a far, b far, a, b far, b stands on its edge a -> b.
    std::vector<std::uint32_t> edges;
    // Six indices per quad yield two per edge, hence a third of the size.
    edges.reserve(volume.sides.size() / 3);
    // Takes a from the quad's first index and b from its last. With 12 side indices q is 0 and 6,
    // giving two edges. Testing q + 5 rather than subtracting from the unsigned size keeps an
    // empty list from wrapping around.
    for (std::size_t q = 0; q + 5 < volume.sides.size(); q += 6)
        edges.insert(edges.end(), {volume.sides[q], volume.sides[q + 5]});
    const std::size_t sides = volume.sides.size(), caps = volume.caps.size();
    const std::size_t total = sides + caps + edges.size();
    // Reserves the whole buffer without data; the loop then fills it part by part.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(total * sizeof(std::uint32_t)), nullptr,
                 GL_DYNAMIC_DRAW);
    std::size_t at = 0;
    // drawVolume computes its offsets from this order, so the two must change together.
    const std::vector<std::uint32_t> *parts[] = {&volume.sides, &volume.caps, &edges};
    for (const std::vector<std::uint32_t> *part : parts) {
        glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(at * sizeof(std::uint32_t)),
                        GLsizeiptr(part->size() * sizeof(std::uint32_t)), part->data());
        at += part->size();
    }
    glBindVertexArray(0);
    buffers.sideIndices = int(sides);
    // The caps list holds the light cap first, three indices per lit face, and the rest is the
    // dark cap. With 24 cap indices and 4 lit faces, each cap gets 12.
    buffers.lightCapIndices = int(3 * volume.litFaces);
    buffers.darkCapIndices = int(caps - 3 * volume.litFaces);
    buffers.silhouetteIndices = int(edges.size());
}

void drawVolume(const VolumeBuffers &buffers, int parts) {
    // Each part starts where the one before it ends. With 24 side, 12 light cap and 12 dark cap
    // indices, the light cap starts at 24, the dark cap at 36 and the silhouette lines at 48.
    const int lightCap = buffers.sideIndices, darkCap = lightCap + buffers.lightCapIndices;
    if (parts & VolumeSides) drawRange(buffers, 0, buffers.sideIndices);
    if (parts & VolumeLightCap) drawRange(buffers, lightCap, buffers.lightCapIndices);
    if (parts & VolumeDarkCap) drawRange(buffers, darkCap, buffers.darkCapIndices);
    if (parts & VolumeSilhouette)
        drawRange(buffers, darkCap + buffers.darkCapIndices, buffers.silhouetteIndices, GL_LINES);
}
