// polyk: an immediate-mode style geometry builder. A program opens a vertex stream with a
// primitive mode, sets a current normal, colour and texture coordinate, gives vertices one at a
// time (transformed by the builder's own matrix stack as they arrive), and turns the resulting
// triangle list into an OpenGL vertex-array model, optionally with identical vertices merged.
// Ready-made shapes and bicubic Bezier patches add vertices through the same calls.
//
// All state is module-wide and single-threaded; model calls need a current GL 3.2 context.
// Nothing returns a status: growth of the stream or the matrix stack is reported on standard
// output ("realloc to %d vertices", "realloc to %d matrices"); the one fatal error, a failed
// growth, prints "fatal error, could not realloc!" and ends the program with status 1. A stream
// holds at most the largest int in vertices, and fewer where its arrays would take more than half
// of the machine's physical memory: growth past that limit is a failed growth.
#pragma once

#include "vecmath.h"

// Primitive modes for polykBegin and polykMode. Any other value makes polykVertex a no-op.
constexpr int POLYK_TRIANGLES = 0;
constexpr int POLYK_QUADS = 1; // p0 p1 p2 p3 -> (p0 p1 p2) (p0 p2 p3)
constexpr int POLYK_TRIANGLE_FAN = 2;
constexpr int POLYK_TRIANGLE_STRIP = 3;

// A built model: GL object names only, freely copyable; disposing any copy disposes them all.
struct polykModel {
    int indexed; // 1: drawn through indexBuffer, 0: drawn as a plain vertex list
    unsigned int vao;
    unsigned int positionBuffer;
    unsigned int normalBuffer;
    unsigned int colorBuffer;
    unsigned int texCoordBuffer;
    unsigned int indexBuffer; // 0 when not indexed
    int count;                // indices to draw when indexed, else vertices
};
static_assert(sizeof(polykModel) == 8 * 4, "polykModel is eight 32-bit fields");

// ---- Vertex stream and current attributes ----

// Starts a new stream (capacity 1000 vertices) in the given mode and resets the matrix stack to
// one identity matrix. The current normal, colour and texture coordinate carry over. If a stream
// buffer cannot be allocated, "<name> failed!" is printed for it and the stream ignores every
// vertex until the next polykBegin.
void polykBegin(int mode);
// Starts a new primitive in the same stream; a pending quad, fan or strip corner is dropped.
void polykMode(int mode);
// Gives one vertex in the current mode. Ignored when no stream is open (before the first
// polykBegin, after building or disposing the stream).
void polykVertex(float x, float y, float z);
void polykVertexv(vec3 position);
void polykNormal(float x, float y, float z);
void polykNormalv(vec3 normal);
void polykColor(float r, float g, float b);
void polykColorv(vec3 color);
void polykTexCoord(float s, float t);

// The stream arrays (3 floats per vertex, 2 for texture coordinates). They stay valid until the
// stream is built, de-duplicated or disposed. The index array is null until de-duplication.
float *polykGetVertexArray();
float *polykGetNormalsArray();
float *polykGetColorsArray();
float *polykGetTexCoordArray();
unsigned int *polykGetIndexArray();
int polykGetNumVertices();
int polykGetNumIndices();
// Releases the stream without building a model.
void polykDisposeData();

// ---- Matrix stack (its top transforms every emitted vertex; reset by polykBegin) ----

void polykPushMatrix();
void polykPullMatrix(); // never drops the last entry
void polykPopMatrix();  // same as polykPullMatrix
void polykTranslate(float x, float y, float z);
void polykRotate(float angle, float x, float y, float z); // radians about the axis (x, y, z)
void polykScale(float x, float y, float z);
void polykMultMatrix(mat4 m); // current = current * m
void polykSetMatrix(mat4 m);
mat4 polykCurrentMatrix();

// ---- Models ----

// Uploads the stream into a new model and releases the stream. optimize nonzero merges identical
// vertices first (polykArraysToElements). A stream that already has an index array is drawn
// indexed whatever the flag. Building with no open stream gives an empty model (count 0).
polykModel polykBuildModel(char optimize);
// Builds as polykBuildModel, stores count through the pointer (when not null), binds the model
// to program as polykSetProgram does and returns the vertex array object.
unsigned int polykEnd(int *count, unsigned int program, char optimize);
// Merges vertices that are equal in all eleven floats (exact comparison: NaN never equal, 0 and
// -0 equal) and gives the stream an index array; unique vertices keep first-occurrence order.
// The arrays are compacted in place. On a stream that is already indexed the existing triangle
// list is kept. If memory runs out the stream is left as it was; should it run out part-way,
// fewer repeats are merged but the triangle list stays correct.
void polykArraysToElements();
// Makes program current and binds the model's buffers to the program's attributes by name.
// Attributes the program does not have are skipped.
void polykSetProgram(polykModel model, unsigned int program);
void polykDrawModel(polykModel model, unsigned int program);
void polykDisposeModel(polykModel model);
// Attribute names used at every draw; defaults "in_Position", "in_Normal", "in_Color",
// "in_TexCoord". Names of 1024 characters or more (and null) are ignored.
void polykSetPositionName(const char *name);
void polykSetNormalName(const char *name);
void polykSetColorName(const char *name);
void polykSetTexCoordName(const char *name);

// ---- Shapes (add vertices to the open stream; subdivision counts below 1 emit nothing) ----
// Angles are summed in single precision, one step at a time. A count so fine that a step no
// longer changes the sum advances the angle by one unit in the last place instead; every loop
// ends after at most 2 count + 2 angles. A shape larger than a stream can hold is a failed growth.

void polykCube(float size);
void polykSphere(int slices, int stacks, float radius);
void polykEllipsoid(int slices, int stacks, vec3 radii);
void polykCylinder(int slices, float height, float radius);
void polykCylinderAlt(int slices, float height, float topRadius, float bottomRadius);
void polykCone(int slices, float height, float radius);
void polykDoughnut(float tubeRadius, float ringRadius, int sides, int rings);
void polykTetrahedron(float scale);
void polykOctahedron(float scale);
void polykIcosahedron(float scale);
void polykDodecahedron(float scale);

// ---- Bicubic Bezier patches (16 indices into points per patch, u along a row) ----

// Surface point and unit normal of one patch at (u, v). Where the normal degenerates the
// parameters are nudged toward the interior a bounded number of times, then (0, 0, 1) is used.
void bez(vec3 *points, int *patchIndices, float u, float v, vec3 *position, vec3 *normal);
// Adds the triangles of one patch, sampled with the given parameter step, to the open stream.
// A step that is not positive (or not finite) adds nothing. Parameters are summed in single
// precision; where the step no longer changes the sum it advances by one unit in the last place.
// A patch whose vertices would not fit in a stream is a failed growth, reported before any of
// its vertices is emitted (so a step of 1e-8 ends the program at once with that message).
void polykBuildBezier(vec3 *points, int *patchIndices, float step);
// Builds patches first..last-1 into a de-duplicated model; prints "Loaded %d vertices.".
polykModel polykBuildBezierPatchModel(vec3 *points, int *indices, int first, int last, float step);
