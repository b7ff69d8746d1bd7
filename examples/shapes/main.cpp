// A turntable of the geometry builder's shapes. It shows the usual shape of a program written
// on the Umbrix libraries: wren opens the window and runs the loop, tackle builds the shader,
// vecmath makes the matrices and uploads them, polyk builds the models and tiller draws a
// small control panel over the frame.
//
// Keys: Escape quits. Mouse: the panel's check box and slider.
#include "polyk.h"
#include "tackle.h"
#include "tiller.h"
#include "vecmath.h"
#include "wren.h"

#include <cstdlib>

namespace {

const char *vertexSource = R"(#version 150
in vec3 in_Position;
in vec3 in_Normal;
in vec3 in_Color;
uniform mat4 projection;
uniform mat4 modelview;
out vec3 normal;
out vec3 color;
void main(void)
{
    normal = mat3(modelview) * in_Normal;
    color = in_Color;
    gl_Position = projection * modelview * vec4(in_Position, 1.0);
}
)";

const char *fragmentSource = R"(#version 150
in vec3 normal;
in vec3 color;
out vec4 outColor;
void main(void)
{
    float diffuse = max(dot(normalize(normal), normalize(vec3(0.4, 0.7, 1.0))), 0.0);
    outColor = vec4(color * (0.25 + 0.75 * diffuse), 1.0);
}
)";

struct Shape {
    polykModel model;
    float x, y;
};

Shape shapes[8];
int shapeCount = 0;
unsigned int program = 0;
int spinning = 1;
float speed = 0.8f;
float angle = 0.0f;
int lastTime = 0;

// Builds one shape at (x, y) on the turntable; the build function adds its vertices.
template <typename Build> void addShape(float x, float y, float r, float g, float b, Build build) {
    polykBegin(POLYK_TRIANGLES);
    polykColor(r, g, b);
    build();
    shapes[shapeCount++] = {polykBuildModel(1), x, y};
}

void buildShapes() {
    addShape(-3, 1.3f, 0.9f, 0.4f, 0.2f, [] { polykSphere(24, 24, 0.8f); });
    addShape(-1, 1.3f, 0.2f, 0.4f, 0.9f, [] { polykCube(1.2f); });
    addShape(1, 1.3f, 0.3f, 0.8f, 0.4f, [] { polykDoughnut(0.25f, 0.6f, 16, 32); });
    addShape(3, 1.3f, 0.9f, 0.8f, 0.3f, [] { polykCone(32, 1.5f, 0.7f); });
    addShape(-3, -1.3f, 0.7f, 0.3f, 0.8f, [] { polykEllipsoid(24, 24, vec3(0.9f, 0.5f, 0.6f)); });
    addShape(-1, -1.3f, 0.3f, 0.8f, 0.8f, [] { polykCylinder(32, 1.4f, 0.5f); });
    addShape(1, -1.3f, 0.9f, 0.5f, 0.6f, [] { polykCylinderAlt(32, 1.4f, 0.2f, 0.7f); });
    addShape(3, -1.3f, 0.8f, 0.8f, 0.8f, [] { polykDodecahedron(0.6f); });
}

void display() {
    int now = glutGet(GLUT_ELAPSED_TIME);
    if (spinning) angle += speed * float(now - lastTime) / 1000.0f;
    lastTime = now;

    glClearColor(0.12f, 0.12f, 0.15f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);

    float aspect = float(glutGet(GLUT_WINDOW_WIDTH)) / float(glutGet(GLUT_WINDOW_HEIGHT));
    uploadMat4ToShader(program, "projection", perspective(45, aspect, 1, 50));
    mat4 camera = lookAt(0, 0, 9, 0, 0, 0, 0, 1, 0);
    for (int i = 0; i < shapeCount; i++) {
        mat4 place = Mult(T(shapes[i].x, shapes[i].y, 0), Mult(Ry(angle), Rx(0.4f)));
        uploadMat4ToShader(program, "modelview", Mult(camera, place));
        polykDrawModel(shapes[i].model, program);
    }
    tlDraw();
}

void keyboard(unsigned char key, int, int) {
    if (key == WREN_KEY_ESCAPE) std::exit(0);
}

void mouse(int, int state, int x, int y) {
    tlMouse(state, x, y);
    glutPostRedisplay();
}

void drag(int x, int y) {
    tlMouseDrag(x, y);
    glutPostRedisplay();
}

} // namespace

int main(int argc, char **argv) {
    glutInit(&argc, argv);
    glutInitWindowSize(720, 420);
    glutInitContextVersion(3, 2);
    if (!glutCreateWindow("Umbrix shapes")) return 1; // nothing could be shown
    glutDisplayFunc(display);
    glutKeyboardFunc(keyboard);
    glutMouseFunc(mouse);
    glutMotionFunc(drag);

    program = compileShaders(vertexSource, fragmentSource, nullptr, nullptr, nullptr, "shapes.vert",
                             "shapes.frag", nullptr, nullptr, nullptr);
    buildShapes();

    tlCreateCheckBox(10, 30, "Spin", &spinning);
    tlCreateSlider(-1, -1, 120, &speed, 0.0f, 3.0f);

    lastTime = glutGet(GLUT_ELAPSED_TIME);
    glutRepeatingTimer(16);
    glutMainLoop();
    return 0;
}
