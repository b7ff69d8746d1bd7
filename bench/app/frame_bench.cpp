// umbrix_frame_bench [FRAMES]
// Draws FRAMES frames (default 500) of each render mode in a real 512 x 512 window, finishing
// the GL work of every frame, and prints each mode's median frame time, its ratio to mode 0 and
// the widget overlay's share of a mode 0 frame. The kinds of frame take turns, so a change in
// the machine's load during the run affects them all alike. Needs an X display.
#include "umbrix_app.h"

#include "tiller.h"
#include "wren.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

constexpr int kWarmUpRounds = 20;

struct FrameKind {
    const char *name;
    std::function<void()> prepare; // not timed
    std::function<void()> draw;    // timed, up to and including glFinish
    std::vector<double> times;
};

double median(std::vector<double> values) {
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

void clearAndRender() {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    render(&shadower);
}

std::function<void()> frameInMode(int mode) {
    return [mode] {
        rendermode = mode;
        redraw();
    };
}

} // namespace

int main(int argc, char **argv) {
    const int frames = argc > 1 ? std::atoi(argv[1]) : 500;
    if (frames < 1) {
        std::fprintf(stderr, "usage: %s [FRAMES >= 1]\n", argv[0]);
        return 2;
    }
    if (!startSceneForTools("umbrix_frame_bench", UMBRIX_SHADER_DIR "/simple.vert",
                            UMBRIX_SHADER_DIR "/simple.frag")) {
        std::fprintf(stderr, "umbrix_frame_bench: the scene shaders did not load\n");
        return 1;
    }

    const auto nothing = [] {};
    std::vector<FrameKind> kinds = {
        {"mode 0 No shadows", nothing, frameInMode(ModeNoShadows), {}},
        {"mode 1 No light", nothing, frameInMode(ModeNoLight), {}},
        {"mode 2 Volume", nothing, frameInMode(ModeVolume), {}},
        {"mode 3 Shadow", nothing, frameInMode(ModeShadow), {}},
        {"mode 0 without overlay", nothing, clearAndRender, {}},
        // tlDraw over a finished scene pays a GL flush of its own, so it overstates the overlay.
        {"tlDraw alone", clearAndRender, tlDraw, {}},
    };
    for (int round = 0; round < kWarmUpRounds + frames; ++round) {
        for (FrameKind &kind : kinds) {
            kind.prepare();
            glFinish();
            const auto start = std::chrono::steady_clock::now();
            kind.draw();
            glFinish();
            const auto end = std::chrono::steady_clock::now();
            if (round >= kWarmUpRounds)
                kind.times.push_back(
                    std::chrono::duration<double, std::milli>(end - start).count());
        }
    }

    std::printf("%d frames of each kind, 512 x 512, median of glFinish-ed frames\n", frames);
    const double mode0 = median(kinds[0].times);
    for (const FrameKind &kind : kinds) {
        const double ms = median(kind.times);
        std::printf("%-24s %8.3f ms  %5.2fx mode 0\n", kind.name, ms, ms / mode0);
    }
    const double withoutOverlay = median(kinds[4].times);
    std::printf("overlay: %.3f ms, %.1f%% of a mode 0 frame\n", mode0 - withoutOverlay,
                100 * (mode0 - withoutOverlay) / mode0);
    return 0;
}
