// Bezier surface: one bicubic patch, the smooth surface that sixteen control points on a 4 x 4 grid
// define. The surface passes through the four corner points and is pulled towards the others.
// Each control point is shown as a small cube; press the left button on one and drag up or down
// to raise or lower it, and polyk builds the surface again from the moved point.
// Keys: Escape quits.
#include "polyk.h"
#include "tackle.h"
#include "vecmath.h"
#include "wren.h"

#include <cmath>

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
out vec4 outColor;
void main(void)
{
    // Both sides of the surface are lit: the normal is turned towards the viewer.
    vec3 n = normalize(normal);
    if (!gl_FrontFacing) n = -n;
    float diffuse = max(dot(n, normalize(vec3(0.3, 0.6, 1.0))), 0.0);
    outColor = vec4(colour * (0.3 + 0.7 * diffuse), 1.0);
}
)";

const float kStep = 0.05f;         // the surface is sampled every 0.05 in u and v
const float kPickRadius = 14;      // pixels around a point's centre that pick it
const float kLiftPerPixel = 0.02f; // units a point rises per pixel dragged upward

GLuint program;
polykModel surface, marker;
int picked = -1; // the control point being dragged, or -1
int lastY = 0;
bool surfaceStale = false; // a point moved since the surface was built

// guide:patch
// One bicubic patch: sixteen control points on a 4 x 4 grid in the plane z = 0, u along x and v
// along y, with the middle four raised. A patch is sixteen indices into the point array, u
// varying fastest; this one uses every point once, in order.
vec3 points[16];
int patchIndices[16];

void placePoints() {
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            bool middle = (row == 1 || row == 2) && (col == 1 || col == 2);
            points[4 * row + col] = vec3(col - 1.5f, row - 1.5f, middle ? 1.5f : 0.0f);
            patchIndices[4 * row + col] = 4 * row + col;
        }
    }
}

// Patches 0 up to (not including) 1, sampled every kStep in u and v; prints "Loaded N
// vertices." with N the number of indices, six per cell.
polykModel buildPatch() {
    return polykBuildBezierPatchModel(points, patchIndices, 0, 1, kStep);
}
// guide:end

void buildSurface() {
    polykDisposeModel(surface); // the previous surface, if any
    surface = buildPatch();
}

mat4 projection() {
    float aspect = float(glutGet(GLUT_WINDOW_WIDTH)) / float(glutGet(GLUT_WINDOW_HEIGHT));
    return perspective(45, aspect, 1, 30);
}

mat4 camera() {
    return lookAt(0, -6, 5, 0, 0, 0.5f, 0, 0, 1); // z is up
}

void display() {
    // Motion comes far more often than frames: the surface is rebuilt once per frame drawn.
    if (surfaceStale) {
        buildSurface();
        surfaceStale = false;
    }
    glClearColor(0.1f, 0.1f, 0.12f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    uploadMat4ToShader(program, "projection", projection());

    uploadMat4ToShader(program, "modelview", camera());
    uploadUniformVec3ToShader(program, "colour", SetVec3(0.3f, 0.6f, 0.9f));
    polykDrawModel(surface, program);

    for (int i = 0; i < 16; ++i) {
        uploadMat4ToShader(program, "modelview",
                           Mult(camera(), T(points[i].x, points[i].y, points[i].z)));
        vec3 colour = i == picked ? SetVec3(1, 0.3f, 0.2f) : SetVec3(1, 0.85f, 0.3f);
        uploadUniformVec3ToShader(program, "colour", colour);
        polykDrawModel(marker, program);
    }
}

// The control point whose centre lies nearest the pointer on the screen (within kPickRadius
// pixels), or -1. Each point goes through the same matrices as in display, then from clip
// coordinates to the window's pixels (y downward, as the mouse callback counts).
int pointAt(int x, int y) {
    const float width = float(glutGet(GLUT_WINDOW_WIDTH)),
                height = float(glutGet(GLUT_WINDOW_HEIGHT));
    const mat4 toClip = Mult(projection(), camera());
    int nearest = -1;
    float nearestDistance = kPickRadius;
    for (int i = 0; i < 16; ++i) {
        vec4 clip = MultVec4(toClip, vec3tovec4(points[i]));
        float px = (clip.x / clip.w + 1) / 2 * width;
        float py = (1 - clip.y / clip.w) / 2 * height;
        float distance = std::hypot(px - float(x), py - float(y));
        if (distance < nearestDistance) {
            nearest = i;
            nearestDistance = distance;
        }
    }
    return nearest;
}

void mouse(int button, int state, int x, int y) {
    if (button != GLUT_LEFT_BUTTON) return;
    picked = state == GLUT_DOWN ? pointAt(x, y) : -1;
    lastY = y;
    glutPostRedisplay();
}

void drag(int, int y) {
    if (picked < 0) return;
    points[picked].z += kLiftPerPixel * float(lastY - y); // upward on the screen lifts it
    lastY = y;
    surfaceStale = true;
    glutPostRedisplay();
}

void keyboard(unsigned char key, int, int) {
    if (key == WREN_KEY_ESCAPE) glutExit();
}

} // namespace

int main(int argc, char **argv) {
    glutInit(&argc, argv);
    glutInitWindowSize(480, 400);
    if (!glutCreateWindow("bezier surface")) return 1;
    glutDisplayFunc(display);
    glutMouseFunc(mouse);
    glutMotionFunc(drag);
    glutKeyboardFunc(keyboard);

    program = compileShaders(vertexSource, fragmentSource, nullptr, nullptr, nullptr, "patch.vert",
                             "patch.frag", nullptr, nullptr, nullptr);
    if (!program) return 1;
    placePoints();
    buildSurface();
    polykBegin(POLYK_TRIANGLES);
    polykCube(0.12f);
    marker = polykBuildModel(0);

    glutMainLoop();
    return 0;
}
