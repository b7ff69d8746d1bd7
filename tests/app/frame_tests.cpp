// Frames of the four render modes drawn into a target with depth and stencil and read back.
#include "scene_fixture.h"

#include <GL/glcorearb.h>

#include <cstdlib>
#include <memory>

using namespace umbrix::test;

namespace {

// Floor points (on white checker squares) inside and outside the initial triangle's shadow, and
// the triangle's centroid.
const vec3 kFloorInShadow(-20, -100, -440);
const vec3 kFloorInLight(-80, -100, -350);
const vec3 kOccluderCentroid(130.0f / 3, 30, -1090.0f / 3);
// The bottom rows of the frame show nothing but the floor (the sphere's lowest point is at 96).
constexpr int kFloorOnlyRows = 90;

class FrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(SceneEnvironment::ready()) << "no window, scene program or GL context";
        resetScene();
        target = std::make_unique<FrameTarget>();
        ASSERT_TRUE(target->complete());
    }
    void TearDown() override {
        target.reset();
        resetScene();
    }

    std::unique_ptr<FrameTarget> target;
};

int uniformInt(const char *name) {
    GLint value = -1;
    glGetUniformiv(program, glGetUniformLocation(program, name), &value);
    return value;
}

void expectBaseline(int mode) {
    GLint value = 0;
    glGetIntegerv(GL_DEPTH_FUNC, &value);
    EXPECT_EQ(value, GL_LESS) << "mode " << mode;
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST)) << "mode " << mode;
    EXPECT_TRUE(glIsEnabled(GL_CULL_FACE)) << "mode " << mode;
    glGetIntegerv(GL_CULL_FACE_MODE, &value);
    EXPECT_EQ(value, GL_BACK) << "mode " << mode;
    EXPECT_FALSE(glIsEnabled(GL_STENCIL_TEST)) << "mode " << mode;
    GLboolean depthMask = GL_FALSE, colorMask[4] = {GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE};
    glGetBooleanv(GL_DEPTH_WRITEMASK, &depthMask);
    glGetBooleanv(GL_COLOR_WRITEMASK, colorMask);
    EXPECT_TRUE(depthMask) << "mode " << mode;
    for (GLboolean channel : colorMask) EXPECT_TRUE(channel) << "mode " << mode;
    glGetIntegerv(GL_CURRENT_PROGRAM, &value);
    EXPECT_EQ(static_cast<unsigned int>(value), program) << "mode " << mode;
    EXPECT_EQ(uniformInt("enable_light"), 1) << "mode " << mode;
    EXPECT_EQ(uniformInt("enable_texture"), 0) << "mode " << mode;
}

// Within one step per channel: where two fragments of a surface tie in depth, the passes drawn
// with GL_LEQUAL may keep the other one, whose interpolated values differ in the last bit. The
// unlit and lit colours of a pixel lie further apart than that, even on black checker squares.
bool sameColour(Rgba a, Rgba b) {
    return std::abs(a.r - b.r) <= 1 && std::abs(a.g - b.g) <= 1 && std::abs(a.b - b.b) <= 1;
}

// Mode 3 must match mode 1 wherever the stencil count is odd and mode 0 wherever it is even.
// Returns the number of shadowed pixels.
long expectShadowComposition(const Frame &lit, const Frame &unlit, const Frame &shadowed,
                             const char *what) {
    long shadowedPixels = 0, mismatches = 0;
    for (int y = 0; y < kFrameSize; ++y) {
        for (int x = 0; x < kFrameSize; ++x) {
            if (inPanel(x, y)) continue;
            const bool odd = shadowed.stencilAt(x, y) & 1;
            shadowedPixels += odd;
            const Rgba expected = odd ? unlit.at(x, y) : lit.at(x, y);
            if (!sameColour(shadowed.at(x, y), expected) && ++mismatches <= 5)
                ADD_FAILURE() << what << ": pixel (" << x << ", " << y << ") stencil "
                              << shadowed.stencilAt(x, y) << " does not match its "
                              << (odd ? "unlit" : "lit") << " colour: " << int(shadowed.at(x, y).r)
                              << "," << int(shadowed.at(x, y).g) << "," << int(shadowed.at(x, y).b)
                              << " vs " << int(expected.r) << "," << int(expected.g) << ","
                              << int(expected.b);
        }
    }
    EXPECT_EQ(mismatches, 0) << what;
    return shadowedPixels;
}

} // namespace

TEST_F(FrameTest, ShadowModeCountsThePixelsInsideTheVolumeAndDrawsThemUnlit) {
    const Frame lit = target->draw(0);
    const Frame unlit = target->draw(1);
    const Frame shadowed = target->draw(3);

    const Pixel in = project(kFloorInShadow);
    EXPECT_EQ(shadowed.stencilAt(in.x, in.y), 1);
    EXPECT_EQ(shadowed.at(in.x, in.y), unlit.at(in.x, in.y));
    EXPECT_LT(unlit.at(in.x, in.y).sum() * 2, lit.at(in.x, in.y).sum()) << "shadow too faint";

    const Pixel out = project(kFloorInLight);
    EXPECT_EQ(shadowed.stencilAt(out.x, out.y), 0);
    EXPECT_EQ(shadowed.at(out.x, out.y), lit.at(out.x, out.y));

    // The viewer sees the triangle's lit side; the volume lies behind it.
    const Pixel occluder = project(kOccluderCentroid);
    const Rgba red = shadowed.at(occluder.x, occluder.y);
    EXPECT_EQ(shadowed.stencilAt(occluder.x, occluder.y), 0);
    EXPECT_EQ(red, lit.at(occluder.x, occluder.y));
    EXPECT_GT(red.r, 2 * red.g);
    EXPECT_GT(red.r, 2 * red.b);

    EXPECT_GT(expectShadowComposition(lit, unlit, shadowed, "start"), 5000);
}

// Past 55 up presses the light is behind the triangle's plane. The shadow then falls on the
// ceiling and the right wall (at 56 presses a thin band), and the triangle, seen from its unlit
// side, lies in its own shadow. A volume wound inside out would leave these pixels at 0. None of
// it reaches the floor: the raised triangle lies at y >= 48, two units below the light at most,
// and the few rays that pass it going down reach the floor's height only at x >= 800.
TEST_F(FrameTest, ShadowStaysWhenTheLightPassesBehindTheOccluder) {
    struct Case {
        int presses;
        Pixel onCeiling; // inside the shadow, with a pixel of margin all round
        long minimumShadowedPixels;
    };
    const Case cases[] = {{56, {147, 451}, 200}, {80, {348, 473}, 2500}};
    for (const Case &c : cases) {
        resetScene();
        pressKey(29, c.presses);
        const Frame lit = target->draw(0);
        const Frame unlit = target->draw(1);
        const Frame shadowed = target->draw(3);
        const std::string what = std::to_string(c.presses) + " up presses";
        EXPECT_GE(expectShadowComposition(lit, unlit, shadowed, what.c_str()),
                  c.minimumShadowedPixels)
            << what;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                EXPECT_EQ(shadowed.stencilAt(c.onCeiling.x + dx, c.onCeiling.y + dy), 1) << what;
        EXPECT_LT(shadowed.at(c.onCeiling.x, c.onCeiling.y).sum(),
                  lit.at(c.onCeiling.x, c.onCeiling.y).sum())
            << what;
        long shadowedFloor = 0;
        for (int y = 0; y < kFloorOnlyRows; ++y)
            for (int x = 0; x < kFrameSize; ++x) shadowedFloor += shadowed.stencilAt(x, y) & 1;
        EXPECT_EQ(shadowedFloor, 0) << what;
    }
}

TEST_F(FrameTest, NoLightModeIsDarkerWhereverTheSceneIsLit) {
    const Frame lit = target->draw(0);
    const Frame unlit = target->draw(1);
    long litPixels = 0;
    for (int y = 0; y < kFrameSize; ++y) {
        for (int x = 0; x < kFrameSize; ++x) {
            if (inPanel(x, y) || lit.at(x, y).sum() == 0) continue;
            ++litPixels;
            const Rgba a = lit.at(x, y), b = unlit.at(x, y);
            ASSERT_LT(b.sum(), a.sum()) << "pixel (" << x << ", " << y << ")";
            ASSERT_TRUE(b.r <= a.r && b.g <= a.g && b.b <= a.b)
                << "pixel (" << x << ", " << y << ")";
        }
    }
    EXPECT_GT(litPixels, kFrameSize * kFrameSize / 2);
}

// The light stands above the sphere: its underside, which the viewer also sees, stays dark.
TEST_F(FrameTest, SphereIsDarkOnTheSideAwayFromTheLight) {
    const Frame lit = target->draw(0);
    const Pixel top = project(vec3(60, -50 + 16, -360 + 12));
    const Pixel bottom = project(vec3(60, -50 - 16, -360 + 12));
    EXPECT_LT(lit.at(bottom.x, bottom.y).sum() * 2, lit.at(top.x, top.y).sum());
}

// The volume is built without a normal of its own and keeps whatever normal the builder holds;
// its faces must read as grey whatever that normal is.
TEST_F(FrameTest, VolumeModeShowsGreyFacesThatHideTheSceneBehindThem) {
    struct Case {
        const char *name;
        vec3 builderNormal;
    };
    const Case cases[] = {
        {"pointing down, away from the light (the light marker's last normal at start-up)",
         {0, -1, 0}},
        {"the occluder's normal", {1, 1, 1}},
        {"zero", {0, 0, 0}},
    };
    for (const Case &c : cases) {
        polykBegin(POLYK_TRIANGLES);
        polykNormalv(c.builderNormal);
        polykDisposeModel(shadow);
        shadow = makeShadowVolume(&shadower, lightpos, 10);

        const Frame lit = target->draw(0);
        const Frame volume = target->draw(2);
        long changed = 0;
        for (int y = 0; y < kFrameSize; ++y) {
            for (int x = 0; x < kFrameSize; ++x) {
                if (inPanel(x, y) || volume.at(x, y) == lit.at(x, y)) continue;
                ++changed;
                const Rgba grey = volume.at(x, y);
                ASSERT_TRUE(grey.r == grey.g && grey.g == grey.b)
                    << c.name << ": pixel (" << x << ", " << y << ") changed but is not grey";
                // Well above the near black (18) that the ambient share of the volume's colour
                // 0.2 alone would give.
                ASSERT_GE(grey.r, 26)
                    << c.name << ": pixel (" << x << ", " << y << ") is " << int(grey.r);
            }
        }
        EXPECT_GT(changed, 5000) << c.name;
    }
}

TEST_F(FrameTest, RenderLeavesOutAMissingOccluder) {
    ShadObj noArray = {nullptr, shadNormal, 3};
    const Frame withOccluder = target->draw(0);
    const Pixel occluder = project(kOccluderCentroid);
    for (ShadObj *record : {&noArray, static_cast<ShadObj *>(nullptr)}) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        render(record);
        Rgba pixel;
        glReadPixels(occluder.x, occluder.y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
        EXPECT_NE(pixel, withOccluder.at(occluder.x, occluder.y));
        EXPECT_GT(pixel.sum(), 3 * 150) << "the back wall behind the triangle is missing";
    }
}

TEST_F(FrameTest, UnknownModeDrawsOnlyTheOverlay) {
    const Frame frame = target->draw(7);
    long lit = 0, panel = 0;
    for (int y = 0; y < kFrameSize; ++y)
        for (int x = 0; x < kFrameSize; ++x)
            (inPanel(x, y) ? panel : lit) += frame.at(x, y).sum() > 0;
    EXPECT_EQ(lit, 0);
    EXPECT_GT(panel, 100) << "the radio buttons are missing";
}

TEST_F(FrameTest, EveryModeRestoresTheBaselineState) {
    for (int mode : {0, 1, 2, 3, 7, -1}) {
        target->draw(mode);
        expectBaseline(mode);
    }
}
