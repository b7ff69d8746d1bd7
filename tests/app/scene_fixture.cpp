// Window, scene and off-screen target shared by the demo's in-process tests.
#include "scene_fixture.h"

#include "tackle.h"
#include "wren.h"

#include <cmath>

namespace umbrix::test {

namespace {

bool gReady = false;
const vec3 kStartVerts[3] = {{30, 30, -350}, {60, 20, -340}, {40, 40, -400}};

} // namespace

void SceneEnvironment::SetUp() {
    // The && order matters: glGetError is called only once the start has succeeded and there is a
    // context to ask.
    gReady = startSceneForTools("app_scene_tests", UMBRIX_SHADER_DIR "/simple.vert",
                                UMBRIX_SHADER_DIR "/simple.frag") != 0 &&
             glGetError() == GL_NO_ERROR;
}

bool SceneEnvironment::ready() {
    return gReady;
}

// Registered before main runs, so every test of the program finds the scene set up.
::testing::Environment *const gSceneEnvironment =
    ::testing::AddGlobalTestEnvironment(new SceneEnvironment);

// Needs a current GL context. The vertices go back first because the volume is rebuilt from the
// occluder, and the old model is disposed before its handle is overwritten, or its GL objects
// would leak.
void resetScene() {
    for (int i = 0; i < 3; ++i) shadVerts[i] = kStartVerts[i];
    rendermode = ModeNoShadows;
    polykDisposeModel(shadow);
    shadow = makeShadowVolume(&shadower, lightpos, 10);
}

void pressKey(unsigned char code, int count) {
    for (int i = 0; i < count; ++i) key(code, 0, 0);
}

// Leaves the new framebuffer bound and the viewport set to it. Completeness is only recorded here,
// for the caller to check through complete().
FrameTarget::FrameTarget() {
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glGenRenderbuffers(1, &color_);
    glBindRenderbuffer(GL_RENDERBUFFER, color_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, kFrameSize, kFrameSize);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    glGenRenderbuffers(1, &depthStencil_);
    glBindRenderbuffer(GL_RENDERBUFFER, depthStencil_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, kFrameSize, kFrameSize);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              depthStencil_);
    complete_ = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glViewport(0, 0, kFrameSize, kFrameSize);
}

FrameTarget::~FrameTarget() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteRenderbuffers(1, &color_);
    glDeleteRenderbuffers(1, &depthStencil_);
    glDeleteFramebuffers(1, &framebuffer_);
}

// The chosen mode stays in rendermode after the call, which the input tests rely on. Rows are
// stored bottom first, as glReadPixels returns them.
Frame FrameTarget::draw(int mode) {
    rendermode = mode;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, kFrameSize, kFrameSize);
    redraw();
    Frame frame;
    frame.color.resize(size_t(kFrameSize) * kFrameSize);
    frame.stencil.resize(size_t(kFrameSize) * kFrameSize);
    // Packs rows without padding, so that the one-byte stencil rows fit the vector whatever the
    // width.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, kFrameSize, kFrameSize, GL_RGBA, GL_UNSIGNED_BYTE, frame.color.data());
    glReadPixels(0, 0, kFrameSize, kFrameSize, GL_STENCIL_INDEX, GL_UNSIGNED_BYTE,
                 frame.stencil.data());
    return frame;
}

// Frame rows count from the bottom, so this is the top left corner, 160 columns by 130 rows.
bool inPanel(int x, int y) {
    return x < 160 && y >= kFrameSize - 130;
}

// Needs p.z below 0 and does not clip, so a point outside the view gives a pixel outside the
// frame. With a 512-pixel frame, (-20, -100, -440) has ndc of about (-0.145, -0.727) and lands on
// pixel (218, 69).
Pixel project(vec3 p) {
    // The frustum maps x and y in -100..100 at the near distance 320 onto the whole frame.
    const float ndcX = 320 * p.x / -p.z / 100;
    const float ndcY = 320 * p.y / -p.z / 100;
    return {int(std::floor((ndcX + 1) / 2 * kFrameSize)),
            int(std::floor((ndcY + 1) / 2 * kFrameSize))};
}

} // namespace umbrix::test
