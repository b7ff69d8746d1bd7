// The lab's window and scene for a benchmark that draws: the lab's own window opener and start-up,
// with the scene shaders from the source tree.
#pragma once

#include "lab_frame.h"
#include "lab_scene.h"

#include "wren.h"

#include <cstdio>

// False, with the reason on standard error, when the window or the scene program could not be made.
inline bool startLabForBenchmark(int &argc, char **argv, const char *title) {
    glutInit(&argc, argv);
    if (!openLabWindow(title)) return false;
    if (!startLab(UMBRIX_SHADER_DIR "/simple.vert", UMBRIX_SHADER_DIR "/simple.frag")) {
        std::fprintf(stderr, "%s: the scene shaders did not load\n", argv[0]);
        return false;
    }
    return true;
}
