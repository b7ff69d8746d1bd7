// Construction of vectors and matrices from components, and the vector operations.
#include "vecmath.h"

#include <cfloat>
#include <cmath>

char transposed = 0;

void SetTransposed(char t) {
    transposed = t;
}

vec3 SetVector(float x, float y, float z) {
    return vec3(x, y, z);
}
vec2 SetVec2(float x, float y) {
    return vec2{x, y};
}
vec3 SetVec3(float x, float y, float z) {
    return vec3(x, y, z);
}
vec4 SetVec4(float x, float y, float z, float w) {
    return vec4{x, y, z, w};
}

mat3 SetMat3(float p0, float p1, float p2, float p3, float p4, float p5, float p6, float p7,
             float p8) {
    return mat3{{p0, p1, p2, p3, p4, p5, p6, p7, p8}};
}

mat4 SetMat4(float p0, float p1, float p2, float p3, float p4, float p5, float p6, float p7,
             float p8, float p9, float p10, float p11, float p12, float p13, float p14, float p15) {
    mat4 r;
    const float p[16] = {p0, p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13, p14, p15};
    for (int k = 0; k < 16; k++) r.m[k] = p[k];
    return r;
}

vec3 VectorSub(vec3 a, vec3 b) {
    return vec3(a.x - b.x, a.y - b.y, a.z - b.z);
}
vec3 VectorAdd(vec3 a, vec3 b) {
    return vec3(a.x + b.x, a.y + b.y, a.z + b.z);
}

vec3 cross(vec3 a, vec3 b) {
    return vec3(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}

float dot(vec3 a, vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
float dot(vec4 a, vec4 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

vec3 ScalarMult(vec3 v, float s) {
    return vec3(v.x * s, v.y * s, v.z * s);
}

float Norm(vec3 v) {
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

namespace {

// Three divisions rather than one reciprocal; a zero vector gives NaNs.
vec3 divideByLength(vec3 v) {
    float length = Norm(v);
    return vec3(v.x / length, v.y / length, v.z / length);
}

} // namespace

// Where the squares stay in range this is the plain division by the length. Where they
// underflow (tiny vectors) or overflow (huge ones), the vector is first scaled by a power of two
// that brings its largest component near 1: exact, and the direction is all that counts.
vec3 normalize(vec3 v) {
    const float squares = v.x * v.x + v.y * v.y + v.z * v.z;
    if (squares >= FLT_MIN && squares <= FLT_MAX) return divideByLength(v);
    const float largest = std::fmax(std::fabs(v.x), std::fmax(std::fabs(v.y), std::fabs(v.z)));
    if (!(largest > 0)) return divideByLength(v); // zero, or NaN: 0 / 0 or NaN in every component
    if (std::isinf(largest)) return vec3(NAN, NAN, NAN); // no direction; 1 / inf would give 0
    int exponent = 0;
    std::frexp(largest, &exponent);
    return divideByLength(
        vec3(std::ldexp(v.x, -exponent), std::ldexp(v.y, -exponent), std::ldexp(v.z, -exponent)));
}

vec3 CalcNormalVector(vec3 p1, vec3 p2, vec3 p3) {
    vec3 n = cross(VectorSub(p1, p2), VectorSub(p1, p3));
    float reciprocal = 1.0f / Norm(n);
    return ScalarMult(n, reciprocal);
}

void SplitVector(vec3 v, vec3 n, vec3 *parallel, vec3 *perpendicular) {
    float d = dot(v, n);
    float lengthSquared = n.x * n.x + n.y * n.y + n.z * n.z;
    if (lengthSquared == 0.0f) {
        if (perpendicular) *perpendicular = v;
        if (parallel) *parallel = vec3(0.0f, 0.0f, 0.0f);
        return;
    }
    vec3 along = ScalarMult(n, d / lengthSquared);
    if (parallel) *parallel = along;
    if (perpendicular) *perpendicular = VectorSub(v, along);
}
