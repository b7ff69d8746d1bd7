#version 150
in vec3 normal;
uniform vec3 tint;
out vec4 outColor;

void main(void)
{
    // Light from the upper right, behind the viewer, and a little ambient light.
    float diffuse = max(dot(normalize(normal), normalize(vec3(0.5, 0.8, 1.0))), 0.0);
    outColor = vec4(tint * (0.2 + 0.8 * diffuse), 1.0);
}
