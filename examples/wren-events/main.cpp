// wren-events: prints every callback the layer delivers, with its codes and coordinates.
// Keys: f toggles full screen, c hides or shows the pointer, w puts it in the middle, t starts or
// stops a pulsing background, Escape, Control-Q or closing the window ends the program.
#include "wren.h"

#include <cmath>
#include <cstdio>

namespace {

bool pulsing = false, pointerHidden = false;

void display() {
    const float t = pulsing ? float(glutGet(GLUT_ELAPSED_TIME)) / 1000.0f : 0.0f;
    glClearColor(0.2f, 0.25f + 0.15f * std::sin(t * 3.0f), 0.35f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

void reshape(int width, int height) {
    std::printf("reshape %d x %d\n", width, height);
}

void key(unsigned char code, int x, int y) {
    std::printf("key %3d at %d, %d%s%s%s\n", code, x, y,
                glutKeyIsDown(WREN_KEY_SHIFT) ? " shift" : "",
                glutKeyIsDown(WREN_KEY_CONTROL) ? " control" : "",
                glutKeyIsDown(WREN_KEY_OPTION) ? " alt" : "");
    switch (code) {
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
    case 't':
        pulsing = !pulsing;
        glutRepeatingTimer(pulsing ? 20 : 0);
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
}

void motion(int x, int y) {
    std::printf("drag to %d, %d\n", x, y);
}

void passive(int x, int y) {
    std::printf("move to %d, %d (window %d, %d)\n", x, y, glutGet(WREN_MOUSE_X),
                glutGet(WREN_MOUSE_Y));
}

} // namespace

int main(int argc, char **argv) {
    glutInit(&argc, argv);
    glutInitWindowSize(480, 360);
    if (!glutCreateWindow("wren events")) return 1; // nothing could be shown
    glutSetWindowTitle("wren events");
    std::printf("OpenGL %s on %s\n", reinterpret_cast<const char *>(glGetString(GL_VERSION)),
                reinterpret_cast<const char *>(glGetString(GL_RENDERER)));
    glutDisplayFunc(display);
    glutReshapeFunc(reshape);
    glutKeyboardFunc(key);
    glutKeyboardUpFunc(keyUp);
    glutMouseFunc(mouse);
    glutMotionFunc(motion);
    glutPassiveMotionFunc(passive);
    glutMainLoop();
    std::printf("loop ended after %d ms\n", glutGet(GLUT_ELAPSED_TIME));
    return 0;
}
