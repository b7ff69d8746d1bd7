// shadow-lab-screenshots OUTPUT_DIR
// Draws the lab in a real window in the guide's states and saves each picture, panel included, as
// a PNG in OUTPUT_DIR; a picture of two states shows them side by side. Each state is the text
// the lab takes on its command line and in its page's URL (lab_state.h), printed with the file
// name so the guide can link the picture to its live state. Needs an X display.
#include "controls.h"
#include "lab_frame.h"
#include "lab_scene.h"
#include "lab_state.h"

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

// The guide's pictures: one state, or two side by side (settings separated by spaces).
struct Picture {
    const char *file;
    const char *states[2];
};
const Picture kPictures[] = {
    {"shadow-lab-count.png", {"view=count", nullptr}},
    {"shadow-lab-inside.png",
     {"camera=inside technique=depth-pass", "camera=inside technique=depth-fail"}},
    {"shadow-lab-leak.png", {"preset=leak", "preset=leak builder=cpu"}},
    {"shadow-lab-false-shadow.png", {"preset=false-shadow", "preset=false-shadow builder=cpu"}},
    {"shadow-lab-steps.png",
     {"technique=depth-pass passes=two stage=2", "technique=depth-fail passes=two stage=2"}},
    {"shadow-lab-silhouettes.png", {"silhouettes=on", nullptr}},
};

// The frame in the given state, from the lab's start state.
bool shootState(const char *state, umbrix::tools::RgbImage &image) {
    resetLab();
    const std::string problem = applyLabState(state, ' ');
    if (!problem.empty()) {
        std::fprintf(stderr, "shadow-lab-screenshots: %s\n", problem.c_str());
        return false;
    }
    image = shoot();
    return true;
}

// The page's query for a state: its settings joined by '&'.
std::string query(const char *state) {
    std::string text = state;
    for (char &c : text)
        if (c == ' ') c = '&';
    return text;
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
    for (const Picture &picture : kPictures) {
        umbrix::tools::RgbImage left, right;
        if (!shootState(picture.states[0], left)) return 1;
        std::printf("%s: ?%s", picture.file, query(picture.states[0]).c_str());
        if (picture.states[1]) {
            if (!shootState(picture.states[1], right)) return 1;
            left = sideBySide(left, right);
            std::printf(" and ?%s", query(picture.states[1]).c_str());
        }
        std::printf("\n");
        saved &= umbrix::tools::writePng(out + "/" + picture.file, left);
    }
    return saved ? 0 : 1;
}
