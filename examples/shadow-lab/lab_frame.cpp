// Frame assembly and timing.
#include "lab_frame.h"

#include "controls.h"
#include "lab_scene.h"
#include "views.h"

#include "tiller.h"
#include "wren.h"

#include <chrono>

bool openLabWindow(const char *title) {
    glutInitWindowSize(kLabWindowWidth, kLabWindowHeight);
    glutInitDisplayMode(GLUT_RGBA | GLUT_DOUBLE | GLUT_DEPTH | GLUT_STENCIL);
    glutInitContextVersion(3, 2);
    return glutCreateWindow(title) != 0;
}

namespace {

// Returns once the GL has drawn everything asked of it so far. glFinish does that natively, but a
// browser's WebGL finish() returns without waiting for the GPU (measured: 0.1 ms for a draw that
// takes 45); reading one pixel back waits in both (in the browser, plus a round trip to its GPU
// process, about half a millisecond).
void waitUntilDrawn() {
    unsigned char pixel[4];
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
}

} // namespace

void drawLabImage(int width, int height) {
    glViewport(0, 0, width, height);
    updateVolumes();
    setLabCamera(width, height);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    drawLabView();
}

void drawLabFrame(int width, int height) {
    // The readout shows how long the GPU took for the scene, volume rebuilding included.
    const auto start = std::chrono::steady_clock::now();
    drawLabImage(width, height);
    waitUntilDrawn();
    lab.frameMilliseconds =
        std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count();
    updateLabPanel();
    tlDraw();
    drawLabLegend(height);
}

void displayLab() {
    drawLabFrame(glutGet(GLUT_WINDOW_WIDTH), glutGet(GLUT_WINDOW_HEIGHT));
    glutSwapBuffers();
}
