// shadow-lab-screenshots OUTPUT_DIR
// Draws the lab in a real window in a few set-ups and saves each frame, panel included, as a PNG:
// final.png, volumes.png and count.png (the three views from the start position),
// inside-depth-pass.png and inside-depth-fail.png (the camera inside the triangle's volume) and
// inside-both.png (those two side by side). Needs an X display.
#include "controls.h"
#include "lab_frame.h"
#include "lab_scene.h"

#include "png_file.h"
#include "wren.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

constexpr int kWidth = kLabWindowWidth, kHeight = kLabWindowHeight;

umbrix::tools::RgbImage readFrame() {
    umbrix::tools::RgbImage image;
    image.width = kWidth;
    image.height = kHeight;
    std::vector<std::uint8_t> rgba(std::size_t(kWidth) * kHeight * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    image.pixels.resize(std::size_t(kWidth) * kHeight * 3);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            for (int c = 0; c < 3; ++c)
                image.pixels[(std::size_t(kHeight - 1 - y) * kWidth + x) * 3 + c] =
                    rgba[(std::size_t(y) * kWidth + x) * 4 + c];
    return image;
}

umbrix::tools::RgbImage shoot() {
    drawLabFrame(kWidth, kHeight);
    umbrix::tools::RgbImage image = readFrame();
    glutSwapBuffers();
    return image;
}

// The two frames side by side with a white gap between them.
umbrix::tools::RgbImage sideBySide(const umbrix::tools::RgbImage &a,
                                   const umbrix::tools::RgbImage &b) {
    constexpr int kGap = 6;
    umbrix::tools::RgbImage both;
    both.width = a.width + kGap + b.width;
    both.height = a.height;
    both.pixels.assign(std::size_t(both.width) * both.height * 3, 255);
    for (int y = 0; y < both.height; ++y) {
        std::uint8_t *row = &both.pixels[std::size_t(y) * both.width * 3];
        std::copy_n(&a.pixels[std::size_t(y) * a.width * 3], a.width * 3, row);
        std::copy_n(&b.pixels[std::size_t(y) * b.width * 3], b.width * 3,
                    row + (a.width + kGap) * 3);
    }
    return both;
}

} // namespace

int main(int argc, char **argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", argv[0]);
        return 2;
    }
    const std::string out = argv[1];
    int one = 1;
    glutInit(&one, argv);
    if (!openLabWindow("shadow lab")) return 1;
    if (!startLab("simple.vert", "simple.frag")) return 1;
    createLabControls();

    bool saved = true;
    saved &= umbrix::tools::writePng(out + "/final.png", shoot());
    lab.view = VolumesView;
    saved &= umbrix::tools::writePng(out + "/volumes.png", shoot());
    lab.view = CountView;
    saved &= umbrix::tools::writePng(out + "/count.png", shoot());

    lab.view = FinalView;
    placeCameraInsideTriangleVolume();
    lab.technique = DepthPass;
    const umbrix::tools::RgbImage depthPass = shoot();
    lab.technique = DepthFail;
    const umbrix::tools::RgbImage depthFail = shoot();
    saved &= umbrix::tools::writePng(out + "/inside-depth-pass.png", depthPass);
    saved &= umbrix::tools::writePng(out + "/inside-depth-fail.png", depthFail);
    saved &= umbrix::tools::writePng(out + "/inside-both.png", sideBySide(depthPass, depthFail));
    return saved ? 0 : 1;
}
