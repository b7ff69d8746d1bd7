// umbrix_frame_bench [FRAMES]
// Draws FRAMES frames (default 300) of each render mode in a real 512 x 512 window, finishing
// the GL work of every frame, and prints each mode's median frame time, its ratio to mode 0 and
// the widget overlay's share of a mode 0 frame. Needs an X display.
#include "umbrix_app.h"

#include "tackle.h"
#include "tiller.h"
#include "wren.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

constexpr int kWarmUpFrames = 20;

double medianMs(const std::function<void()> &prepare, const std::function<void()> &timed,
                int frames) {
    std::vector<double> times;
    for (int i = 0; i < kWarmUpFrames + frames; ++i) {
        prepare();
        glFinish();
        const auto start = std::chrono::steady_clock::now();
        timed();
        glFinish();
        const auto end = std::chrono::steady_clock::now();
        if (i >= kWarmUpFrames)
            times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char **argv) {
    const int frames = argc > 1 ? std::atoi(argv[1]) : 300;
    if (frames < 1) {
        std::fprintf(stderr, "usage: %s [FRAMES >= 1]\n", argv[0]);
        return 2;
    }
    if (!startSceneForTools("umbrix_frame_bench", UMBRIX_SHADER_DIR "/simple.vert",
                            UMBRIX_SHADER_DIR "/simple.frag")) {
        std::fprintf(stderr, "umbrix_frame_bench: the scene shaders did not load\n");
        return 1;
    }

    const char *names[] = {"No shadows", "No light", "Volume", "Shadow"};
    double modeMs[4];
    std::printf("%d frames per mode, 512 x 512, median of glFinish-ed frames\n", frames);
    for (int mode = 0; mode < 4; ++mode) {
        rendermode = mode;
        modeMs[mode] = medianMs([] {}, redraw, frames);
        std::printf("mode %d %-10s  %8.3f ms  %5.2fx mode 0\n", mode, names[mode], modeMs[mode],
                    modeMs[mode] / modeMs[0]);
    }

    // The overlay alone, drawn over a finished mode 0 scene.
    rendermode = 0;
    const double overlayMs = medianMs(
        [] {
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
            render(&shadower);
        },
        tlDraw, frames);
    std::printf("overlay (tlDraw)     %8.3f ms  %5.1f%% of a mode 0 frame\n", overlayMs,
                100 * overlayMs / modeMs[0]);
    return 0;
}
