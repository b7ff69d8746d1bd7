// The lab's frames in a 3.2 core context, checked against a CPU reference: a point on a surface
// is in shadow when the segment from it to the light crosses a caster face that faces the light,
// and its stencil count is the number of such crossings.
#include "lab_frame.h"
#include "lab_scene.h"
#include "views.h"

#include "umbrix_test_support.h"

#include <GL/glcorearb.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

using umbrix::test::GLContext;

namespace {

constexpr int kSize = 512;

// The context and the lab, set up once for the whole program.
class LabEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        context = std::make_unique<GLContext>(kSize, kSize);
        ready = context->ok() &&
                startLab(UMBRIX_SHADER_DIR "/simple.vert", UMBRIX_SHADER_DIR "/simple.frag");
    }
    void TearDown() override { context.reset(); }

    static inline std::unique_ptr<GLContext> context;
    static inline bool ready = false;
};
::testing::Environment *const gLabEnvironment =
    ::testing::AddGlobalTestEnvironment(new LabEnvironment);

struct Rgb {
    int r, g, b;
};

int distance(Rgb a, Rgb b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// A drawn frame read back from the back buffer, bottom row first.
struct Frame {
    std::vector<std::uint8_t> rgba;
    std::vector<float> depth;
    Rgb at(int x, int y) const {
        const std::uint8_t *p = &rgba[(std::size_t(y) * kSize + x) * 4];
        return {p[0], p[1], p[2]};
    }
    float depthAt(int x, int y) const { return depth[std::size_t(y) * kSize + x]; }
    bool operator==(const Frame &o) const { return rgba == o.rgba; }
};

Frame readFrame() {
    glFinish();
    Frame frame;
    frame.rgba.resize(std::size_t(kSize) * kSize * 4);
    frame.depth.resize(std::size_t(kSize) * kSize);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, kSize, kSize, GL_RGBA, GL_UNSIGNED_BYTE, frame.rgba.data());
    glReadPixels(0, 0, kSize, kSize, GL_DEPTH_COMPONENT, GL_FLOAT, frame.depth.data());
    return frame;
}

Frame drawView(int view, int technique, int passes) {
    lab.view = view;
    lab.technique = technique;
    lab.passes = passes;
    drawLabImage(kSize, kSize);
    return readFrame();
}

// The scene alone, all lit or all unlit.
Frame drawPlainScene(bool lit) {
    glViewport(0, 0, kSize, kSize);
    updateVolumes();
    setLabCamera(kSize, kSize);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    drawLabScene(lit);
    return readFrame();
}

// Segment from a to b against triangle p0 p1 p2 (Moller-Trumbore), ends excluded.
bool segmentCrosses(vec3 a, vec3 b, vec3 p0, vec3 p1, vec3 p2) {
    const vec3 dir = VectorSub(b, a);
    const vec3 e1 = VectorSub(p1, p0), e2 = VectorSub(p2, p0);
    const vec3 h = cross(dir, e2);
    const double det = dot(e1, h);
    if (std::fabs(det) < 1e-12) return false;
    const vec3 s = VectorSub(a, p0);
    const double u = dot(s, h) / det;
    if (u < 0 || u > 1) return false;
    const vec3 q = cross(s, e1);
    const double v = dot(dir, q) / det;
    if (v < 0 || u + v > 1) return false;
    const double t = dot(e2, q) / det;
    return t > 1e-4 && t < 1 - 1e-4;
}

// How many caster faces that face the light the segment from p to the light crosses.
int referenceCount(vec3 p) {
    int count = 0;
    const vec4 light = {lab.light.x, lab.light.y, lab.light.z, 1};
    for (int k = 0; k < kCasterKinds; ++k) {
        if (!lab.casterOn[k]) continue;
        const CasterMesh &mesh = lab.meshes[k];
        for (std::size_t f = 0; f < mesh.faces.size(); ++f) {
            if (dot(mesh.planes[f], light) <= 0) continue;
            const auto &c = mesh.faces[f];
            count += segmentCrosses(p, lab.light, mesh.positions[c[0]], mesh.positions[c[1]],
                                    mesh.positions[c[2]]);
        }
    }
    return count;
}

struct Probe {
    int x, y;     // pixel
    int expected; // reference count
};

// Floor points on a grid whose pixel shows that very point (the depth buffer agrees) and whose
// reference count does not change within a unit and a half around it, so that the probes keep
// clear of shadow edges.
std::vector<Probe> floorProbes(const Frame &scene) {
    const mat4 toClip = Mult(lab.projection, lab.modelview);
    std::vector<Probe> probes;
    for (float x = -96; x <= 96; x += 4) {
        for (float z = -324; z >= -516; z -= 4) {
            const vec3 p(x, -100, z);
            const vec4 clip = MultVec4(toClip, vec4{p.x, p.y, p.z, 1});
            if (clip.w <= 0) continue;
            const float px = (clip.x / clip.w + 1) / 2 * kSize,
                        py = (clip.y / clip.w + 1) / 2 * kSize;
            const int ix = int(std::floor(px)), iy = int(std::floor(py));
            if (ix < 0 || iy < 0 || ix >= kSize || iy >= kSize) continue;
            const float depth = (clip.z / clip.w + 1) / 2;
            if (std::fabs(scene.depthAt(ix, iy) - depth) > 2e-5f) continue;
            const int count = referenceCount(p);
            bool steady = true;
            for (const vec3 d :
                 {vec3(1.5f, 0, 0), vec3(-1.5f, 0, 0), vec3(0, 0, 1.5f), vec3(0, 0, -1.5f)})
                steady = steady && referenceCount(VectorAdd(p, d)) == count;
            if (steady) probes.push_back({ix, iy, count});
        }
    }
    return probes;
}

class LabFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(LabEnvironment::ready) << "no GL context or the scene shaders did not load";
        resetLab();
    }
    void TearDown() override { resetLab(); }

    // Draws the lit and unlit scene and finds the probes for the current camera and light.
    void prepare() {
        lit = drawPlainScene(true);
        unlit = drawPlainScene(false);
        probes = floorProbes(lit);
    }

    // The probes whose pixel in `frame` shows the other state (shadowed or lit) than the
    // reference; probes whose lit and unlit colours lie too close to tell are left out.
    int shadowMismatches(const Frame &frame, int *judged) const {
        int mismatches = 0;
        *judged = 0;
        for (const Probe &p : probes) {
            const Rgb l = lit.at(p.x, p.y), u = unlit.at(p.x, p.y), c = frame.at(p.x, p.y);
            if (distance(l, u) < 12) continue;
            ++*judged;
            const bool shadowed = distance(c, u) < distance(c, l);
            mismatches += shadowed != (p.expected > 0);
        }
        return mismatches;
    }

    int probesWith(bool shadowed) const {
        int n = 0;
        for (const Probe &p : probes) n += (p.expected > 0) == shadowed;
        return n;
    }

    Frame lit, unlit;
    std::vector<Probe> probes;
};

// The eye behind the triangle, inside its volume: depth-pass counts one too few everywhere and
// turns the shadows inside out; depth-fail does not depend on where the eye is.
TEST_F(LabFrameTest, InsideTheTrianglesVolumeDepthFailMatchesTheReferenceAndDepthPassDoesNot) {
    placeCameraInsideTriangleVolume();
    ASSERT_GT(referenceCount(cameraEye(lab.camera)), 0) << "the eye is not inside a volume";
    prepare();
    ASSERT_GT(probesWith(true), 100);
    ASSERT_GT(probesWith(false), 20);

    for (int passes : {TwoPasses, OnePass}) {
        int judged = 0;
        EXPECT_EQ(shadowMismatches(drawView(FinalView, DepthFail, passes), &judged), 0)
            << "depth-fail, passes " << passes;
        EXPECT_GT(judged, 100);
        const int wrong = shadowMismatches(drawView(FinalView, DepthPass, passes), &judged);
        EXPECT_GT(wrong, judged * 9 / 10) << "depth-pass, passes " << passes;
    }
}

// From outside every volume both techniques are right, and they agree pixel for pixel.
TEST_F(LabFrameTest, OutsideTheVolumesBothTechniquesMatchTheReferenceAndEachOther) {
    ASSERT_EQ(referenceCount(cameraEye(lab.camera)), 0);
    prepare();
    ASSERT_GT(probesWith(true), 100);
    ASSERT_GT(probesWith(false), 100);

    const Frame depthPass = drawView(FinalView, DepthPass, OnePass);
    const Frame depthFail = drawView(FinalView, DepthFail, OnePass);
    int judged = 0;
    EXPECT_EQ(shadowMismatches(depthPass, &judged), 0);
    EXPECT_GT(judged, 200);
    EXPECT_EQ(shadowMismatches(depthFail, &judged), 0);
    long differing = 0;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            differing += distance(depthPass.at(x, y), depthFail.at(x, y)) > 0;
    EXPECT_EQ(differing, 0);
}

// Each caster on its own casts the shadow the reference expects, with either technique.
TEST_F(LabFrameTest, EveryCasterAloneCastsTheReferenceShadow) {
    for (int alone = 0; alone < kCasterKinds; ++alone) {
        for (int k = 0; k < kCasterKinds; ++k) lab.casterOn[k] = k == alone;
        prepare();
        EXPECT_GT(probesWith(true), 5) << casterName(CasterKind(alone));
        for (int technique : {DepthPass, DepthFail}) {
            int judged = 0;
            EXPECT_EQ(shadowMismatches(drawView(FinalView, technique, OnePass), &judged), 0)
                << casterName(CasterKind(alone)) << ", technique " << technique;
            EXPECT_GT(judged, 200) << casterName(CasterKind(alone));
        }
    }
}

// Two-sided stencil in one pass counts exactly as culling front and back faces in two passes.
TEST_F(LabFrameTest, OnePassAndTwoPassesGiveIdenticalPixels) {
    for (bool inside : {false, true}) {
        resetLab();
        if (inside) placeCameraInsideTriangleVolume();
        for (int technique : {DepthPass, DepthFail})
            for (int view : {FinalView, VolumesView, CountView})
                EXPECT_TRUE(drawView(view, technique, TwoPasses) ==
                            drawView(view, technique, OnePass))
                    << "technique " << technique << ", view " << view
                    << (inside ? ", camera inside" : ", camera outside");
    }
}

// The count view's colour at each probe is the level of the reference count: 0 in the open,
// 1 behind one caster, 2 where the sphere's volume runs inside the triangle's.
TEST_F(LabFrameTest, CountViewShowsTheNumberOfVolumesAtEachPixel) {
    prepare();
    int seen[3] = {0, 0, 0};
    int wrong = 0;
    const Frame counts = drawView(CountView, DepthFail, OnePass);
    for (const Probe &p : probes) {
        if (p.expected > 2) continue;
        // Each level's colour blended over the unlit scene; the nearest one is shown.
        const Rgb under = unlit.at(p.x, p.y), shown = counts.at(p.x, p.y);
        int best = -1, bestDistance = 1 << 30;
        for (int i = 0; i < kCountLevels - 1; ++i) {
            const CountLevel &level = kCountScale[i];
            const auto mix = [&](float c, int s) {
                return int(std::lround(c * 255 * kCountOpacity + s * (1 - kCountOpacity)));
            };
            const int d = distance(
                shown, {mix(level.r, under.r), mix(level.g, under.g), mix(level.b, under.b)});
            if (d < bestDistance) bestDistance = d, best = level.stencil;
        }
        ++seen[p.expected];
        if (best != p.expected && ++wrong <= 5)
            ADD_FAILURE() << "pixel (" << p.x << ", " << p.y << ") shows count " << best
                          << ", the reference says " << p.expected;
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_GT(seen[0], 50);
    EXPECT_GT(seen[1], 50);
    EXPECT_GT(seen[2], 5);
}

} // namespace
