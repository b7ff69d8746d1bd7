// Widgets: every kind of tiller widget on one panel, drawn over a window whose background it
// controls. tiller keeps a table of widgets, each pointing at a variable of the program: the
// program draws them with tlDraw after its scene and hands them the mouse (tlMouse,
// tlMouseDrag); a widget changes its variable, and the next frame shows the change.
// Drag the sliders or pick from the palettes to change the colour, tick "Stripes" to draw bands,
// choose across or down with the radio buttons, use the steppers for their number, "Reset" to go
// back to grey. Drag the panel by its background. Close the window or choose "Quit" from the
// menu to end.
#include "tiller.h"
#include "wren.h"

#include <cstdio>

namespace {

float red = 0.3f, green = 0.35f, blue = 0.4f;
int stripes = 1, bands = 4;
int direction = 0; // 0: bands across, 1: bands down
float brightness = 1.0f;
char status[64] = "";

void reset() {
    red = green = blue = 0.35f;
    brightness = 1.0f;
}
void quit() {
    glutExit();
}

void display() {
    std::snprintf(status, sizeof status, "Colour %.2f %.2f %.2f", red, green, blue);
    glDisable(GL_SCISSOR_TEST);
    const float r = red * brightness, g = green * brightness, b = blue * brightness;
    glClearColor(r, g, b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    int width = glutGet(GLUT_WINDOW_WIDTH), height = glutGet(GLUT_WINDOW_HEIGHT);
    if (stripes && bands > 0) {
        glEnable(GL_SCISSOR_TEST);
        glClearColor(r * 0.8f, g * 0.8f, b * 0.8f, 1);
        for (int i = 0; i < bands; i += 2) {
            if (direction == 0)
                glScissor(0, height * i / bands, width, height / bands);
            else
                glScissor(width * i / bands, 0, width / bands, height);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        glDisable(GL_SCISSOR_TEST);
    }
    tlDraw();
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

    // A second column: the colour as a box and as a drop, a smaller palette, the brightness,
    // and the bands' direction.
    tlCreateStaticString(230, 50, "Colour");
    tlCreateColorBox(230, 70, &red, &green, &blue);
    tlCreateColorDrop(260, 70, &red, &green, &blue);
    tlCreateSmallColorPalette(230, 100, &red, &green, &blue);
    tlCreateStaticString(230, 160, "Brightness");
    tlCreateSlider(230, 180, 96, &brightness, 0.2f, 1.0f);
    tlCreateDisplayFloat(230, 200, "x ", &brightness);
    tlCreateRadio(230, 270, "Across", &direction, 0);
    tlCreateRadio(230, 290, "Down", &direction, 1);
}

} // namespace

int main(int argc, char **argv) {
    glutInit(&argc, argv);
    glutInitWindowSize(480, 360);
    if (!glutCreateWindow("widgets")) return 1; // nothing could be shown
    glutDisplayFunc(display);
    glutMouseFunc(mouse);
    glutMotionFunc(drag);
    buildPanel();
    glutMainLoop();
    return 0;
}
