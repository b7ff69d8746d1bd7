#version 150
// polyk feeds these attributes by name (its default names).
in vec3 in_Position;
in vec3 in_Normal;
uniform mat4 projection;
uniform mat4 modelview;
out vec3 normal;

void main(void)
{
    normal = mat3(modelview) * in_Normal;
    gl_Position = projection * modelview * vec4(in_Position, 1.0);
}
