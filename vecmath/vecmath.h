/// \file
/// vecmath: small float vector and matrix types and the operations every Umbrix module computes
/// with, plus helpers that upload values into shader uniforms.
///
/// Matrices are stored row-major (row i, column j at m[4i + j]) and multiply column vectors on the
/// right, so Mult(A, B) applies B first and a translation sits in m[3], m[7], m[11]. Setting the
/// layout flag with SetTransposed(1) makes the builders and multipliers use column-major storage
/// instead; the flag is read at each call and the rest of Umbrix keeps it at 0.
///
/// Angles are radians, except the field of view of perspective(), which is in degrees.
/// Nothing here reports errors: degenerate input (a zero vector to normalise, a singular matrix,
/// equal clipping planes) gives infinite or NaN components.
#pragma once

#include <type_traits>

/// @name Value types
/// Plain values without gaps between their float fields, passed and returned by value: an array of
/// n vec3 is 3n floats and a mat4 is 16 floats, handed to OpenGL as such. Default construction
/// leaves the components unset.
/// @{

/// A 2D vector or texture coordinate.
struct vec2 {
    /// The components.
    /// @{
    float x, y;
    /// @}
};

/// A homogeneous point or vector.
struct vec4 {
    /// The components.
    /// @{
    float x, y, z, w;
    /// @}
};

/// A point, direction, normal or colour (red, green, blue in x, y, z).
struct vec3 {
    /// The components.
    /// @{
    float x, y, z;
    /// @}

    /// Leaves the components unset.
    vec3() = default;
    /// The vector (x_, y_, z_).
    vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    /// Keeps x, y, z and drops w (no division by w).
    vec3(vec4 v) : x(v.x), y(v.y), z(v.z) {}
};

/// A 3 x 3 matrix: row i, column j at m[3i + j] (while the layout flag is 0).
struct mat3 {
    /// The nine elements in storage order.
    float m[9];
};

/// A 4 x 4 matrix: row i, column j at m[4i + j] (while the layout flag is 0); an affine matrix
/// holds its translation in m[3], m[7], m[11] and 0, 0, 0, 1 in its bottom row.
struct mat4 {
    /// The sixteen elements in storage order.
    float m[16];

    /// Leaves the elements unset.
    mat4() = default;
    /// Puts a into the upper-left block of an affine matrix; same as mat3tomat4(a).
    mat4(mat3 a);
};

static_assert(sizeof(vec2) == 2 * sizeof(float), "vec2 must be two packed floats");
static_assert(sizeof(vec3) == 3 * sizeof(float), "vec3 must be three packed floats");
static_assert(sizeof(vec4) == 4 * sizeof(float), "vec4 must be four packed floats");
static_assert(sizeof(mat3) == 9 * sizeof(float), "mat3 must be nine packed floats");
static_assert(sizeof(mat4) == 16 * sizeof(float), "mat4 must be sixteen packed floats");
static_assert(std::is_trivially_copyable<vec2>::value && std::is_trivially_copyable<vec3>::value &&
                  std::is_trivially_copyable<vec4>::value &&
                  std::is_trivially_copyable<mat3>::value &&
                  std::is_trivially_copyable<mat4>::value,
              "vector and matrix types must be trivially copyable");
static_assert(std::is_standard_layout<vec2>::value && std::is_standard_layout<vec3>::value &&
                  std::is_standard_layout<vec4>::value && std::is_standard_layout<mat3>::value &&
                  std::is_standard_layout<mat4>::value,
              "vector and matrix types must have standard layout");
static_assert(std::is_trivially_default_constructible<vec3>::value &&
                  std::is_trivially_default_constructible<mat4>::value,
              "default construction must leave components unset");
/// @}

/// @name Layout flag
/// @{

/// Layout flag: 0 (the initial value) for row-major storage, non-zero for column-major. The matrix
/// builders, the multipliers and OrthoNormalizeMatrix read it at each call; the uploads, the
/// printing, transposition and inversion do not. Written only by SetTransposed.
extern char transposed;
/// Sets the layout flag to t. It applies to matrices built and multiplied from then on; a matrix
/// keeps no record of the layout it was built in. The rest of Umbrix expects 0.
void SetTransposed(char t);
/// @}

/// @name Construction from components
/// @{

/// The vector (x, y, z); same as SetVec3.
vec3 SetVector(float x, float y, float z);
/// The vector (x, y).
vec2 SetVec2(float x, float y);
/// The vector (x, y, z).
vec3 SetVec3(float x, float y, float z);
/// The vector (x, y, z, w).
vec4 SetVec4(float x, float y, float z, float w);
/// The matrix with m[k] = pk: the elements in storage order, row by row in the row-major layout.
mat3 SetMat3(float p0, float p1, float p2, float p3, float p4, float p5, float p6, float p7,
             float p8);
/// The matrix with m[k] = pk: the elements in storage order, so SetMat4(1, 2, ..., 16) has the
/// first row 1, 2, 3, 4 in the row-major layout.
mat4 SetMat4(float p0, float p1, float p2, float p3, float p4, float p5, float p6, float p7,
             float p8, float p9, float p10, float p11, float p12, float p13, float p14, float p15);
/// @}

/// @name Vector operations
/// @{

/// a - b, component by component.
vec3 VectorSub(vec3 a, vec3 b);
/// a + b, component by component.
vec3 VectorAdd(vec3 a, vec3 b);
/// The cross product a x b (right-handed: cross((1, 0, 0), (0, 1, 0)) is (0, 0, 1)).
vec3 cross(vec3 a, vec3 b);
/// The scalar product of a and b.
float dot(vec3 a, vec3 b);
/// The scalar product over all four components.
float dot(vec4 a, vec4 b);
/// v with every component multiplied by s.
vec3 ScalarMult(vec3 v, float s);
/// The Euclidean length of v; its squares under- and overflow as floats do.
float Norm(vec3 v);
/// v divided by its length. Vectors so tiny or huge that their squares would under- or overflow
/// are scaled by a power of two first, so they too give the unit vector; the zero vector and
/// vectors with an infinite or NaN component give NaN in every component.
vec3 normalize(vec3 v);
/// Unit normal of the triangle p1, p2, p3, facing a viewer who sees the corners counter-clockwise.
/// Corners on one line give NaNs.
vec3 CalcNormalVector(vec3 p1, vec3 p2, vec3 p3);
/// Splits v into its part along n (any length) and the rest; a zero n gives parallel = 0 and
/// perpendicular = v. A null output pointer is skipped.
void SplitVector(vec3 v, vec3 n, vec3 *parallel, vec3 *perpendicular);
/// @}

/// @name Conversions
/// @{

/// The point v as a homogeneous vector.
vec4 vec3tovec4(vec3 v); ///< w = 1
/// The first three components of v.
vec3 vec4tovec3(vec4 v); ///< w dropped, not divided by
/// The affine matrix with a as its upper-left block, no translation and 0, 0, 0, 1 as bottom row.
mat4 mat3tomat4(mat3 a);
/// The rotation and scale part of a.
mat3 mat4tomat3(mat4 a); ///< upper-left 3x3 block
/// @}

/// @name Transform matrices (angles in radians, counter-clockwise seen from the axis's tip)
/// @{

/// The identity.
mat4 IdentityMatrix();
/// Rotation by a radians about the x axis.
mat4 Rx(float a);
/// Rotation by a radians about the y axis.
mat4 Ry(float a);
/// Rotation by a radians about the z axis.
mat4 Rz(float a);
/// Translation by (tx, ty, tz).
mat4 T(float tx, float ty, float tz);
/// Scaling by sx, sy, sz along the axes.
mat4 S(float sx, float sy, float sz);
/// Uniform scaling by s.
mat4 S(float s);
/// Scaling by s.x, s.y, s.z along the axes.
mat4 S(vec3 s);
/// The matrix of the cross product with v.
mat4 CrossMatrix(vec3 v); ///< upper-left block M satisfies M*u = cross(v, u); row 3 is zero
/// a + b, element by element.
mat4 MatrixAdd(mat4 a, mat4 b);
/// Rotation by angle radians about axis, which need not have unit length. An axis within 1e-7 of
/// the z axis (x and y both smaller) turns about z, counter-clockwise when axis.z > 0 and
/// clockwise otherwise; so a zero axis gives Rz(-angle).
mat4 ArbRotate(vec3 axis, float angle);
/// @}

/// @name Products
/// @{

/// The product a b: b is applied first.
mat4 Mult(mat4 a, mat4 b);
/// The product a b of 3 x 3 matrices.
mat3 MultMat3(mat3 a, mat3 b);
/// a applied to the point v, taken as (x, y, z, 1): the bottom row of a is ignored and nothing is
/// divided by w.
vec3 MultVec3(mat4 a, vec3 v);
/// a v.
vec3 MultMat3Vec3(mat3 a, vec3 v);
/// a v.
vec4 MultVec4(mat4 a, vec4 v);
/// @}

/// @name Camera and projections (eye space looks down -z; clip depth -1..1 from near to far)
/// @{

/// The camera matrix of an eye at eye looking at center, with up (any length, not parallel to the
/// view direction) pointing up on the screen: it maps eye to the origin and center onto the -z
/// axis. An eye equal to center, or up parallel to the view, gives NaNs.
mat4 lookAtv(vec3 eye, vec3 center, vec3 up);
/// lookAtv with eye (eyeX, eyeY, eyeZ), center (centerX, centerY, centerZ) and up (upX, upY, upZ).
mat4 lookAt(float eyeX, float eyeY, float eyeZ, float centerX, float centerY, float centerZ,
            float upX, float upY, float upZ);
/// Same as lookAtv.
mat4 lookAt(vec3 eye, vec3 center, vec3 up);
/// Perspective projection of the view frustum whose near face spans left..right and
/// bottom..top at distance near; near and far are positive distances along -z. Equal left and
/// right, bottom and top, or near and far give infinities or NaNs.
mat4 frustum(float left, float right, float bottom, float top, float near, float far);
/// Symmetric perspective projection: fovy is the full vertical field of view in degrees, aspect the
/// width divided by the height, near and far positive distances along -z.
mat4 perspective(float fovy, float aspect, float near, float far); ///< fovy in degrees
/// Orthographic projection of the box left..right, bottom..top, near..far (distances along -z).
mat4 ortho(float left, float right, float bottom, float top, float near, float far);
/// @}

/// @name Transposition, inversion, orthonormalisation
/// @{

/// The transpose of a (of its storage: the layout flag is not read).
mat4 transpose(mat4 a);
/// The transpose of a.
mat3 TransposeMat3(mat3 a);
/// Same as TransposeMat3.
mat3 transpose(mat3 a);
/// The inverse of a.
mat3 InvertMat3(mat3 a); ///< nine NaNs when singular
/// Same as InvertMat3.
mat3 inverse(mat3 a);
/// The inverse of a.
mat4 InvertMat4(mat4 a); ///< no singularity test: infinities and NaNs when singular
/// Same as InvertMat4.
mat4 inverse(mat4 a);
/// Transpose of the inverse of a's upper-left 3x3 block (the normal matrix); nine NaNs when
/// that block is singular.
mat3 InverseTranspose(mat4 a);
/// Turns *a into a pure rotation in place: keeps the first column's direction, makes the second
/// perpendicular to it, rebuilds the third; drops scale and translation. Null is ignored.
void OrthoNormalizeMatrix(mat4 *a);
/// @}

/// @name Shader uniforms by name
/// Each upload makes program current first (it stays current), then sets the uniform if the program
/// has an active one of that name. A missing uniform (misspelt, or removed by the GLSL compiler
/// because it is unused) is reported on standard error as "<function> warning: '<name>' not found
/// in shader!"; a run prints at most eight such warnings over all these functions together, then
/// one notice that no more will be printed. A null name does nothing at all. Call them on the
/// thread whose GL context is current; GL errors (a wrong type, an invalid program) are not
/// examined.
/// @{

/// Sets the mat4 uniform name of program to matrix, transposed on the way so that a row-major
/// matrix arrives as GLSL's column-major one (a translation in the fourth column).
void uploadMat4ToShader(unsigned int program, const char *name, mat4 matrix);
/// Sets the int (or sampler) uniform name of program to value.
void uploadUniformIntToShader(unsigned int program, const char *name, int value);
/// Sets the float uniform name of program to value.
void uploadUniformFloatToShader(unsigned int program, const char *name, float value);
/// Sets count elements of the float array uniform name of program from array.
void uploadUniformFloatArrayToShader(unsigned int program, const char *name, float *array,
                                     int count);
/// Sets the vec3 uniform name of program to value.
void uploadUniformVec3ToShader(unsigned int program, const char *name, vec3 value);
/// Sets count elements of the vec3 array uniform name of program from array (3 count floats).
void uploadUniformVec3ArrayToShader(unsigned int program, const char *name, vec3 *array, int count);
/// Activates texture unit `unit` (GL_TEXTURE0 + unit; not checked) and binds texture to its 2D
/// target. The unit stays active.
void bindTextureToTextureUnit(unsigned int texture, int unit);
/// @}

/// @name Debug printing on standard output
/// @{

/// Prints "(x, y, z)" with six decimals and a newline.
void printVec3(vec3 v);
/// Prints the four storage rows between two border lines, one row per line.
void printMat4(mat4 m);
/// Prints the three storage rows between two border lines, one row per line.
void printMat3(mat3 m);
/// @}
