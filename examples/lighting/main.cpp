// Lighting: every polyk shape lit by the demo's scene shaders (simple.vert, simple.frag) with one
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
vec3 light = {-6, 14, 14};

// Adds one shape, coloured and moved to (x, y, z), to the open stream.
template <typename Build> void addShape(vec3 colour, float x, float y, float z, Build build) {
    polykColorv(colour);
    polykPushMatrix();
    polykTranslate(x, y, z);
    build();
    polykPopMatrix();
}

// Every ready-made polyk shape on a floor, in two rows. The tetrahedron, octahedron and
// icosahedron come with normals pointing inward (polyk.h): the scene shaders cannot light such a
// face and draw it in its own colour.
polykModel buildShapes() {
    polykBegin(POLYK_TRIANGLES);
    addShape({0.55f, 0.55f, 0.6f}, 0, -1, 0, [] {
        polykScale(44, 2, 30); // the floor: a flat box
        polykCube(1);
    });
    const float back = -6, front = 6;
    addShape({0.3f, 0.8f, 0.8f}, -15, 0, back, [] { polykCylinder(32, 4, 1.8f); });
    addShape({0.9f, 0.5f, 0.6f}, -9, 0, back, [] { polykCylinderAlt(32, 4, 0.8f, 2); });
    addShape({0.8f, 0.8f, 0.3f}, -3, 2, back, [] { polykTetrahedron(1.2f); });
    addShape({0.5f, 0.9f, 0.5f}, 3, 2, back, [] { polykOctahedron(2.2f); });
    addShape({0.6f, 0.6f, 0.95f}, 9, 2, back, [] { polykIcosahedron(2.2f); });
    addShape({0.8f, 0.8f, 0.8f}, 15, 2, back, [] { polykDodecahedron(2); });
    addShape({0.9f, 0.35f, 0.2f}, -12, 2, front, [] { polykSphere(32, 32, 2); });
    addShape({0.2f, 0.45f, 0.9f}, -6, 2, front, [] {
        polykRotate(0.6f, 0, 1, 0);
        polykCube(3.2f);
    });
    addShape({0.3f, 0.8f, 0.4f}, 0, 1.1f, front, [] { polykDoughnut(0.9f, 2, 24, 48); });
    addShape({0.95f, 0.6f, 0.2f}, 6, 0, front, [] { polykCone(32, 4, 2); });
    addShape({0.7f, 0.3f, 0.8f}, 12, 2, front,
             [] { polykEllipsoid(32, 24, SetVec3(2.4f, 1.4f, 1.6f)); });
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
    mat4 camera = lookAt(0, 20, 40, 0, 1, 0, 0, 1, 0);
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
    glutInitWindowSize(720, 420);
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
