// The vertex stream: its arrays, their growth, vertex emission and the accessors.
#include "polyk.h"
#include "matrix_stack.h"
#include "stream_state.h"

#include <cstdio>
#include <cstdlib>

namespace polyk_detail {

namespace {

// Builds one vertex stream from separate calls: polykBegin opens it with four fresh arrays, the
// attribute setters store values in gCurrent, and polykVertexInt writes those values beside a
// transformed position at index numVertices. Capacity starts at 1000 vertices and doubles when
// full, while the accessors hand out the live array pointers. A non-null gVertices marks the
// stream as open, so polykBegin has to run before vertices are accepted, and releaseStream closes
// it again.
constexpr int kInitialVertices = 1000;

Stream gStream;
CurrentAttributes gCurrent;

float *allocateFloats(int vertices, int perVertex) {
    // Converting to size_t before multiplying keeps the byte count out of int arithmetic; 1000
    // vertices of 3 four-byte floats make 12000 bytes.
    const std::size_t bytes = static_cast<std::size_t>(vertices) * perVertex * sizeof(float);
    return static_cast<float *>(reallocate(nullptr, bytes));
}

// Resizes one array to the new capacity; false (array untouched) when that fails.
bool resizeFloats(float *&array, int vertices, int perVertex) {
    const std::size_t bytes = static_cast<std::size_t>(vertices) * perVertex * sizeof(float);
    // The result goes to a separate pointer first, because storing a null result in array would
    // lose the old block.
    void *resized = reallocate(array, bytes);
    if (!resized) return false;
    array = static_cast<float *>(resized);
    return true;
}

// Doubles all four arrays or ends the program. The limit test is done in 64 bits so that doubling
// cannot overflow int: with a limit of 3000, 1000 grows to 2000, but the next step to 4000 is
// fatal.
void grow() {
    Stream &s = gStream;
    if (2LL * s.allocatedVertices > maxStreamVertices()) fatalGrowthFailure();
    const int grown = s.allocatedVertices * 2;
    const bool ok = resizeFloats(s.gVertices, grown, 3) && resizeFloats(s.gNormals, grown, 3) &&
                    resizeFloats(s.gTexCoord, grown, 2) && resizeFloats(s.gColors, grown, 3);
    if (!ok) fatalGrowthFailure();
    // Set only after all four resizes succeed, since this one number vouches for the size of every
    // array.
    s.allocatedVertices = grown;
    std::printf("realloc to %d vertices\n", s.allocatedVertices);
}

} // namespace

Stream &stream() {
    return gStream;
}

CurrentAttributes &current() {
    return gCurrent;
}

// Testing one array is enough because polykBegin releases a partly allocated set.
bool streamOpen() {
    return gStream.gVertices != nullptr;
}

// Also works on a partial or closed stream, since free ignores null; clearing the pointers
// prevents a second free.
void releaseStream() {
    Stream &s = gStream;
    std::free(s.gVertices);
    std::free(s.gNormals);
    std::free(s.gColors);
    std::free(s.gTexCoord);
    std::free(s.gIndices);
    s.gVertices = s.gNormals = s.gColors = s.gTexCoord = nullptr;
    s.gIndices = nullptr;
    s.allocatedVertices = 0;
    s.numVertices = 0;
}

void polykVertexInt(float x, float y, float z) {
    Stream &s = gStream;
    if (!streamOpen()) return;
    const mat4 &m = currentMatrix();
    const vec3 position = MultVec3(m, vec3(x, y, z));
    const CurrentAttributes &a = gCurrent;
    // The inverse transpose keeps normals perpendicular to their surface under non-uniform
    // scaling, where the plain matrix would tilt them.
    const vec3 normal = MultMat3Vec3(InverseTranspose(m),
                                     vec3(a.currentNormalsX, a.currentNormalsY, a.currentNormalsZ));
    // Must precede the writes: at capacity 1000, the 1001st vertex first grows the arrays to 2000.
    if (s.numVertices + 1 > s.allocatedVertices) grow();
    const int i = s.numVertices;
    s.gVertices[3 * i] = position.x;
    s.gVertices[3 * i + 1] = position.y;
    s.gVertices[3 * i + 2] = position.z;
    s.gNormals[3 * i] = normal.x;
    s.gNormals[3 * i + 1] = normal.y;
    s.gNormals[3 * i + 2] = normal.z;
    s.gTexCoord[2 * i] = a.currentTexCoordS;
    s.gTexCoord[2 * i + 1] = a.currentTexCoordT;
    s.gColors[3 * i] = a.currentColorR;
    s.gColors[3 * i + 1] = a.currentColorG;
    s.gColors[3 * i + 2] = a.currentColorB;
    s.numVertices = i + 1;
}

} // namespace polyk_detail

using namespace polyk_detail;

void polykBegin(int mode) {
    Stream &s = gStream;
    s.mode = mode;
    s.savedCount = 0;
    // Must come before the allocations, whose results overwrite the old pointers.
    releaseStream();
    s.gVertices = allocateFloats(kInitialVertices, 3);
    s.gNormals = allocateFloats(kInitialVertices, 3);
    s.gColors = allocateFloats(kInitialVertices, 3);
    s.gTexCoord = allocateFloats(kInitialVertices, 2);
    if (!s.gVertices) std::printf("gVertices failed!\n");
    if (!s.gNormals) std::printf("gNormals failed!\n");
    if (!s.gColors) std::printf("gColors failed!\n");
    if (!s.gTexCoord) std::printf("gTexCoord failed!\n");
    if (s.gVertices && s.gNormals && s.gColors && s.gTexCoord) {
        s.allocatedVertices = kInitialVertices;
    } else {
        // A partial stream would write through a missing buffer: ignore vertices instead.
        releaseStream();
    }
    // Runs even when allocation failed, so the matrix state after polykBegin does not depend on
    // memory.
    resetMatrixStack();
}

void polykVertexv(vec3 position) {
    polykVertex(position.x, position.y, position.z);
}

void polykNormal(float x, float y, float z) {
    gCurrent.currentNormalsX = x;
    gCurrent.currentNormalsY = y;
    gCurrent.currentNormalsZ = z;
}

void polykNormalv(vec3 normal) {
    polykNormal(normal.x, normal.y, normal.z);
}

void polykColor(float r, float g, float b) {
    gCurrent.currentColorR = r;
    gCurrent.currentColorG = g;
    gCurrent.currentColorB = b;
}

void polykColorv(vec3 color) {
    polykColor(color.x, color.y, color.z);
}

void polykTexCoord(float s, float t) {
    gCurrent.currentTexCoordS = s;
    gCurrent.currentTexCoordT = t;
}

// The pointer goes stale when the stream grows or is released, so fetch it after the last vertex.
float *polykGetVertexArray() {
    return gStream.gVertices;
}

float *polykGetNormalsArray() {
    return gStream.gNormals;
}

float *polykGetColorsArray() {
    return gStream.gColors;
}

float *polykGetTexCoordArray() {
    return gStream.gTexCoord;
}

unsigned int *polykGetIndexArray() {
    return gStream.gIndices;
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
