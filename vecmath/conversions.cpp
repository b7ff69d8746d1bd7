// Conversions between the vector and matrix types; the 3x3 block is the same in both layouts.
#include "vecmath.h"

mat4::mat4(mat3 a) {
    m[0] = a.m[0];
    m[1] = a.m[1];
    m[2] = a.m[2];
    m[3] = 0.0f;
    m[4] = a.m[3];
    m[5] = a.m[4];
    m[6] = a.m[5];
    m[7] = 0.0f;
    m[8] = a.m[6];
    m[9] = a.m[7];
    m[10] = a.m[8];
    m[11] = 0.0f;
    m[12] = 0.0f;
    m[13] = 0.0f;
    m[14] = 0.0f;
    m[15] = 1.0f;
}

vec4 vec3tovec4(vec3 v) {
    return vec4{v.x, v.y, v.z, 1.0f};
}
vec3 vec4tovec3(vec4 v) {
    return vec3(v.x, v.y, v.z);
}
mat4 mat3tomat4(mat3 a) {
    return mat4(a);
}

mat3 mat4tomat3(mat4 a) {
    return SetMat3(a.m[0], a.m[1], a.m[2], a.m[4], a.m[5], a.m[6], a.m[8], a.m[9], a.m[10]);
}
