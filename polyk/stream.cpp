// The vertex stream: its arrays, their growth, vertex emission and the accessors.
#include "polyk.h"
#include "matrix_stack.h"
#include "stream_state.h"

#include <climits>
#include <cstdio>
#include <cstdlib>

namespace polyk_detail {

namespace {

constexpr int kInitialVertices = 1000;

Stream gStream;
Attributes gCurrent = {vec3(0, 0, 0), vec3(0, 0, 0), {0, 0}};

float *allocateFloats(int vertices, int perVertex) {
    const std::size_t bytes = static_cast<std::size_t>(vertices) * perVertex * sizeof(float);
    return static_cast<float *>(reallocate(nullptr, bytes));
}

// Resizes one array to the new capacity; false (array untouched) when that fails.
bool resizeFloats(float *&array, int vertices, int perVertex) {
    const std::size_t bytes = static_cast<std::size_t>(vertices) * perVertex * sizeof(float);
    void *resized = reallocate(array, bytes);
    if (!resized) return false;
    array = static_cast<float *>(resized);
    return true;
}

void grow() {
    Stream &s = gStream;
    if (s.allocatedVertices > INT_MAX / 2) fatalGrowthFailure();
    const int grown = s.allocatedVertices * 2;
    const bool ok = resizeFloats(s.vertices, grown, 3) && resizeFloats(s.normals, grown, 3) &&
                    resizeFloats(s.texCoords, grown, 2) && resizeFloats(s.colors, grown, 3);
    if (!ok) fatalGrowthFailure();
    s.allocatedVertices = grown;
    std::printf("realloc to %d vertices\n", s.allocatedVertices);
}

} // namespace

Stream &stream() {
    return gStream;
}

Attributes &currentAttributes() {
    return gCurrent;
}

bool streamOpen() {
    return gStream.vertices != nullptr;
}

void releaseStream() {
    Stream &s = gStream;
    std::free(s.vertices);
    std::free(s.normals);
    std::free(s.colors);
    std::free(s.texCoords);
    std::free(s.indices);
    s.vertices = s.normals = s.colors = s.texCoords = nullptr;
    s.indices = nullptr;
    s.allocatedVertices = 0;
    s.numVertices = 0;
}

void emitVertex(float x, float y, float z) {
    Stream &s = gStream;
    if (!streamOpen()) return;
    const mat4 &m = currentMatrix();
    const vec3 position = MultVec3(m, vec3(x, y, z));
    const vec3 normal = MultMat3Vec3(InverseTranspose(m), gCurrent.normal);
    if (s.numVertices + 1 > s.allocatedVertices) grow();
    const int i = s.numVertices;
    s.vertices[3 * i] = position.x;
    s.vertices[3 * i + 1] = position.y;
    s.vertices[3 * i + 2] = position.z;
    s.normals[3 * i] = normal.x;
    s.normals[3 * i + 1] = normal.y;
    s.normals[3 * i + 2] = normal.z;
    s.texCoords[2 * i] = gCurrent.texCoord.x;
    s.texCoords[2 * i + 1] = gCurrent.texCoord.y;
    s.colors[3 * i] = gCurrent.color.x;
    s.colors[3 * i + 1] = gCurrent.color.y;
    s.colors[3 * i + 2] = gCurrent.color.z;
    s.numVertices = i + 1;
}

} // namespace polyk_detail

using namespace polyk_detail;

void polykBegin(int mode) {
    Stream &s = gStream;
    s.mode = mode;
    s.savedCount = 0;
    releaseStream();
    s.vertices = allocateFloats(kInitialVertices, 3);
    s.normals = allocateFloats(kInitialVertices, 3);
    s.colors = allocateFloats(kInitialVertices, 3);
    s.texCoords = allocateFloats(kInitialVertices, 2);
    if (!s.vertices) std::printf("gVertices failed!\n");
    if (!s.normals) std::printf("gNormals failed!\n");
    if (!s.colors) std::printf("gColors failed!\n");
    if (!s.texCoords) std::printf("gTexCoord failed!\n");
    if (s.vertices && s.normals && s.colors && s.texCoords) {
        s.allocatedVertices = kInitialVertices;
    } else {
        // A partial stream would write through a missing buffer: ignore vertices instead.
        releaseStream();
    }
    resetMatrixStack();
}

void polykVertexv(vec3 position) {
    polykVertex(position.x, position.y, position.z);
}

void polykNormal(float x, float y, float z) {
    gCurrent.normal = vec3(x, y, z);
}

void polykNormalv(vec3 normal) {
    gCurrent.normal = normal;
}

void polykColor(float r, float g, float b) {
    gCurrent.color = vec3(r, g, b);
}

void polykColorv(vec3 color) {
    gCurrent.color = color;
}

void polykTexCoord(float s, float t) {
    gCurrent.texCoord = SetVec2(s, t);
}

float *polykGetVertexArray() {
    return gStream.vertices;
}

float *polykGetNormalsArray() {
    return gStream.normals;
}

float *polykGetColorsArray() {
    return gStream.colors;
}

float *polykGetTexCoordArray() {
    return gStream.texCoords;
}

unsigned int *polykGetIndexArray() {
    return gStream.indices;
}

int polykGetNumVertices() {
    return gStream.numVertices;
}

int polykGetNumIndices() {
    return gStream.numIndices;
}

void polykDisposeData() {
    releaseStream();
}
