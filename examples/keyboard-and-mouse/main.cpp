// Keyboard and mouse: a camera that orbits a cube, turned by the arrow keys and by dragging with
// the left button, and every callback wren delivers printed with its codes and coordinates.
// wren gives positions in two conventions, both shown on the window: mouse and motion callbacks
// count from the top-left corner with y downward (as the window system does), keyboard callbacks
// and glutGet(WREN_MOUSE_X / WREN_MOUSE_Y) from the bottom-left corner with y upward (as GL's
// viewport does). Keys: f toggles full screen, c hides or shows the pointer, w puts it in the
// middle, Escape, Control-Q or closing the window ends the program.
#include "polyk.h"
#include "tackle.h"
#include "tiller.h"
#include "vecmath.h"
#include "wren.h"

#include <cstdio>

namespace {

const char *vertexSource = R"(#version 150
in vec3 in_Position;
uniform mat4 projection;
uniform mat4 modelview;
out vec3 cornerColour;
void main(void)
{
    // A colour cube: each corner's colour is its position (the cube spans -0.8..0.8).
    cornerColour = 0.5 + 0.6 * in_Position;
    gl_Position = projection * modelview * vec4(in_Position, 1.0);
}
)";

const char *fragmentSource = R"(#version 150
in vec3 cornerColour;
out vec4 outColor;
void main(void)
{
    outColor = vec4(cornerColour, 1.0);
}
)";

const float kKeyTurn = 0.1f;    // radians per arrow key press
const float kDragTurn = 0.01f;  // radians per pixel dragged
const float kPitchLimit = 1.5f; // the camera stops short of straight above or below

GLuint program;
polykModel cube;
float yaw = 0.5f, pitch = 0.35f; // the camera's angles around the cube
int dragX = 0, dragY = 0;        // where the last drag event was, mouse coordinates
bool pointerHidden = false;
char lastMouse[64] = "mouse: -";
char lastKey[64] = "key: -";

void turnCamera(float dYaw, float dPitch) {
    yaw += dYaw;
    pitch += dPitch;
    if (pitch > kPitchLimit) pitch = kPitchLimit;
    if (pitch < -kPitchLimit) pitch = -kPitchLimit;
    glutPostRedisplay();
}

void display() {
    glClearColor(0.2f, 0.25f, 0.35f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    float aspect = float(glutGet(GLUT_WINDOW_WIDTH)) / float(glutGet(GLUT_WINDOW_HEIGHT));
    uploadMat4ToShader(program, "projection", perspective(45, aspect, 0.5f, 20));
    // The camera orbits at distance 5: turn the world by the camera's angles, then step back.
    mat4 camera = Mult(T(0, 0, -5), Mult(Rx(pitch), Ry(-yaw)));
    uploadMat4ToShader(program, "modelview", camera);
    polykDrawModel(cube, program);
    tlDraw();
}

void reshape(int width, int height) {
    std::printf("reshape %d x %d\n", width, height);
}

void key(unsigned char code, int x, int y) {
    std::printf("key %3d at %d, %d%s%s%s\n", code, x, y,
                glutKeyIsDown(WREN_KEY_SHIFT) ? " shift" : "",
                glutKeyIsDown(WREN_KEY_CONTROL) ? " control" : "",
                glutKeyIsDown(WREN_KEY_OPTION) ? " alt" : "");
    std::snprintf(lastKey, sizeof lastKey, "key %d at %d, %d", code, x, y);
    switch (code) {
    case WREN_KEY_LEFT:
        turnCamera(-kKeyTurn, 0);
        break;
    case WREN_KEY_RIGHT:
        turnCamera(kKeyTurn, 0);
        break;
    case WREN_KEY_UP:
        turnCamera(0, kKeyTurn);
        break;
    case WREN_KEY_DOWN:
        turnCamera(0, -kKeyTurn);
        break;
    case WREN_KEY_ESCAPE:
        glutExit();
        break;
    case 'f':
        glutToggleFullScreen();
        break;
    case 'c':
        pointerHidden = !pointerHidden;
        pointerHidden ? glutHideCursor() : glutShowCursor();
        break;
    case 'w':
        glutWarpPointer(glutGet(GLUT_WINDOW_WIDTH) / 2, glutGet(GLUT_WINDOW_HEIGHT) / 2);
        break;
    default:
        break;
    }
    glutPostRedisplay();
}

void keyUp(unsigned char code, int x, int y) {
    std::printf("key up %3d at %d, %d\n", code, x, y);
}

void mouse(int button, int state, int x, int y) {
    std::printf("mouse button %d %s at %d, %d\n", button, state == GLUT_DOWN ? "down" : "up", x, y);
    std::snprintf(lastMouse, sizeof lastMouse, "mouse %d at %d, %d", button, x, y);
    dragX = x;
    dragY = y;
    glutPostRedisplay();
}

// Dragging to the right turns the camera to the right; dragging down (y grows) tilts it down.
void motion(int x, int y) {
    std::printf("drag to %d, %d\n", x, y);
    std::snprintf(lastMouse, sizeof lastMouse, "drag to %d, %d", x, y);
    turnCamera(kDragTurn * float(x - dragX), -kDragTurn * float(y - dragY));
    dragX = x;
    dragY = y;
}

void passive(int x, int y) {
    std::printf("move to %d, %d (window %d, %d)\n", x, y, glutGet(WREN_MOUSE_X),
                glutGet(WREN_MOUSE_Y));
}

void buildPanel() {
    tlSetPosition(8, 4);
    tlSetBackgroundColor(0.05f, 0.05f, 0.1f, 0.6f);
    tlCreateStaticString(0, 14, "Mouse: x, y from the top left, y down");
    tlCreateStaticString(-1, -1, "Keys: x, y from the bottom left, y up");
    tlCreateDynamicString(-1, -1, lastMouse);
    tlCreateDynamicString(-1, -1, lastKey);
}

} // namespace

int main(int argc, char **argv) {
    glutInit(&argc, argv);
    glutInitWindowSize(480, 360);
    if (!glutCreateWindow("keyboard and mouse")) return 1; // nothing could be shown
    glutDisplayFunc(display);
    glutReshapeFunc(reshape);
    glutKeyboardFunc(key);
    glutKeyboardUpFunc(keyUp);
    glutMouseFunc(mouse);
    glutMotionFunc(motion);
    glutPassiveMotionFunc(passive);

    program = compileShaders(vertexSource, fragmentSource, nullptr, nullptr, nullptr, "cube.vert",
                             "cube.frag", nullptr, nullptr, nullptr);
    if (!program) return 1;
    polykBegin(POLYK_TRIANGLES);
    polykCube(1.6f);
    cube = polykBuildModel(0);
    buildPanel();

    std::printf("OpenGL %s on %s\n", reinterpret_cast<const char *>(glGetString(GL_VERSION)),
                reinterpret_cast<const char *>(glGetString(GL_RENDERER)));
    glutMainLoop();
    std::printf("loop ended after %d ms\n", glutGet(GLUT_ELAPSED_TIME));
    return 0;
}
