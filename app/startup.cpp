// The demo window, and the start-up sequence for tools: window, scene program, scene.
#include "umbrix_app.h"

#include "wren.h"

void openDemoWindow() {
    glutInitWindowSize(512, 512);
    glutInitDisplayMode(GLUT_RGBA | GLUT_DOUBLE | GLUT_DEPTH | GLUT_STENCIL);
    glutInitContextVersion(3, 2);
    glutCreateWindow("shadow volumes");
}

unsigned int startSceneForTools(const char *programName, const char *vertexShader,
                                const char *fragmentShader) {
    char *argv[] = {const_cast<char *>(programName), nullptr};
    int argc = 1;
    glutInit(&argc, argv);
    openDemoWindow();
    program = loadSceneProgram(vertexShader, fragmentShader);
    buildScene();
    return program;
}
