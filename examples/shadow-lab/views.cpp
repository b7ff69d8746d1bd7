// The three views. Each starts from a cleared frame and ends with the baseline state.
#include "views.h"

#include "stages.h"

#include "tackle.h"
#include "wren.h"

#include <algorithm>

namespace {

const char *kQuadVertex = R"(#version 150
in vec2 in_Position;
void main(void)
{
    gl_Position = vec4(in_Position, 0.0, 1.0);
}
)";

const char *kQuadFragment = R"(#version 150
uniform vec3 color;
out vec4 outColor;
void main(void)
{
    outColor = vec4(color, 1.0);
}
)";

// Silhouette edges over the image.
constexpr float kSilhouette[4] = {0.1f, 0.95f, 0.95f, 1};
// Volume faces in the volumes view: facing the viewer, facing away.
constexpr float kFrontFace[4] = {0.2f, 0.9f, 0.3f, 0.25f};
constexpr float kBackFace[4] = {0.9f, 0.2f, 0.9f, 0.25f};
constexpr int kSwatchSize = 12;

// A flat colour over the whole window: a two-triangle strip in clip coordinates.
struct FullWindowQuad {
    unsigned int program = 0, vao = 0, buffer = 0;
    int color = -1;
};

const FullWindowQuad &fullWindowQuad() {
    static FullWindowQuad quad;
    if (quad.program) return quad;
    quad.program =
        compileShaders(kQuadVertex, kQuadFragment, nullptr, nullptr, nullptr,
                       "shadow-lab quad.vert", "shadow-lab quad.frag", nullptr, nullptr, nullptr);
    glBindAttribLocation(quad.program, 0, "in_Position");
    glLinkProgram(quad.program);
    quad.color = glGetUniformLocation(quad.program, "color");
    const float corners[8] = {-1, -1, 1, -1, -1, 1, 1, 1};
    glGenVertexArrays(1, &quad.vao);
    glBindVertexArray(quad.vao);
    glGenBuffers(1, &quad.buffer);
    glBindBuffer(GL_ARRAY_BUFFER, quad.buffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glEnableVertexAttribArray(0);
    glBindVertexArray(0);
    return quad;
}

void fillWindow(const CountLevel &level) {
    const FullWindowQuad &quad = fullWindowQuad();
    glUseProgram(quad.program);
    glUniform3f(quad.color, level.r, level.g, level.b);
    glBindVertexArray(quad.vao);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

void drawFinal() {
    countShadowVolumes(labShadowScene(), Technique(lab.technique), StencilPasses(lab.passes));
    drawShadowedScene(labShadowScene());
}

// The final image, then the volumes blended over it: faces towards the viewer in one colour, away
// from it in another, hidden where the scene is nearer.
void drawVolumesOver() {
    drawFinal();
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glCullFace(GL_FRONT);
    setLabVolumeColor(kBackFace[0], kBackFace[1], kBackFace[2], kBackFace[3]);
    drawLabVolumes(VolumeSides | VolumeLightCap | VolumeDarkCap);
    glCullFace(GL_BACK);
    setLabVolumeColor(kFrontFace[0], kFrontFace[1], kFrontFace[2], kFrontFace[3]);
    drawLabVolumes(VolumeSides | VolumeLightCap | VolumeDarkCap);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

// The count read back without reading the stencil buffer: one full-window pass per level, each
// drawn only where the stored count equals the level's (the last level: where no other did),
// blended over the unlit scene so that the surfaces stay recognisable.
void showStencilCounts() {
    endStencilCounting();
    glDepthFunc(GL_LEQUAL);
    drawLabScene(false);
    glDepthFunc(GL_LESS);
    glEnable(GL_STENCIL_TEST);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendColor(0, 0, 0, kCountOpacity);
    glBlendFunc(GL_CONSTANT_ALPHA, GL_ONE_MINUS_CONSTANT_ALPHA);
    // Each pass zeroes the counts it shows, so the last pass finds exactly the pixels no other
    // level claimed. Level 0 goes first: a later pass's zeroes must not meet a 0 pass still to
    // come.
    const auto show = [](const CountLevel &level, GLenum test) {
        glStencilFunc(test, level.stencil, 0xff);
        glStencilOp(GL_KEEP, GL_KEEP, GL_ZERO);
        fillWindow(level);
    };
    for (int i = 0; i < kCountLevels - 1; ++i)
        if (kCountScale[i].stencil == 0) show(kCountScale[i], GL_EQUAL);
    for (int i = 0; i < kCountLevels - 1; ++i)
        if (kCountScale[i].stencil != 0) show(kCountScale[i], GL_EQUAL);
    show(kCountScale[kCountLevels - 1], GL_NOTEQUAL);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_STENCIL_TEST);
}

void drawCounts() {
    countShadowVolumes(labShadowScene(), Technique(lab.technique), StencilPasses(lab.passes));
    showStencilCounts();
}

// The frame stopped after lab.stage: the counts as they stand, or the final image after shading.
void drawStage() {
    const StencilPasses passes = StencilPasses(lab.passes);
    // (Two passes have a stage more than one: a later stage of two becomes one's last.)
    lab.stage = std::min(lab.stage, stageCount(passes) - 1);
    const int stage = lab.stage;
    if (isShadingStage(passes, stage)) {
        drawFinal();
        return;
    }
    // Stage 0 fills the depths and counts nothing; stage i has run i counting passes.
    countShadowVolumes(labShadowScene(), Technique(lab.technique), passes, stage);
    showStencilCounts();
}

// The silhouette edges over whatever the frame shows, none hidden.
void drawSilhouettesOver() {
    glDisable(GL_DEPTH_TEST);
    setLabVolumeColor(kSilhouette[0], kSilhouette[1], kSilhouette[2], kSilhouette[3]);
    lab.silhouetteEdges = drawBuiltSilhouettes();
    glEnable(GL_DEPTH_TEST);
}

void drawFrameInView() {
    if (lab.stage != kRunning) {
        drawStage();
        return;
    }
    switch (lab.view) {
    case VolumesView:
        drawVolumesOver();
        break;
    case CountView:
        drawCounts();
        break;
    default:
        drawFinal();
        break;
    }
}

} // namespace

const CountLevel kCountScale[kCountLevels] = {
    {"-1", 255, 0.1f, 0.3f, 0.9f},  {"0", 0, 0.15f, 0.15f, 0.15f}, {"1", 1, 0.9f, 0.8f, 0.2f},
    {"2", 2, 0.95f, 0.45f, 0.1f},   {"3", 3, 0.85f, 0.1f, 0.1f},   {"4", 4, 0.8f, 0.2f, 0.8f},
    {"other", 0, 1.0f, 1.0f, 1.0f},
};

void drawLabView() {
    drawFrameInView();
    if (lab.silhouettes) drawSilhouettesOver();
}

void drawCountSwatch(int level, int left, int top, int windowHeight) {
    const CountLevel &l = kCountScale[level];
    glEnable(GL_SCISSOR_TEST);
    glScissor(left, windowHeight - top - kSwatchSize, kSwatchSize, kSwatchSize);
    glClearColor(l.r, l.g, l.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glClearColor(0, 0, 0, 0);
    glDisable(GL_SCISSOR_TEST);
}
