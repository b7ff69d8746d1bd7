// Transforms: a cube turned by vecmath's matrices. Three matrices take a vertex to the screen:
// the model matrix places the cube in the world (scale, then turn, then move, read right to left),
// the view matrix from lookAt puts the camera at an eye point looking at a centre point, and the
// projection from perspective makes far things small. polyk builds the cube; its faces are
// coloured by the direction they face, so each face keeps its colour while the cube turns.
// Keys: the arrow keys turn the cube, Escape quits.
#include "polyk.h"
#include "tackle.h"
#include "vecmath.h"
#include "wren.h"

namespace {

const char *vertexSource = R"(#version 150
in vec3 in_Position;
in vec3 in_Normal;
uniform mat4 projection;
uniform mat4 view;
uniform mat4 model;
out vec3 faceColour;
void main(void)
{
    // The face's direction in the cube's own coordinates, as a colour: +x red, +y green, +z blue,
    // the opposite faces darker.
    faceColour = 0.45 + 0.4 * in_Normal;
    gl_Position = projection * view * model * vec4(in_Position, 1.0);
}
)";

const char *fragmentSource = R"(#version 150
in vec3 faceColour;
out vec4 outColor;
void main(void)
{
    outColor = vec4(faceColour, 1.0);
}
)";

const float kStep = 0.15f; // radians per arrow key press

GLuint program;
polykModel cube;
float yaw = 0.6f, pitch = 0.45f; // the cube's turn about the y and x axes

void display() {
    glClearColor(0.1f, 0.1f, 0.12f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);

    // Projection: 45 degrees of view vertically, the window's shape, nothing nearer than 0.5 or
    // farther than 20 units.
    float aspect = float(glutGet(GLUT_WINDOW_WIDTH)) / float(glutGet(GLUT_WINDOW_HEIGHT));
    uploadMat4ToShader(program, "projection", perspective(45, aspect, 0.5f, 20));
    // View: the eye at (2, 1.5, 5), looking at the origin, with +y up.
    uploadMat4ToShader(program, "view", lookAt(2, 1.5f, 5, 0, 0, 0, 0, 1, 0));
    // Model: Mult(a, b) applies b first. Scale to 1.5, turn about x, then about y, then lift.
    mat4 model = Mult(T(0, 0.2f, 0), Mult(Ry(yaw), Mult(Rx(pitch), S(1.5f))));
    uploadMat4ToShader(program, "model", model);
    polykDrawModel(cube, program);
}

void keyboard(unsigned char key, int, int) {
    if (key == WREN_KEY_LEFT) yaw -= kStep;
    if (key == WREN_KEY_RIGHT) yaw += kStep;
    if (key == WREN_KEY_UP) pitch -= kStep;
    if (key == WREN_KEY_DOWN) pitch += kStep;
    if (key == WREN_KEY_ESCAPE) glutExit();
    glutPostRedisplay();
}

} // namespace

int main(int argc, char **argv) {
    glutInit(&argc, argv);
    glutInitWindowSize(480, 400);
    if (!glutCreateWindow("transforms")) return 1;
    glutDisplayFunc(display);
    glutKeyboardFunc(keyboard);

    program = compileShaders(vertexSource, fragmentSource, nullptr, nullptr, nullptr, "cube.vert",
                             "cube.frag", nullptr, nullptr, nullptr);
    if (!program) return 1;
    polykBegin(POLYK_TRIANGLES);
    polykCube(1.0f); // a unit cube around the origin, a normal per face
    cube = polykBuildModel(0);

    glutMainLoop();
    return 0;
}
