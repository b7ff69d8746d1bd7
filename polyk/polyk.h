/// \file
/// polyk: an immediate-mode style geometry builder. A program opens a vertex stream with a
/// primitive mode, sets a current normal, colour and texture coordinate, gives vertices one at a
/// time (transformed by the builder's own matrix stack as they arrive), and turns the resulting
/// triangle list into an OpenGL vertex-array model, optionally with identical vertices merged.
/// Ready-made shapes and bicubic Bezier patches add vertices through the same calls.
///
/// All state is module-wide and single-threaded; model calls need a current GL 3.2 context. Without
/// one (called before the window exists) they do nothing and give empty models (all names 0,
/// count 0; a build still uses up the stream); the first such call prints "polyk: <call>: no GL
/// context: create the window first" on standard error, naming itself, and later ones are quiet.
/// Nothing returns a status: growth of the stream or the matrix stack is reported on standard
/// output ("realloc to %d vertices", "realloc to %d matrices"); the one fatal error, a failed
/// growth, prints "fatal error, could not realloc!" (for a Bezier step too fine, a line naming the
/// step: see polykBuildBezier) and ends the program with status 1. A stream
/// holds at most the largest int in vertices, and fewer where its arrays would take more than half
/// of the machine's physical memory: growth past that limit is a failed growth.
#pragma once

#include "vecmath.h"

/// @name Primitive modes (for polykBegin and polykMode; any other value ignores vertices)
/// @{

/// p0 p1 p2, p3 p4 p5, ...: every three vertices a triangle.
constexpr int POLYK_TRIANGLES = 0;
constexpr int POLYK_QUADS = 1; ///< p0 p1 p2 p3 -> (p0 p1 p2) (p0 p2 p3)
/// p0 p1 p2 p3 ... -> (p0 p1 p2) (p0 p2 p3) ...: a convex polygon given in order.
constexpr int POLYK_TRIANGLE_FAN = 2;
/// p0 p1 p2 p3 p4 ... -> (p0 p1 p2) (p2 p1 p3) (p2 p3 p4) ...: every triangle wound alike.
constexpr int POLYK_TRIANGLE_STRIP = 3;

/// A built model: GL object names only, freely copyable; disposing any copy disposes them all.
/// Its triangles are drawn from four attribute buffers, matched to a program's attributes by name
/// at every draw (polykSetPositionName and its siblings).
struct polykModel {
    int indexed; ///< 1: drawn through indexBuffer, 0: drawn as a plain vertex list
    /// The vertex array object that records the index buffer binding.
    unsigned int vao;
    /// Buffer of positions, three floats per vertex.
    unsigned int positionBuffer;
    /// Buffer of normals, three floats per vertex (transformed, not renormalised).
    unsigned int normalBuffer;
    /// Buffer of colours, three floats (red, green, blue) per vertex.
    unsigned int colorBuffer;
    /// Buffer of texture coordinates, two floats (s, t) per vertex.
    unsigned int texCoordBuffer;
    unsigned int indexBuffer; ///< 0 when not indexed
    int count;                ///< indices to draw when indexed, else vertices
};
static_assert(sizeof(polykModel) == 8 * 4, "polykModel is eight 32-bit fields");
/// @}

/// @name Vertex stream and current attributes
/// @{

/// Starts a new stream (capacity 1000 vertices) in the given mode and resets the matrix stack to
/// one identity matrix. The current normal, colour and texture coordinate carry over. If a stream
/// buffer cannot be allocated, "<name> failed!" is printed for it and the stream ignores every
/// vertex until the next polykBegin.
void polykBegin(int mode);
/// Starts a new primitive in the same stream; a pending quad, fan or strip corner is dropped.
void polykMode(int mode);
/// Gives one vertex in the current mode. Ignored when no stream is open (before the first
/// polykBegin, after building or disposing the stream).
/// The vertex takes the current normal, colour and texture coordinate, and is transformed by the
/// top of the matrix stack (its normal by that matrix's inverse transpose) when it reaches the
/// stream: a pending quad, fan or strip corner uses the matrix current when it is emitted.
void polykVertex(float x, float y, float z);
/// Same as polykVertex with the vector's components.
void polykVertexv(vec3 position);
/// Sets the current normal, given to every following vertex (not normalised by polyk).
void polykNormal(float x, float y, float z);
/// Same as polykNormal with the vector's components.
void polykNormalv(vec3 normal);
/// Sets the current colour (red, green, blue, usually 0 to 1), given to every following vertex.
void polykColor(float r, float g, float b);
/// Same as polykColor with color's x, y, z as red, green, blue.
void polykColorv(vec3 color);
/// Sets the current texture coordinate, given to every following vertex.
void polykTexCoord(float s, float t);

/// The stream arrays (3 floats per vertex, 2 for texture coordinates). They stay valid until the
/// stream is built, de-duplicated or disposed. The index array is null until de-duplication.
float *polykGetVertexArray();
/// The stream's normals, three floats per vertex (see polykGetVertexArray).
float *polykGetNormalsArray();
/// The stream's colours, three floats per vertex (see polykGetVertexArray).
float *polykGetColorsArray();
/// The stream's texture coordinates, two floats per vertex (see polykGetVertexArray).
float *polykGetTexCoordArray();
/// The stream's index array, one entry per triangle corner; null until polykArraysToElements.
unsigned int *polykGetIndexArray();
/// Vertices in the stream's arrays (after de-duplication: unique vertices).
int polykGetNumVertices();
/// Entries of the index array, set by polykArraysToElements (not reset by polykBegin).
int polykGetNumIndices();
/// Releases the stream without building a model.
void polykDisposeData();
/// @}

/// @name Matrix stack (its top transforms every emitted vertex; reset by polykBegin)
/// Every operation multiplies on the right, so the one given last acts on the vertices first.
/// @{

/// Pushes a copy of the current matrix; the stack grows without limit (beyond 10 entries it prints
/// "realloc to <n> matrices" on standard output).
void polykPushMatrix();
/// Drops the current matrix, making the one below current again.
void polykPullMatrix(); ///< never drops the last entry
void polykPopMatrix();  ///< same as polykPullMatrix
/// current = current * T(x, y, z).
void polykTranslate(float x, float y, float z);
/// current = current * ArbRotate((x, y, z), angle).
void polykRotate(float angle, float x, float y, float z); ///< radians about the axis (x, y, z)
/// current = current * S(x, y, z).
void polykScale(float x, float y, float z);
void polykMultMatrix(mat4 m); ///< current = current * m
/// Replaces the current matrix (the entries below it are kept).
void polykSetMatrix(mat4 m);
/// A copy of the current matrix.
mat4 polykCurrentMatrix();
/// @}

/// @name Models
/// @{

/// Uploads the stream into a new model and releases the stream. optimize nonzero merges identical
/// vertices first (polykArraysToElements). A stream that already has an index array is drawn
/// indexed whatever the flag. Building with no open stream gives an empty model (count 0).
polykModel polykBuildModel(char optimize);
/// Builds as polykBuildModel, stores count through the pointer (when not null), binds the model
/// to program as polykSetProgram does and returns the vertex array object.
unsigned int polykEnd(int *count, unsigned int program, char optimize);
/// Merges vertices that are equal in all eleven floats (exact comparison: NaN never equal, 0 and
/// -0 equal) and gives the stream an index array; unique vertices keep first-occurrence order.
/// The arrays are compacted in place. On a stream that is already indexed the existing triangle
/// list is kept. If memory runs out the stream is left as it was; should it run out part-way,
/// fewer repeats are merged but the triangle list stays correct.
void polykArraysToElements();
/// Makes program current and binds the model's buffers to the program's attributes by name.
/// Attributes the program does not have are skipped.
void polykSetProgram(polykModel model, unsigned int program);
/// Binds the model to program as polykSetProgram does and draws all of its triangles. The program
/// stays current and the model's vertex array bound. A disposed model is not detected.
void polykDrawModel(polykModel model, unsigned int program);
/// Deletes the model's buffers and vertex array object; every copy of the record is then invalid.
void polykDisposeModel(polykModel model);
/// Attribute names used at every draw; defaults "in_Position", "in_Normal", "in_Color",
/// "in_TexCoord". Names of 1024 characters or more (and null) are ignored. A new name applies to
/// every model, those built earlier included, from its next draw.
void polykSetPositionName(const char *name);
/// Sets the normal attribute's name (default "in_Normal"); see polykSetPositionName.
void polykSetNormalName(const char *name);
/// Sets the colour attribute's name (default "in_Color"); see polykSetPositionName.
void polykSetColorName(const char *name);
/// Sets the texture coordinate attribute's name (default "in_TexCoord"); see polykSetPositionName.
void polykSetTexCoordName(const char *name);
/// @}

/// @name Shapes (add vertices to the open stream; subdivision counts below 1 emit nothing)
/// Angles are summed in single precision, one step at a time. A count so fine that a step no
/// longer changes the sum advances the angle by one unit in the last place instead; every loop
/// ends after at most 2 count + 2 angles. A shape larger than a stream can hold is a failed growth.
/// @{

/// An axis-aligned cube of edge size centred on the origin, with face normals and no texture
/// coordinates; counter-clockwise seen from outside.
void polykCube(float size);
/// A sphere of radius centred on the origin, slices around the y axis and stacks from pole to
/// pole; same as polykEllipsoid with three equal radii.
void polykSphere(int slices, int stacks, float radius);
/// An ellipsoid with semi-axes radii.x, radii.y, radii.z, with smooth normals (those of the unit
/// sphere's points, not the true ellipsoid normals). Wound clockwise seen from outside.
void polykEllipsoid(int slices, int stacks, vec3 radii);
/// A closed cylinder of radius around the y axis, from y = 0 to y = height, with caps.
void polykCylinder(int slices, float height, float radius);
/// A closed cylinder or truncated cone from y = 0 (bottomRadius) to y = height (topRadius); its
/// side carries texture coordinates (s from height at the bottom to 0 at the top, t from 0 to 2
/// around) and horizontal normals.
void polykCylinderAlt(int slices, float height, float topRadius, float bottomRadius);
/// A cone with its base circle of radius at y = 0 and its apex at (0, height, 0), base included.
/// Its side is wound clockwise seen from outside.
void polykCone(int slices, float height, float radius);
/// A torus around the z axis: a tube of tubeRadius around a ring of ringRadius, sides segments
/// around the tube and rings along the ring.
void polykDoughnut(float tubeRadius, float ringRadius, int sides, int rings);
/// A tetrahedron with corners at (+-1.732, +-1.732, +-1.732) times scale. Its faces are wound
/// clockwise seen from outside and their normals point inward.
void polykTetrahedron(float scale);
/// An octahedron with corners on the axes at distance scale; wound and lit as polykTetrahedron.
void polykOctahedron(float scale);
/// An icosahedron with corners at distance scale from the centre; wound and lit as
/// polykTetrahedron.
void polykIcosahedron(float scale);
/// A dodecahedron (cube corners at +-1, times scale) with outward normals, counter-clockwise seen
/// from outside.
void polykDodecahedron(float scale);
/// @}

/// @name Bicubic Bezier patches (16 indices into points per patch, u along a row)
/// @{

/// Surface point and unit normal of one patch at (u, v). Where the normal degenerates the
/// parameters are nudged toward the interior a bounded number of times, then (0, 0, 1) is used.
void bez(vec3 *points, int *patchIndices, float u, float v, vec3 *position, vec3 *normal);
/// Adds the triangles of one patch, sampled with the given parameter step, to the open stream.
/// A step that is not positive (or not finite) adds nothing. Parameters are summed in single
/// precision; where the step no longer changes the sum it advances by one unit in the last place.
/// A patch whose vertices would not fit beside those in the stream is a failed growth, reported
/// before any of its vertices is emitted. A step so fine that one patch alone could never fit in a
/// stream (1e-8, say) ends the program the same way at once, with status 1, printing
/// "polykBuildBezier: step <step> is too fine: one patch would need more vertices than a stream
/// holds" instead, the step written with the fewest digits that give it back.
void polykBuildBezier(vec3 *points, int *patchIndices, float step);
/// Builds patches first..last-1 into a de-duplicated model; prints "Loaded %d vertices.".
/// points is the shared array of control points and indices holds sixteen indices into it per
/// patch (patch p at indices + 16p). It opens and builds its own stream (so it must not be called
/// while another model is being assembled), samples each patch every step in u and v, gives
/// (u, v) as texture coordinates, and prints the model's index count (six per cell) on standard
/// output. Indices must lie inside points; first >= last gives an empty model.
polykModel polykBuildBezierPatchModel(vec3 *points, int *indices, int first, int last, float step);
/// @}
