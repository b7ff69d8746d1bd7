#version 150

// Scene vertex stage: positions arrive in eye coordinates. The position depends on the two
// matrices only, so the three passes of the shadow mode produce identical depths.

in vec3 in_Position;
in vec3 in_Normal;
in vec3 in_Color;
in vec2 in_TexCoord;

uniform mat4 projectionMatrix;
uniform mat4 modelviewMatrix;

out vec3 exPosition;
out vec3 exNormal;
out vec3 exColor;
out vec2 exTexCoord;

invariant gl_Position;

void main(void)
{
    vec4 eyePosition = modelviewMatrix * vec4(in_Position, 1.0);
    exPosition = eyePosition.xyz;
    exNormal = mat3(modelviewMatrix) * in_Normal;
    exColor = in_Color;
    exTexCoord = in_TexCoord;
    gl_Position = projectionMatrix * eyePosition;
}
