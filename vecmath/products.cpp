// Matrix-matrix and matrix-vector products, each sum taken left to right, in the storage order
// the layout flag selects.
#include "vecmath.h"
#include "vecmath_layout.h"

using vecmath_detail::at3;
using vecmath_detail::at4;

// Applied to a column vector, the product performs b first and then a. Both operands must be
// stored in the layout the flag selects at the time of the call.
mat4 Mult(mat4 a, mat4 b) {
    const bool cm = transposed;
    mat4 r;
    for (int i = 0; i < 4; i++) {
        for (int j = 0; j < 4; j++) {
            r.m[at4(cm, i, j)] =
                a.m[at4(cm, i, 0)] * b.m[at4(cm, 0, j)] + a.m[at4(cm, i, 1)] * b.m[at4(cm, 1, j)] +
                a.m[at4(cm, i, 2)] * b.m[at4(cm, 2, j)] + a.m[at4(cm, i, 3)] * b.m[at4(cm, 3, j)];
        }
    }
    return r;
}

mat3 MultMat3(mat3 a, mat3 b) {
    const bool cm = transposed;
    mat3 r;
    for (int i = 0; i < 3; i++) {
        for (int j = 0; j < 3; j++) {
            r.m[at3(cm, i, j)] = a.m[at3(cm, i, 0)] * b.m[at3(cm, 0, j)] +
                                 a.m[at3(cm, i, 1)] * b.m[at3(cm, 1, j)] +
                                 a.m[at3(cm, i, 2)] * b.m[at3(cm, 2, j)];
        }
    }
    return r;
}

// Treats v as a point with w = 1, so the fourth column is added in full: T(1,2,3) takes the origin
// to (1,2,3). The bottom row is not used and there is no division by w.
vec3 MultVec3(mat4 a, vec3 v) {
    const bool cm = transposed;
    float r[3];
    for (int i = 0; i < 3; i++) {
        r[i] = a.m[at4(cm, i, 0)] * v.x + a.m[at4(cm, i, 1)] * v.y + a.m[at4(cm, i, 2)] * v.z +
               a.m[at4(cm, i, 3)];
    }
    return vec3(r[0], r[1], r[2]);
}

// Has no translation part, which suits directions, and normals with the matrix from
// InverseTranspose.
vec3 MultMat3Vec3(mat3 a, vec3 v) {
    const bool cm = transposed;
    float r[3];
    for (int i = 0; i < 3; i++) {
        r[i] = a.m[at3(cm, i, 0)] * v.x + a.m[at3(cm, i, 1)] * v.y + a.m[at3(cm, i, 2)] * v.z;
    }
    return vec3(r[0], r[1], r[2]);
}

// v.w scales the translation, so w = 0 leaves it out. The resulting w is returned undivided, as a
// projection matrix needs.
vec4 MultVec4(mat4 a, vec4 v) {
    const bool cm = transposed;
    float r[4];
    for (int i = 0; i < 4; i++) {
        r[i] = a.m[at4(cm, i, 0)] * v.x + a.m[at4(cm, i, 1)] * v.y + a.m[at4(cm, i, 2)] * v.z +
               a.m[at4(cm, i, 3)] * v.w;
    }
    return vec4{r[0], r[1], r[2], r[3]};
}
