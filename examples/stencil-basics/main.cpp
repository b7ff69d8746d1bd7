// Stencil basics: an outline around each shape, drawn with the stencil buffer, the step before
// shadow volumes. The stencil buffer holds one small number per pixel, which drawing can set and
// test. Pass 1 draws the shapes as usual and writes 1 into the stencil of every pixel they cover.
// Pass 2 draws each shape again, a little larger and in one flat colour, but only where the
// stencil is not 1: only the rim that sticks out around the shape survives, its outline.
// Shadow volumes use the same two tools: they count into the stencil, then draw where it is not 0.
// Keys: space switches the outline on and off, Escape quits.
#include "polyk.h"
#include "tackle.h"
#include "vecmath.h"
#include "wren.h"

namespace {

const char *vertexSource = R"(#version 150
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
)";

const char *fragmentSource = R"(#version 150
in vec3 normal;
uniform vec3 colour;
uniform int flatColour;
out vec4 outColor;
void main(void)
{
    float diffuse = max(dot(normalize(normal), normalize(vec3(0.4, 0.7, 1.0))), 0.0);
    outColor = vec4(flatColour == 1 ? colour : colour * (0.25 + 0.75 * diffuse), 1.0);
}
)";

const float kOutlineScale = 1.08f; // how much larger the outline's copy is drawn

struct Shape {
    polykModel model;
    float x;
    vec3 colour;
};

GLuint program;
Shape shapes[3];
bool outlined = true;

polykModel build(void (*shape)()) {
    polykBegin(POLYK_TRIANGLES);
    shape();
    return polykBuildModel(1);
}

void drawShapes(float scale, bool flat) {
    float aspect = float(glutGet(GLUT_WINDOW_WIDTH)) / float(glutGet(GLUT_WINDOW_HEIGHT));
    uploadMat4ToShader(program, "projection", perspective(40, aspect, 1, 30));
    uploadUniformIntToShader(program, "flatColour", flat ? 1 : 0);
    mat4 camera = lookAt(0, 1.5f, 8, 0, 0, 0, 0, 1, 0);
    for (const Shape &shape : shapes) {
        mat4 place = Mult(T(shape.x, 0, 0), Mult(Rx(0.5f), S(scale)));
        uploadMat4ToShader(program, "modelview", Mult(camera, place));
        uploadUniformVec3ToShader(program, "colour", flat ? SetVec3(1, 0.9f, 0.2f) : shape.colour);
        polykDrawModel(shape.model, program);
    }
}

void display() {
    glClearColor(0.1f, 0.1f, 0.12f, 1.0f);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);

    // Pass 1: every pixel a shape covers gets stencil 1 (ALWAYS passes; REPLACE writes the 1).
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_ALWAYS, 1, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    drawShapes(1, false);

    if (outlined) {
        // Pass 2: draw only where the stencil is not 1, write nothing more into it, and ignore
        // depth so the rim shows in front of whatever lies behind.
        glStencilFunc(GL_NOTEQUAL, 1, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        glDisable(GL_DEPTH_TEST);
        drawShapes(kOutlineScale, true);
    }
    glDisable(GL_STENCIL_TEST);
}

void keyboard(unsigned char key, int, int) {
    if (key == ' ') outlined = !outlined;
    if (key == WREN_KEY_ESCAPE) glutExit();
    glutPostRedisplay();
}

} // namespace

int main(int argc, char **argv) {
    glutInit(&argc, argv);
    glutInitWindowSize(560, 320); // wren's windows always have an 8-bit stencil buffer
    if (!glutCreateWindow("stencil basics")) return 1;
    glutDisplayFunc(display);
    glutKeyboardFunc(keyboard);

    program = compileShaders(vertexSource, fragmentSource, nullptr, nullptr, nullptr,
                             "outline.vert", "outline.frag", nullptr, nullptr, nullptr);
    if (!program) return 1;
    shapes[0] = {build([] { polykSphere(32, 32, 1); }), -2.6f, SetVec3(0.9f, 0.35f, 0.2f)};
    shapes[1] = {build([] { polykCube(1.5f); }), 0, SetVec3(0.2f, 0.45f, 0.9f)};
    shapes[2] = {build([] { polykDoughnut(0.35f, 0.8f, 24, 48); }), 2.6f,
                 SetVec3(0.3f, 0.8f, 0.4f)};

    glutMainLoop();
    return 0;
}
