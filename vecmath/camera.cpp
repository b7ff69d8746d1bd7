// Camera (look-at) and projection matrices.
#include "vecmath.h"
#include "vecmath_layout.h"

#include <cmath>

using vecmath_detail::inCurrentLayout;

// The rows of the rotation are the camera's right, up and backward axes, so the view looks down
// negative z. With eye (0,0,5), center at the origin and up (0,1,0), the axes come out as x, y and
// z and the result is T(0,0,-5). The eye must differ from center and up must not be parallel to
// the view direction, or a zero vector reaches normalize.
mat4 lookAtv(vec3 eye, vec3 center, vec3 up) {
    vec3 n = normalize(VectorSub(eye, center));               // backward
    vec3 u = normalize(cross(up, n));                         // right
    vec3 v = cross(n, u);                                     // true up, unit length already
    mat4 rotation = inCurrentLayout(SetMat4(u.x, u.y, u.z, 0, //
                                            v.x, v.y, v.z, 0, //
                                            n.x, n.y, n.z, 0, //
                                            0, 0, 0, 1));
    // The translation stands on the right so that it acts first: the eye must be at the origin
    // before the axes are turned.
    return Mult(rotation, T(-eye.x, -eye.y, -eye.z));
}

mat4 lookAt(float eyeX, float eyeY, float eyeZ, float centerX, float centerY, float centerZ,
            float upX, float upY, float upZ) {
    return lookAtv(vec3(eyeX, eyeY, eyeZ), vec3(centerX, centerY, centerZ), vec3(upX, upY, upZ));
}

mat4 lookAt(vec3 eye, vec3 center, vec3 up) {
    return lookAtv(eye, center, up);
}

// near and far are positive distances along negative z, and the -1 in the bottom row makes w equal
// to -z. With near 1 and far 3 the third row is -2, -3: z = -1 gives -1/1 and z = -3 gives 3/3,
// the ends of the depth range.
mat4 frustum(float left, float right, float bottom, float top, float near, float far) {
    float k = 2.0f * near;
    return inCurrentLayout(SetMat4(k / (right - left), 0, (right + left) / (right - left), 0, //
                                   0, k / (top - bottom), (top + bottom) / (top - bottom), 0, //
                                   0, 0, (-far - near) / (far - near), (-k * far) / (far - near), 0,
                                   0, -1, 0));
}

mat4 perspective(float fovy, float aspect, float near, float far) {
    const double pi = 3.14159265358979323846;
    // fovy is the full vertical angle in degrees, so pi / 360 halves it and turns it into radians;
    // 90 gives f = 1.
    float f = static_cast<float>(1.0 / std::tan(static_cast<double>(fovy) * pi / 360.0));
    return inCurrentLayout(SetMat4(f / aspect, 0, 0, 0, //
                                   0, f, 0, 0,          //
                                   0, 0, (far + near) / (near - far),
                                   (2.0f * far * near) / (near - far), //
                                   0, 0, -1, 0));
}

// Scales and shifts each axis to -1..1 and leaves w at 1, so size does not depend on depth. Each
// pair of bounds must differ.
mat4 ortho(float left, float right, float bottom, float top, float near, float far) {
    return inCurrentLayout(SetMat4(2.0f / (right - left), 0, 0, -(right + left) / (right - left), 0,
                                   2.0f / (top - bottom), 0, -(top + bottom) / (top - bottom), 0, 0,
                                   -2.0f / (far - near), -(far + near) / (far - near), //
                                   0, 0, 0, 1));
}
