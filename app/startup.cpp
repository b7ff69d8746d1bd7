// The start-up sequence around the scene program: the window before it, the scene after it.
#include "umbrix_app.h"

#include "tackle.h"
#include "wren.h"

// Opens the GL window and, for tests and tools, runs the start-up up to a finished scene in one
// call. The window comes first because loading shaders needs its GL context, and the scene steps
// then use the global program.
bool openDemoWindow() {
    glutInitWindowSize(512, 512);
    glutInitDisplayMode(GLUT_RGBA | GLUT_DOUBLE | GLUT_DEPTH | GLUT_STENCIL);
    glutInitContextVersion(3, 2);
    return glutCreateWindow("shadow volumes") != 0;
}

void buildScene() {
    uploadCamera();
    setBaselineState();
    buildStaticModels();
    uploadFloorTexture();
    createModeButtons();
    setupOccluder();
    shadow = makeShadowVolume(&shadower, lightpos, 10);
}

unsigned int startSceneForTools(const char *programName, const char *vertexShader,
                                const char *fragmentShader) {
    // glutInit takes arguments shaped like main's, so the name goes into a null-terminated array.
    char *argv[] = {const_cast<char *>(programName), nullptr};
    int argc = 1;
    glutInit(&argc, argv);
    if (!openDemoWindow()) return 0;
    program = loadShaders(vertexShader, fragmentShader);
    buildScene();
    return program;
}
