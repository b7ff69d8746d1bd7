// The demo's scene in a real window, built by the same steps as the program, plus an off-screen
// target with depth and an 8-bit stencil that frames are drawn into and read back from.
#pragma once

#include "umbrix_app.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace umbrix::test {

constexpr int kFrameSize = 512;

// Opens the 512 x 512 window and sets the scene up once for the whole test program.
class SceneEnvironment : public ::testing::Environment {
public:
    void SetUp() override;
    static bool ready();
};

// Puts the occluder and the render mode back to their start values and rebuilds the volume.
void resetScene();

// Presses a key `count` times through the demo's keyboard callback.
void pressKey(unsigned char code, int count = 1);

struct Rgba {
    std::uint8_t r, g, b, a;
    int sum() const { return r + g + b; }
    bool operator==(const Rgba &o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    bool operator!=(const Rgba &o) const { return !(*this == o); }
};

// One drawn frame: colours and stencil values, bottom row first (GL window coordinates).
struct Frame {
    std::vector<Rgba> color;
    std::vector<std::uint8_t> stencil;
    Rgba at(int x, int y) const { return color[size_t(y) * kFrameSize + x]; }
    int stencilAt(int x, int y) const { return stencil[size_t(y) * kFrameSize + x]; }
};

// A framebuffer of kFrameSize squared with an RGBA8 colour and a depth24-stencil8 attachment.
class FrameTarget {
public:
    FrameTarget();
    ~FrameTarget();
    FrameTarget(const FrameTarget &) = delete;
    FrameTarget &operator=(const FrameTarget &) = delete;

    bool complete() const { return complete_; }
    // Draws one frame with redraw() in the given mode and reads it back.
    Frame draw(int mode);

private:
    unsigned int framebuffer_ = 0, color_ = 0, depthStencil_ = 0;
    bool complete_ = false;
};

// The widget panel at the top left; its pixels show which mode is selected, so comparisons of
// scene pixels between modes leave it out.
bool inPanel(int x, int y);

// The pixel (GL window coordinates) that shows the eye-space point p.
struct Pixel {
    int x, y;
};
Pixel project(vec3 p);

} // namespace umbrix::test
