// Identity, rotation, translation, scaling and cross-product matrices.
#include "vecmath.h"
#include "vecmath_layout.h"

#include <cmath>

using vecmath_detail::inCurrentLayout;

mat4 IdentityMatrix() {
    mat4 r;
    for (float &element : r.m) element = 0.0f;
    // The diagonal has the same indices in both layouts, so no conversion is needed here or in S.
    r.m[0] = r.m[5] = r.m[10] = r.m[15] = 1.0f;
    return r;
}

// The angle is in radians; a positive one turns y towards z, so a quarter turn takes (0,1,0) to
// (0,0,1).
mat4 Rx(float a) {
    float cs = std::cos(a), sn = std::sin(a);
    return inCurrentLayout(SetMat4(1, 0, 0, 0,    //
                                   0, cs, -sn, 0, //
                                   0, sn, cs, 0,  //
                                   0, 0, 0, 1));
}

// The minus sign sits in the lower row here, unlike Rx and Rz, so that a positive angle turns z
// towards x.
mat4 Ry(float a) {
    float cs = std::cos(a), sn = std::sin(a);
    return inCurrentLayout(SetMat4(cs, 0, sn, 0,  //
                                   0, 1, 0, 0,    //
                                   -sn, 0, cs, 0, //
                                   0, 0, 0, 1));
}

mat4 Rz(float a) {
    float cs = std::cos(a), sn = std::sin(a);
    return inCurrentLayout(SetMat4(cs, -sn, 0, 0, //
                                   sn, cs, 0, 0,  //
                                   0, 0, 1, 0,    //
                                   0, 0, 0, 1));
}

mat4 T(float tx, float ty, float tz) {
    return inCurrentLayout(SetMat4(1, 0, 0, tx, //
                                   0, 1, 0, ty, //
                                   0, 0, 1, tz, //
                                   0, 0, 0, 1));
}

mat4 S(float sx, float sy, float sz) {
    mat4 r = IdentityMatrix();
    r.m[0] = sx;
    r.m[5] = sy;
    r.m[10] = sz;
    return r;
}

mat4 S(float s) {
    return S(s, s, s);
}
mat4 S(vec3 s) {
    return S(s.x, s.y, s.z);
}

// Multiplying a vector w by this matrix gives cross(v, w). The last diagonal element is 0, not 1,
// so MultVec4 returns 0 in its fourth component.
mat4 CrossMatrix(vec3 v) {
    return inCurrentLayout(SetMat4(0, -v.z, v.y, 0, //
                                   v.z, 0, -v.x, 0, //
                                   -v.y, v.x, 0, 0, //
                                   0, 0, 0, 0));
}

mat4 MatrixAdd(mat4 a, mat4 b) {
    mat4 r;
    for (int k = 0; k < 16; k++) r.m[k] = a.m[k] + b.m[k];
    return r;
}

// Turns the axis onto x with an orthonormal basis R, rotates about x, and turns back.
mat4 ArbRotate(vec3 axis, float angle) {
    const double tiny = 1e-7;
    double ax = axis.x, ay = axis.y;
    // An axis along z would make the cross product with (0,0,1) below vanish, so it goes to Rz,
    // with the angle negated when the axis points down. The test is on the raw components, before
    // normalisation.
    if (-tiny < ax && ax < tiny && -tiny < ay && ay < tiny) {
        return axis.z > 0 ? Rz(angle) : Rz(-angle);
    }
    vec3 x = normalize(axis);
    vec3 y = normalize(cross(vec3(0, 0, 1), x));
    vec3 z = cross(x, y);
    mat4 r = inCurrentLayout(SetMat4(x.x, x.y, x.z, 0, //
                                     y.x, y.y, y.z, 0, //
                                     z.x, z.y, z.z, 0, //
                                     0, 0, 0, 1));
    // Read from right to left: r takes the axis to x, Rx turns, and the transpose undoes r, being
    // its inverse only because the rows are orthonormal. For the axis (1,0,0) r is the identity
    // and the result is Rx(angle).
    return Mult(Mult(transpose(r), Rx(angle)), r);
}
