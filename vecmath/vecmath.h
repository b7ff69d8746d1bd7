// vecmath: small float vector and matrix types and the operations every Umbrix module computes
// with, plus helpers that upload values into shader uniforms.
//
// Matrices are stored row-major (row i, column j at m[4i + j]) and multiply column vectors on the
// right, so Mult(A, B) applies B first and a translation sits in m[3], m[7], m[11]. Setting the
// layout flag with SetTransposed(1) makes the builders and multipliers use column-major storage
// instead; the flag is read at each call and the rest of Umbrix keeps it at 0.
//
// Angles are radians, except the field of view of perspective(), which is in degrees.
// Nothing here reports errors: degenerate input (a zero vector to normalise, a singular matrix,
// equal clipping planes) gives infinite or NaN components.
#pragma once

#include <type_traits>

// Plain value types without gaps between their float fields: an array of n vec3 is 3n floats and
// a mat4 is 16 floats, handed to OpenGL as such. Default construction leaves components unset.
struct vec2 {
    float x, y;
};

struct vec4 {
    float x, y, z, w;
};

struct vec3 {
    float x, y, z;

    vec3() = default;
    vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    // Keeps x, y, z and drops w (no division by w).
    vec3(vec4 v) : x(v.x), y(v.y), z(v.z) {}
};

struct mat3 {
    float m[9];
};

struct mat4 {
    float m[16];

    mat4() = default;
    // Puts a into the upper-left block of an affine matrix; same as mat3tomat4(a).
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

// Layout flag: 0 (the initial value) for row-major storage, non-zero for column-major.
extern char transposed;
void SetTransposed(char t);

// Construction from components; SetMat3/SetMat4 take the elements in storage order.
vec3 SetVector(float x, float y, float z);
vec2 SetVec2(float x, float y);
vec3 SetVec3(float x, float y, float z);
vec4 SetVec4(float x, float y, float z, float w);
mat3 SetMat3(float p0, float p1, float p2, float p3, float p4, float p5, float p6, float p7,
             float p8);
mat4 SetMat4(float p0, float p1, float p2, float p3, float p4, float p5, float p6, float p7,
             float p8, float p9, float p10, float p11, float p12, float p13, float p14, float p15);

// Vector operations.
vec3 VectorSub(vec3 a, vec3 b);
vec3 VectorAdd(vec3 a, vec3 b);
vec3 cross(vec3 a, vec3 b);
float dot(vec3 a, vec3 b);
float dot(vec4 a, vec4 b);
vec3 ScalarMult(vec3 v, float s);
float Norm(vec3 v); // its squares under- and overflow as floats do
// v divided by its length. Vectors so tiny or huge that their squares would under- or overflow
// are scaled by a power of two first, so they too give the unit vector; the zero vector and
// vectors with an infinite or NaN component give NaNs.
vec3 normalize(vec3 v);
// Unit normal of the triangle p1, p2, p3, facing a viewer who sees the corners counter-clockwise.
vec3 CalcNormalVector(vec3 p1, vec3 p2, vec3 p3);
// Splits v into its part along n (any length) and the rest; a zero n gives parallel = 0 and
// perpendicular = v. A null output pointer is skipped.
void SplitVector(vec3 v, vec3 n, vec3 *parallel, vec3 *perpendicular);

// Conversions.
vec4 vec3tovec4(vec3 v); // w = 1
vec3 vec4tovec3(vec4 v); // w dropped, not divided by
mat4 mat3tomat4(mat3 a);
mat3 mat4tomat3(mat4 a); // upper-left 3x3 block

// Transform matrices.
mat4 IdentityMatrix();
mat4 Rx(float a);
mat4 Ry(float a);
mat4 Rz(float a);
mat4 T(float tx, float ty, float tz);
mat4 S(float sx, float sy, float sz);
mat4 S(float s);
mat4 S(vec3 s);
mat4 CrossMatrix(vec3 v); // upper-left block M satisfies M*u = cross(v, u); row 3 is zero
mat4 MatrixAdd(mat4 a, mat4 b);
mat4 ArbRotate(vec3 axis, float angle);

// Products; Mult(a, b) applies b first. MultVec3 treats v as the point (x, y, z, 1).
mat4 Mult(mat4 a, mat4 b);
mat3 MultMat3(mat3 a, mat3 b);
vec3 MultVec3(mat4 a, vec3 v);
vec3 MultMat3Vec3(mat3 a, vec3 v);
vec4 MultVec4(mat4 a, vec4 v);

// Camera and projections (eye space looks down -z; clip depth -1..1 from near to far).
mat4 lookAtv(vec3 eye, vec3 center, vec3 up);
mat4 lookAt(float eyeX, float eyeY, float eyeZ, float centerX, float centerY, float centerZ,
            float upX, float upY, float upZ);
mat4 lookAt(vec3 eye, vec3 center, vec3 up);
mat4 frustum(float left, float right, float bottom, float top, float near, float far);
mat4 perspective(float fovy, float aspect, float near, float far); // fovy in degrees
mat4 ortho(float left, float right, float bottom, float top, float near, float far);

// Transposition, inversion, orthonormalisation.
mat4 transpose(mat4 a);
mat3 TransposeMat3(mat3 a);
mat3 transpose(mat3 a);
mat3 InvertMat3(mat3 a); // nine NaNs when singular
mat3 inverse(mat3 a);
mat4 InvertMat4(mat4 a); // no singularity test: infinities and NaNs when singular
mat4 inverse(mat4 a);
// Transpose of the inverse of a's upper-left 3x3 block (the normal matrix); nine NaNs when
// that block is singular.
mat3 InverseTranspose(mat4 a);
// Turns *a into a pure rotation in place: keeps the first column's direction, makes the second
// perpendicular to it, rebuilds the third; drops scale and translation. Null is ignored.
void OrthoNormalizeMatrix(mat4 *a);

// Shader uniforms by name. Each makes program current first, then sets the uniform if the
// program has it; a missing uniform is reported on standard error (at most eight warnings and
// one closing notice per run, over all these functions). A null name does nothing at all.
void uploadMat4ToShader(unsigned int program, const char *name, mat4 matrix);
void uploadUniformIntToShader(unsigned int program, const char *name, int value);
void uploadUniformFloatToShader(unsigned int program, const char *name, float value);
void uploadUniformFloatArrayToShader(unsigned int program, const char *name, float *array,
                                     int count);
void uploadUniformVec3ToShader(unsigned int program, const char *name, vec3 value);
void uploadUniformVec3ArrayToShader(unsigned int program, const char *name, vec3 *array, int count);
// Activates texture unit `unit` and binds texture to its 2D target.
void bindTextureToTextureUnit(unsigned int texture, int unit);

// Debug printing on standard output (storage rows for matrices).
void printVec3(vec3 v);
void printMat4(mat4 m);
void printMat3(mat3 m);
