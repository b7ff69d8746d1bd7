// The shadow lab: the demo's room with closed casters, their shadow volumes counted by depth-pass
// or depth-fail, in two passes or one, shown as the final image, as translucent volumes, or as
// the stencil count itself. Wren opens the window and runs the loop; the panel is tiller's.
//
// Mouse: drag outside the panel to orbit the camera; the panel's widgets. Escape quits.
// shadow-lab [KEY=VALUE...] starts in the state the settings give (lab_state.h); on the web page
// the same settings come from the page's URL query.
#include "controls.h"
#include "lab_frame.h"
#include "lab_scene.h"
#include "state_link.h"

#include "wren.h"

#include <cstdio>
#include <string>

int main(int argc, char **argv) {
    glutInit(&argc, argv);
    if (!openLabWindow("shadow lab")) return 1;
    glutDisplayFunc(displayLab);
    glutKeyboardFunc(labKey);
    glutMouseFunc(labMouse);
    glutMotionFunc(labDrag);
    // The demo's scene shaders, placed beside the program.
    if (!startLab("simple.vert", "simple.frag")) {
        std::fprintf(stderr, "shadow-lab: the scene shaders simple.vert and simple.frag did not "
                             "load from the program's directory\n");
        return 1;
    }
    const std::string problem = applyStartState(argc, argv);
    if (!problem.empty()) {
        std::fprintf(stderr, "shadow-lab: %s\n", problem.c_str());
        return 2;
    }
    createLabControls();
    glutMainLoop();
    return 0;
}
