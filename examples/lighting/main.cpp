// Lighting: polyk shapes lit by the demo's scene shaders (simple.vert, simple.frag) with one
// point light: diffuse light where a surface faces the light, a specular highlight where it
// mirrors the light towards the eye, and an ambient base everywhere. The shapes are built in
// world coordinates (polyk's matrix stack places them while they are built), so the shaders get
// the camera as their modelview matrix and the light's world position as it is. The small white
// ball marks the light (the shader draws surfaces that close to it in their own colour).
// Keys: the arrow keys move the light left, right, up and down; Page Up and Page Down move it
// back and forth; Escape quits.
#include "polyk.h"
#include "tackle.h"
#include "vecmath.h"
#include "wren.h"

namespace {

const float kLightStep = 2.0f; // units per key press

GLuint program;
polykModel shapes, lightMarker;
vec3 light = {-8, 14, 10};

// Adds one shape, coloured and moved to (x, y, z), to the open stream.
template <typename Build> void addShape(vec3 colour, float x, float y, float z, Build build) {
    polykColorv(colour);
    polykPushMatrix();
    polykTranslate(x, y, z);
    build();
    polykPopMatrix();
}

polykModel buildShapes() {
    polykBegin(POLYK_TRIANGLES);
    addShape({0.55f, 0.55f, 0.6f}, 0, -1, 0, [] {
        polykScale(36, 2, 24); // the floor: a flat box
        polykCube(1);
    });
    addShape({0.9f, 0.35f, 0.2f}, -10, 4, 0, [] { polykSphere(32, 32, 4); });
    addShape({0.2f, 0.45f, 0.9f}, 0, 3.5f, -2, [] {
        polykRotate(0.6f, 0, 1, 0);
        polykCube(6);
    });
    addShape({0.3f, 0.8f, 0.4f}, 10, 2, 2, [] { polykDoughnut(1.5f, 3.5f, 24, 48); });
    return polykBuildModel(1);
}

polykModel buildLightMarker() {
    polykBegin(POLYK_TRIANGLES);
    polykColor(1, 1, 1);
    polykSphere(12, 12, 0.7f);
    return polykBuildModel(1);
}

void display() {
    glClearColor(0.08f, 0.08f, 0.1f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);

    float aspect = float(glutGet(GLUT_WINDOW_WIDTH)) / float(glutGet(GLUT_WINDOW_HEIGHT));
    uploadMat4ToShader(program, "projectionMatrix", perspective(40, aspect, 1, 200));
    mat4 camera = lookAt(0, 16, 34, 0, 2, 0, 0, 1, 0);
    uploadMat4ToShader(program, "modelviewMatrix", camera);
    uploadUniformVec3ToShader(program, "lightpos", light); // world coordinates, as the shapes
    uploadUniformIntToShader(program, "enable_light", 1);
    uploadUniformIntToShader(program, "enable_texture", 0);
    polykDrawModel(shapes, program);

    // The marker is built at the origin; its modelview moves it to the light.
    uploadMat4ToShader(program, "modelviewMatrix", Mult(camera, T(light.x, light.y, light.z)));
    polykDrawModel(lightMarker, program);
}

void keyboard(unsigned char key, int, int) {
    switch (key) {
    case WREN_KEY_LEFT:
        light.x -= kLightStep;
        break;
    case WREN_KEY_RIGHT:
        light.x += kLightStep;
        break;
    case WREN_KEY_UP:
        light.y += kLightStep;
        break;
    case WREN_KEY_DOWN:
        light.y -= kLightStep;
        break;
    case WREN_KEY_PAGE_UP:
        light.z -= kLightStep;
        break;
    case WREN_KEY_PAGE_DOWN:
        light.z += kLightStep;
        break;
    case WREN_KEY_ESCAPE:
        glutExit();
        break;
    default:
        return;
    }
    glutPostRedisplay();
}

} // namespace

int main(int argc, char **argv) {
    glutInit(&argc, argv);
    glutInitWindowSize(640, 400);
    if (!glutCreateWindow("lighting")) return 1;
    glutDisplayFunc(display);
    glutKeyboardFunc(keyboard);

    program = loadShaders("simple.vert", "simple.frag");
    if (!program) return 1;
    shapes = buildShapes();
    lightMarker = buildLightMarker();

    glutMainLoop();
    return 0;
}
