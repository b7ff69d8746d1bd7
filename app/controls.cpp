// Keyboard and mouse callbacks, and the render-mode radio buttons they drive.
#include "umbrix_app.h"

#include "tiller.h"
#include "wren.h"

#include <cstdlib>

namespace {

// Moves the three occluder vertices along one axis: each coordinate is widened to double, the
// step added and the sum rounded back to float.
void moveOccluder(float vec3::*axis, double step) {
    for (vec3 &v : shadVerts) v.*axis = static_cast<float>(static_cast<double>(v.*axis) + step);
}

} // namespace

void key(unsigned char code, int, int) {
    switch (code) {
    case WREN_KEY_ESCAPE:
        std::exit(0);
    case WREN_KEY_UP:
        moveOccluder(&vec3::y, kOccluderStep);
        break;
    case WREN_KEY_DOWN:
        moveOccluder(&vec3::y, -kOccluderStep);
        break;
    case WREN_KEY_LEFT:
        moveOccluder(&vec3::x, -kOccluderStep);
        break;
    case WREN_KEY_RIGHT:
        moveOccluder(&vec3::x, kOccluderStep);
        break;
    default:
        break;
    }
    polykDisposeModel(shadow);
    glutPostRedisplay();
    shadow = makeShadowVolume(&shadower, lightpos, kVolumeExtrusion);
}

void mouse(int, int state, int x, int y) {
    if (state == GLUT_DOWN) tlMouse(state, x, y);
    glutPostRedisplay();
}

void drag(int x, int y) {
    tlMouseDrag(x, y);
    glutPostRedisplay();
}

void createModeButtons() {
    tlSetPosition(20, 20);
    tlCreateRadio(-1, -1, "No shadows", &rendermode, ModeNoShadows);
    tlCreateRadio(-1, -1, "No light", &rendermode, ModeNoLight);
    tlCreateRadio(-1, -1, "Volume", &rendermode, ModeVolume);
    tlCreateRadio(-1, -1, "Shadow", &rendermode, ModeShadow);
    tlSetTextColor(0, 0, 0);
    tlSetFrameColor(0, 0, 0);
    tlSetBackgroundColor(0.5f, 0.5f, 0.5f, 0.5f);
}
