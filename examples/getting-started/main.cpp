// My first Umbrix program: a lit doughnut in a window of its own. wren opens the window and
// calls back, tackle loads the shaders, polyk builds the model, vecmath makes the matrices and
// tiller draws a slider that turns the doughnut. Keys: c changes the colour, Escape quits.
#include "polyk.h"
#include "tackle.h"
#include "tiller.h"
#include "vecmath.h"
#include "wren.h"

#include <cstdlib>

namespace {

unsigned int program; // first.vert + first.frag
polykModel doughnut;
float turn = 0.9f;   // radians about the horizontal axis; the slider edits it
int colourIndex = 0; // the c key steps it
const vec3 colours[] = {{0.95f, 0.55f, 0.15f}, {0.2f, 0.45f, 0.95f}, {0.3f, 0.8f, 0.35f}};

// guide:display
void display() {
    glClearColor(0.1f, 0.1f, 0.12f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);

    float aspect = float(glutGet(GLUT_WINDOW_WIDTH)) / float(glutGet(GLUT_WINDOW_HEIGHT));
    uploadMat4ToShader(program, "projection", perspective(45, aspect, 0.5f, 20));
    mat4 camera = lookAt(0, 0.5f, 4, 0, 0, 0, 0, 1, 0);
    uploadMat4ToShader(program, "modelview", Mult(camera, Rx(turn)));
    uploadUniformVec3ToShader(program, "tint", colours[colourIndex]);
    polykDrawModel(doughnut, program);

    tlDraw(); // the widgets, over the scene
    // No glutSwapBuffers: wren shows the frame when display returns.
}
// guide:end

// guide:input
void keyboard(unsigned char key, int, int) {
    if (key == 'c') {
        colourIndex = (colourIndex + 1) % 3;
        glutPostRedisplay(); // wren redraws only when asked
    }
    if (key == WREN_KEY_ESCAPE) std::exit(0);
}

// The toolkit takes the window's mouse coordinates as wren delivers them (y downward).
void mouse(int, int state, int x, int y) {
    tlMouse(state, x, y);
    glutPostRedisplay();
}

void drag(int x, int y) {
    tlMouseDrag(x, y);
    glutPostRedisplay();
}
// guide:end

} // namespace

// guide:main
int main(int argc, char **argv) {
    glutInit(&argc, argv); // also makes the program's folder the working directory
    glutInitWindowSize(480, 360);
    // The window's GL context is current from here on; 0 means no window (wren has said why).
    if (glutCreateWindow("my first Umbrix program") == 0) return 1;
    glutDisplayFunc(display);
    glutKeyboardFunc(keyboard);
    glutMouseFunc(mouse);
    glutMotionFunc(drag);

    // guide:shaders
    program = loadShaders("first.vert", "first.frag");
    if (program == 0) return 1; // tackle has said which file it could not read
    // guide:end

    polykBegin(POLYK_TRIANGLES);
    polykDoughnut(0.35f, 0.9f, 24, 48);
    doughnut = polykBuildModel(1); // 1: merge repeated vertices, draw indexed

    tlCreateStaticString(10, 20, "Turn");
    tlCreateSlider(-1, -1, 160, &turn, -3.1f, 3.1f); // -1, -1: below the previous widget

    glutMainLoop();
    return 0;
}
// guide:end
