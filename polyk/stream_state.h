// Internal state of the vertex stream, shared by the stream, de-duplication and model sources.
#pragma once

#include <cstddef>

namespace polyk_detail {

struct Stream {
    float *vertices = nullptr;  // 3 per vertex, transformed positions
    float *normals = nullptr;   // 3 per vertex, transformed normals (not normalised)
    float *colors = nullptr;    // 3 per vertex
    float *texCoords = nullptr; // 2 per vertex
    unsigned int *indices = nullptr;
    int allocatedVertices = 0;
    int numVertices = 0;
    int numIndices = 0;
    int mode = 0;
    int savedCount = 0;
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

// Prints "fatal error, could not realloc!" on standard output and ends the program with status 1.
[[noreturn]] void fatalGrowthFailure();

} // namespace polyk_detail

#include "vecmath.h"

namespace polyk_detail {

// The attributes every emitted vertex receives.
struct Attributes {
    vec3 normal;
    vec3 color;
    vec2 texCoord;
};
Attributes &currentAttributes();

// Transforms (x, y, z) and the current normal by the current matrix and appends the vertex with
// the current attributes, growing the arrays by doubling. Does nothing when no stream is open.
void emitVertex(float x, float y, float z);

} // namespace polyk_detail
