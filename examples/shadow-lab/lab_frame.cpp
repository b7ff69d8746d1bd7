// Frame assembly and timing.
#include "lab_frame.h"

#include "controls.h"
#include "lab_scene.h"
#include "views.h"

#include "tiller.h"
#include "wren.h"

#include <chrono>

void openLabWindow(const char *title) {
    glutInitWindowSize(kLabWindowWidth, kLabWindowHeight);
    glutInitDisplayMode(GLUT_RGBA | GLUT_DOUBLE | GLUT_DEPTH | GLUT_STENCIL);
    glutInitContextVersion(3, 2);
    glutCreateWindow(title);
}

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
    glFinish();
    lab.frameMilliseconds =
        std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count();
    tlDraw();
    drawLabLegend(height);
}

void displayLab() {
    drawLabFrame(glutGet(GLUT_WINDOW_WIDTH), glutGet(GLUT_WINDOW_HEIGHT));
    glutSwapBuffers();
}
