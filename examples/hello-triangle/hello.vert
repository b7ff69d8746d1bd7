#version 150
// Positions arrive in clip coordinates already: no matrices yet.
in vec2 position;
in vec3 colour;
out vec3 vertexColour;

void main(void)
{
    vertexColour = colour;
    gl_Position = vec4(position, 0.0, 1.0);
}
