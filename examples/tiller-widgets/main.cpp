// tiller-widgets: a settings panel drawn with tiller over a window whose background it controls.
// Drag the sliders or pick from the palette to change the colour, tick "Stripes" to draw bands,
// use the steppers for their number, "Reset" to go back to grey. Drag the panel by its
// background. Close the window or choose "Quit" from the menu to end.
#include "tiller.h"
#include "wren.h"

#include <cstdio>

namespace {

float red = 0.3f, green = 0.35f, blue = 0.4f;
int stripes = 1, bands = 4;
char status[64] = "";

void reset() {
    red = green = blue = 0.35f;
}
void quit() {
    glutExit();
}

void display() {
    std::snprintf(status, sizeof status, "Colour %.2f %.2f %.2f", red, green, blue);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(red, green, blue, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    int width = glutGet(GLUT_WINDOW_WIDTH), height = glutGet(GLUT_WINDOW_HEIGHT);
    if (stripes && bands > 0) {
        glEnable(GL_SCISSOR_TEST);
        glClearColor(red * 0.8f, green * 0.8f, blue * 0.8f, 1);
        for (int i = 0; i < bands; i += 2) {
            glScissor(0, height * i / bands, width, height / bands);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        glDisable(GL_SCISSOR_TEST);
    }
    tlDraw();
    glutSwapBuffers();
}

void mouse(int, int state, int x, int y) {
    tlMouse(state, x, y);
    glutPostRedisplay();
}

void drag(int x, int y) {
    tlMouseDrag(x, y);
    glutPostRedisplay();
}

void buildPanel() {
    tlSetPosition(20, 10);
    tlSetBackgroundColor(0.1f, 0.1f, 0.1f, 0.6f);
    tlCreateMenu(0, 20, "File");
    tlCreateMenuItem("Reset colour", reset);
    tlCreateMenuItem("Quit", quit);
    tlCreateStaticString(0, 50, "Background");
    tlCreateSliderColorGroup(0, 70, 120, &red, &green, &blue);
    tlCreateColorPalette(0, 150, &red, &green, &blue);
    tlCreateCheckBox(0, 270, "Stripes", &stripes);
    tlCreateSteppers(120, 270, &bands);
    tlCreateDisplayInt(145, 270, "", &bands);
    tlCreateButton(0, 298, "Reset", reset);
    tlCreateDynamicString(0, 326, status);
}

} // namespace

int main(int argc, char **argv) {
    glutInit(&argc, argv);
    glutInitWindowSize(480, 360);
    if (!glutCreateWindow("tiller widgets")) return 1; // nothing could be shown
    glutDisplayFunc(display);
    glutMouseFunc(mouse);
    glutMotionFunc(drag);
    buildPanel();
    glutMainLoop();
    return 0;
}
