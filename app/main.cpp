// Umbrix: stencil shadow volumes in one window. Opens the window, registers the callbacks, loads
// the scene shaders from the program's own directory, builds the scene and runs the event loop.
#include "umbrix_app.h"

#include "tackle.h"
#include "wren.h"

int main(int argc, char **argv) {
    glutInit(&argc, argv);
    if (!openDemoWindow()) return 1; // nothing could be shown
    glutDisplayFunc(redraw);
    glutKeyboardFunc(key);
    glutMouseFunc(mouse);
    glutMotionFunc(drag);
    program = loadShaders("simple.vert", "simple.frag");
    buildScene();
    glutMainLoop();
    return 0;
}
