// Internal state of the builder, one record per concern: the vertex stream and the current
// attributes here, the matrix stack in matrix_stack.cpp, the pending corners and the attribute
// save area in primitive_assembly.cpp. Fields keep the names the library documents for them
// (the g prefix of the arrays, the "current" of the attributes) so that the documentation and
// the code can be read side by side.
#pragma once

#include <cstddef>

namespace polyk_detail {

// The one vertex stream: a triangle list in four parallel arrays of equal capacity, written only
// by polykVertexInt, released by building, disposing or the next polykBegin.
struct Stream {
    float *gVertices = nullptr;       // 3 per vertex, transformed positions
    float *gNormals = nullptr;        // 3 per vertex, transformed normals (not normalised)
    float *gColors = nullptr;         // 3 per vertex
    float *gTexCoord = nullptr;       // 2 per vertex
    unsigned int *gIndices = nullptr; // null until de-duplication gives the stream indices
    int allocatedVertices = 0;        // capacity of each array, in vertices
    int numVertices = 0;              // vertices written (distinct ones after de-duplication)
    int numIndices = 0;               // entries of gIndices; not reset by polykBegin
    int mode = 0;                     // primitive mode of polykBegin / polykMode
    int savedCount = 0;               // vertices given in the current primitive
};

Stream &stream();

// True while a stream has all four arrays and accepts vertices.
bool streamOpen();
// Frees the four arrays and the index array and closes the stream (numIndices is kept).
void releaseStream();

// Every allocation of the builder goes through here so that tests can simulate exhaustion.
using ReallocFunction = void *(*)(void *, std::size_t);
void *reallocate(void *pointer, std::size_t bytes);
void setReallocFunction(ReallocFunction function); // null restores the standard realloc
// A fresh block that is about to be filled, to be released with free(). A large one is aligned
// to 2 MiB and asked to be backed by huge pages, so that its first touches fault once per 2 MiB
// instead of once per 4 KiB (a fresh 16 MiB index array costs about 7 ms in small pages, 0.4 ms
// in huge ones); only a hint, nothing changes where the system does not support it. Goes through
// the function set by setReallocFunction like every other allocation, unaligned when one is set.
void *allocateForFilling(std::size_t bytes);

// The most vertices a stream may hold: growth past it fails as a failed allocation would. It is
// the largest int, or fewer where the four arrays at that size would take more than half of the
// machine's physical memory: an overcommitting system would grant such a block and end the
// process when it is touched, where this limit reports the documented failure instead.
long long maxStreamVertices();
void setMaxStreamVertices(long long vertices); // for tests; 0 restores the machine's limit

// Prints "fatal error, could not realloc!" on standard output and ends the program with status 1.
[[noreturn]] void fatalGrowthFailure();
// Ends the program with status 1 after a fatal message has been printed on standard output.
[[noreturn]] void endAfterFatalError();

} // namespace polyk_detail

#include "vecmath.h"

namespace polyk_detail {

// The attributes every emitted vertex receives, set by polykNormal, polykColor and
// polykTexCoord (and by corner replays); 0 at program start and never reset, so they carry over
// from one stream to the next.
struct CurrentAttributes {
    float currentNormalsX = 0, currentNormalsY = 0, currentNormalsZ = 0; // untransformed
    float currentColorR = 0, currentColorG = 0, currentColorB = 0;
    float currentTexCoordS = 0, currentTexCoordT = 0;
};

CurrentAttributes &current();

// Transforms (x, y, z) and the current normal by the current matrix and appends the vertex with
// the current attributes, growing the arrays by doubling. Does nothing when no stream is open.
void polykVertexInt(float x, float y, float z);

} // namespace polyk_detail
