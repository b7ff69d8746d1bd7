// Animation: a clock whose hands move with time. glutRepeatingTimer asks wren for a redraw every
// 16 ms; each redraw reads the time since the program started (GLUT_ELAPSED_TIME, milliseconds)
// and turns the hands by it, so they keep the same speed however many frames the machine manages.
// tiller shows the time between the last two frames.
// Start it as `animation --at SECONDS` to stop the clock at that time: the timer is not started
// and every frame is the same (the tests compare pictures that way).
// Keys: space pauses and resumes, Escape quits.
#include "polyk.h"
#include "tackle.h"
#include "tiller.h"
#include "vecmath.h"
#include "wren.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const char *vertexSource = R"(#version 150
in vec3 in_Position;
uniform mat4 projection;
uniform mat4 model;
void main(void)
{
    gl_Position = projection * model * vec4(in_Position, 1.0);
}
)";

const char *fragmentSource = R"(#version 150
uniform vec3 colour;
out vec4 outColor;
void main(void)
{
    outColor = vec4(colour, 1.0);
}
)";

const float kTurn = 6.2831853f;    // one full turn, in radians
const float kFastTurnSeconds = 5;  // the long hand goes round in 5 s
const float kSlowTurnSeconds = 60; // the short one in a minute
const int kTimerMs = 16;

GLuint program;
polykModel face, tick, longHand, shortHand;
bool stopped = false; // started with --at: the clock stays at `seconds`
bool paused = false;  // space: the clock waits, the frames go on
float seconds = 0;    // the clock's time
int lastFrameMs = 0;  // GLUT_ELAPSED_TIME at the previous frame
float frameMs = 0;    // shown by tiller
char clockText[32] = "";

// A bar from the centre outwards (along +y), length long and width wide, lying at depth z.
polykModel buildBar(float length, float width, float z) {
    polykBegin(POLYK_TRIANGLES);
    polykTranslate(0, length / 2, z);
    polykScale(width, length, 0.01f);
    polykCube(1);
    return polykBuildModel(0);
}

void buildClock() {
    polykBegin(POLYK_TRIANGLES);
    polykRotate(kTurn / 4, 1, 0, 0); // the cylinder stands along y: turn it to face the viewer
    polykCylinder(64, 0.02f, 1);
    face = polykBuildModel(1);
    tick = buildBar(0.12f, 0.03f, 0.02f);
    longHand = buildBar(0.85f, 0.04f, 0.04f);
    shortHand = buildBar(0.55f, 0.07f, 0.03f);
}

void draw(polykModel model, mat4 place, float r, float g, float b) {
    uploadMat4ToShader(program, "model", place);
    uploadUniformVec3ToShader(program, "colour", SetVec3(r, g, b));
    polykDrawModel(model, program);
}

void display() {
    // guide:spin
    int now = glutGet(GLUT_ELAPSED_TIME);
    if (!stopped) {
        frameMs = float(now - lastFrameMs);
        if (!paused) seconds += frameMs / 1000.0f;
    }
    lastFrameMs = now;
    // guide:end
    std::snprintf(clockText, sizeof clockText, "Clock at %.2f s", seconds);

    glClearColor(0.12f, 0.14f, 0.18f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    // A flat view: 1.2 units from the centre to the nearer edge of the window.
    float aspect = float(glutGet(GLUT_WINDOW_WIDTH)) / float(glutGet(GLUT_WINDOW_HEIGHT));
    uploadMat4ToShader(program, "projection",
                       ortho(-1.2f * aspect, 1.2f * aspect, -1.2f, 1.2f, -1, 1));

    draw(face, IdentityMatrix(), 0.92f, 0.9f, 0.85f);
    for (int hour = 0; hour < 12; ++hour)
        draw(tick, Mult(Rz(kTurn * hour / 12), T(0, 0.82f, 0)), 0.2f, 0.2f, 0.25f);
    // Clockwise is a negative turn about z (z points at the viewer).
    draw(shortHand, Rz(-kTurn * seconds / kSlowTurnSeconds), 0.15f, 0.15f, 0.2f);
    draw(longHand, Rz(-kTurn * seconds / kFastTurnSeconds), 0.85f, 0.2f, 0.15f);
    tlDraw();
}

void keyboard(unsigned char key, int, int) {
    if (key == ' ') paused = !paused;
    if (key == WREN_KEY_ESCAPE) glutExit();
}

// `--at SECONDS` stops the clock at that time. False, having said why, when SECONDS is not a
// finite number.
bool readStoppedTime(int argc, char **argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--at") != 0) continue;
        const char *text = i + 1 < argc ? argv[i + 1] : "";
        char *end = nullptr;
        const float at = std::strtof(text, &end);
        if (end == text || *end != '\0' || !std::isfinite(at)) {
            std::fprintf(stderr, "animation: --at needs a time in seconds, not \"%s\"\n", text);
            return false;
        }
        stopped = true;
        seconds = at;
    }
    return true;
}

} // namespace

int main(int argc, char **argv) {
    if (!readStoppedTime(argc, argv)) return 2;
    glutInit(&argc, argv);
    glutInitWindowSize(480, 400);
    if (!glutCreateWindow("animation")) return 1;
    glutDisplayFunc(display);
    glutKeyboardFunc(keyboard);

    program = compileShaders(vertexSource, fragmentSource, nullptr, nullptr, nullptr, "clock.vert",
                             "clock.frag", nullptr, nullptr, nullptr);
    if (!program) return 1;
    buildClock();
    tlSetPosition(8, 4);
    tlCreateDisplayFloat(0, 14, "Frame time (ms) ", &frameMs);
    tlCreateDynamicString(-1, -1, clockText);

    lastFrameMs = glutGet(GLUT_ELAPSED_TIME);
    if (!stopped) glutRepeatingTimer(kTimerMs); // a redraw every 16 ms from now on
    glutMainLoop();
    return 0;
}
