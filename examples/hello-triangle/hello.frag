#version 150
// The colours of the three corners, blended across the triangle by the rasteriser.
in vec3 vertexColour;
out vec4 outColor;

void main(void)
{
    outColor = vec4(vertexColour, 1.0);
}
