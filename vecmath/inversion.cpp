// Transposition, inversion, the normal matrix and re-orthonormalisation of a rotation.
#include "vecmath.h"
#include "vecmath_layout.h"

#include <limits>

using vecmath_detail::at4;

// The index swap is the same in both layouts, so the flag is not consulted.
mat4 transpose(mat4 a) {
    mat4 r;
    for (int i = 0; i < 4; i++)
        for (int j = 0; j < 4; j++) r.m[4 * i + j] = a.m[4 * j + i];
    return r;
}

mat3 TransposeMat3(mat3 a) {
    mat3 r;
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++) r.m[3 * i + j] = a.m[3 * j + i];
    return r;
}

mat3 transpose(mat3 a) {
    return TransposeMat3(a);
}

// Adjugate over determinant; an exactly zero determinant gives nine quiet NaNs. Inverse and
// transpose commute, so the same formulas serve both layouts.
mat3 InvertMat3(mat3 a) {
    const float *e = a.m;
    // Expansion along storage elements 0, 3 and 6. The three bracketed factors come back as the
    // numerators of r.m[0] to r.m[2], so the signs here and there must stay in step.
    float det = e[0] * (e[8] * e[4] - e[7] * e[5]) - e[3] * (e[8] * e[1] - e[7] * e[2]) +
                e[6] * (e[5] * e[1] - e[4] * e[2]);
    mat3 r;
    // Only an exact zero is caught; a tiny determinant goes on to the divisions and gives very
    // large entries.
    if (det == 0.0f) {
        for (float &element : r.m) element = std::numeric_limits<float>::quiet_NaN();
        return r;
    }
    r.m[0] = (e[8] * e[4] - e[7] * e[5]) / det;
    r.m[1] = -(e[8] * e[1] - e[7] * e[2]) / det;
    r.m[2] = (e[5] * e[1] - e[4] * e[2]) / det;
    r.m[3] = -(e[8] * e[3] - e[6] * e[5]) / det;
    r.m[4] = (e[8] * e[0] - e[6] * e[2]) / det;
    r.m[5] = -(e[5] * e[0] - e[3] * e[2]) / det;
    r.m[6] = (e[7] * e[3] - e[6] * e[4]) / det;
    r.m[7] = -(e[7] * e[0] - e[6] * e[1]) / det;
    r.m[8] = (e[4] * e[0] - e[3] * e[1]) / det;
    return r;
}

mat3 inverse(mat3 a) {
    return InvertMat3(a);
}

// Cofactors from 2x2 sub-determinants of the upper and lower storage row pairs; a singular
// matrix makes the reciprocal infinite and the entries infinite or NaN.
mat4 InvertMat4(mat4 a) {
    const float *e = a.m;
    // s0 to s5 come from storage rows 0 and 1, c0 to c5 from rows 2 and 3, both for the column
    // pairs 01, 02, 03, 12, 13, 23 in that order.
    float s0 = e[0] * e[5] - e[1] * e[4];
    float s1 = e[0] * e[6] - e[2] * e[4];
    float s2 = e[0] * e[7] - e[3] * e[4];
    float s3 = e[1] * e[6] - e[2] * e[5];
    float s4 = e[1] * e[7] - e[3] * e[5];
    float s5 = e[2] * e[7] - e[3] * e[6];
    float c0 = e[8] * e[13] - e[9] * e[12];
    float c1 = e[8] * e[14] - e[10] * e[12];
    float c2 = e[8] * e[15] - e[11] * e[12];
    float c3 = e[9] * e[14] - e[10] * e[13];
    float c4 = e[9] * e[15] - e[11] * e[13];
    float c5 = e[10] * e[15] - e[11] * e[14];
    // Each s is paired with the c of the two other columns, s0 (01) with c5 (23) and so on, which
    // sums to the determinant. For the identity only s0 and c5 are nonzero, giving 1.
    float inv = 1.0f / (s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0);

    mat4 r;
    // In each storage row of the result the first two entries combine input rows 0 and 1 with the
    // c terms, the last two input rows 2 and 3 with the s terms.
    r.m[0] = (e[5] * c5 - e[6] * c4 + e[7] * c3) * inv;
    r.m[1] = (-e[1] * c5 + e[2] * c4 - e[3] * c3) * inv;
    r.m[2] = (e[13] * s5 - e[14] * s4 + e[15] * s3) * inv;
    r.m[3] = (-e[9] * s5 + e[10] * s4 - e[11] * s3) * inv;
    r.m[4] = (-e[4] * c5 + e[6] * c2 - e[7] * c1) * inv;
    r.m[5] = (e[0] * c5 - e[2] * c2 + e[3] * c1) * inv;
    r.m[6] = (-e[12] * s5 + e[14] * s2 - e[15] * s1) * inv;
    r.m[7] = (e[8] * s5 - e[10] * s2 + e[11] * s1) * inv;
    r.m[8] = (e[4] * c4 - e[5] * c2 + e[7] * c0) * inv;
    r.m[9] = (-e[0] * c4 + e[1] * c2 - e[3] * c0) * inv;
    r.m[10] = (e[12] * s4 - e[13] * s2 + e[15] * s0) * inv;
    r.m[11] = (-e[8] * s4 + e[9] * s2 - e[11] * s0) * inv;
    r.m[12] = (-e[4] * c3 + e[5] * c1 - e[6] * c0) * inv;
    r.m[13] = (e[0] * c3 - e[1] * c1 + e[2] * c0) * inv;
    r.m[14] = (-e[12] * s3 + e[13] * s1 - e[14] * s0) * inv;
    r.m[15] = (e[8] * s3 - e[9] * s1 + e[10] * s0) * inv;
    return r;
}

mat4 inverse(mat4 a) {
    return InvertMat4(a);
}

// Keeps normals perpendicular to their surface under uneven scaling: S(2,1,1) gives 0.5 for x. The
// translation is dropped first, and a singular 3x3 block gives NaNs.
mat3 InverseTranspose(mat4 a) {
    return TransposeMat3(InvertMat3(mat4tomat3(a)));
}

// Works in place and keeps only the direction of the first column; the third is rebuilt from the
// first two, which must not be parallel. Columns (2,0,0) and (1,1,0) become (1,0,0) and (0,1,0),
// with (0,0,1) as the third.
void OrthoNormalizeMatrix(mat4 *a) {
    if (!a) return;
    const bool cm = transposed;
    float *e = a->m;
    vec3 x(e[at4(cm, 0, 0)], e[at4(cm, 1, 0)], e[at4(cm, 2, 0)]);
    vec3 y(e[at4(cm, 0, 1)], e[at4(cm, 1, 1)], e[at4(cm, 2, 1)]);
    vec3 z = normalize(cross(x, y));
    x = normalize(x);
    // Needs no normalize, since z and x are already perpendicular unit vectors; the operand order
    // keeps the basis right-handed.
    y = cross(z, x);

    const vec3 columns[3] = {x, y, z};
    for (int j = 0; j < 3; j++) {
        e[at4(cm, 0, j)] = columns[j].x;
        e[at4(cm, 1, j)] = columns[j].y;
        e[at4(cm, 2, j)] = columns[j].z;
        e[at4(cm, j, 3)] = 0.0f; // translation
        e[at4(cm, 3, j)] = 0.0f; // bottom row
    }
    // The corner has the same index in both layouts.
    e[15] = 1.0f;
}
