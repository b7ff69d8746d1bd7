// The lab's frames in a 3.2 core context, checked against a CPU reference: a point on a surface
// is in shadow when the segment from it to the light crosses a caster face that faces the light,
// and its stencil count is the number of such crossings.
#include "lab_frame.h"
#include "lab_scene.h"
#include "presets.h"
#include "stages.h"
#include "views.h"

#include "umbrix_test_support.h"

#include <GL/glcorearb.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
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

long differingPixels(const Frame &a, const Frame &b) {
    long n = 0;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) n += distance(a.at(x, y), b.at(x, y)) > 0;
    return n;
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
    for (int k = 0; k < kCasterKinds; ++k) {
        if (!lab.casterOn[k]) continue;
        const CasterMesh &mesh = lab.meshes[k];
        const float tolerance = lightPlaneTolerance(mesh, lab.light);
        for (std::size_t f = 0; f < mesh.faces.size(); ++f) {
            if (!faceIsLit(mesh.planes[f], lab.light, tolerance)) continue;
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
    vec3 point;   // the surface point the pixel shows
};

// Where a point lands in the frame: its pixel and depth; false when it lies behind the eye or
// outside the frame.
bool project(vec3 p, int *x, int *y, float *depth) {
    const vec4 clip = MultVec4(Mult(lab.projection, lab.modelview), vec4{p.x, p.y, p.z, 1});
    if (clip.w <= 0) return false;
    *x = int(std::floor((clip.x / clip.w + 1) / 2 * kSize));
    *y = int(std::floor((clip.y / clip.w + 1) / 2 * kSize));
    *depth = (clip.z / clip.w + 1) / 2;
    return *x >= 0 && *y >= 0 && *x < kSize && *y < kSize;
}

constexpr float kSameDepth = 2e-5f;

// A probe at p when its pixel shows that very point (the depth buffer agrees) and its reference
// count is the same at the given points around it, so that probes keep clear of shadow edges.
void addProbe(const Frame &scene, vec3 p, std::initializer_list<vec3> around,
              std::vector<Probe> &probes) {
    int x = 0, y = 0;
    float depth = 0;
    if (!project(p, &x, &y, &depth) || std::fabs(scene.depthAt(x, y) - depth) > kSameDepth) return;
    const int count = referenceCount(p);
    for (const vec3 &q : around)
        if (referenceCount(q) != count) return;
    probes.push_back({x, y, count, p});
}

// The room's surfaces as grids: a corner, two steps along the surface, and the steps' counts.
struct Grid {
    vec3 origin, u, v;
    int nu, nv;
};
const Grid kRoomGrids[] = {
    {{-96, -100, -324}, {4, 0, 0}, {0, 0, -4}, 49, 49}, // floor
    {{-96, 100, -324}, {8, 0, 0}, {0, 0, -8}, 25, 25},  // ceiling
    {{-96, -96, -520}, {8, 0, 0}, {0, 8, 0}, 25, 25},   // back wall
    {{-100, -96, -324}, {0, 8, 0}, {0, 0, -8}, 25, 25}, // left wall
    {{100, -96, -324}, {0, 8, 0}, {0, 0, -8}, 25, 25},  // right wall
};

// Points on the room's surfaces, each with the points a unit and a half from it along the surface.
std::vector<Probe> roomProbes(const Frame &scene) {
    std::vector<Probe> probes;
    for (const Grid &g : kRoomGrids) {
        const vec3 du = ScalarMult(normalize(g.u), 1.5f), dv = ScalarMult(normalize(g.v), 1.5f);
        for (int i = 0; i < g.nu; ++i)
            for (int j = 0; j < g.nv; ++j) {
                const vec3 p = VectorAdd(
                    g.origin, VectorAdd(ScalarMult(g.u, float(i)), ScalarMult(g.v, float(j))));
                addProbe(scene, p,
                         {VectorAdd(p, du), VectorSub(p, du), VectorAdd(p, dv), VectorSub(p, dv)},
                         probes);
            }
    }
    return probes;
}

vec3 corner(const CasterMesh &mesh, std::size_t f, int i) {
    return mesh.positions[mesh.faces[f][i]];
}

vec3 centroid(const CasterMesh &mesh, std::size_t f) {
    return ScalarMult(
        VectorAdd(VectorAdd(corner(mesh, f, 0), corner(mesh, f, 1)), corner(mesh, f, 2)), 1.0f / 3);
}

// Whether the face turns to the eye by less than 60 degrees: the pixel under its centre then
// shows the face (nearer the outline, the pixel's own centre may miss a thin face).
bool facesTheEye(const CasterMesh &mesh, std::size_t f, vec3 c) {
    const vec3 eye = cameraEye(lab.camera);
    const vec4 plane = mesh.planes[f];
    const vec3 toEye = VectorSub(eye, c);
    return dot(vec3(plane.x, plane.y, plane.z), toEye) > 0.5f * Norm(toEye);
}

// The casters' own surfaces: the centre of every face that faces the eye, steady when the points
// half-way to its corners have its count.
std::vector<Probe> casterProbes(const Frame &scene) {
    std::vector<Probe> probes;
    for (int k = 0; k < kCasterKinds; ++k) {
        if (!lab.casterOn[k]) continue;
        const CasterMesh &mesh = lab.meshes[k];
        for (std::size_t f = 0; f < mesh.faces.size(); ++f) {
            const vec3 c = centroid(mesh, f);
            if (!facesTheEye(mesh, f, c)) continue;
            const auto halfway = [&](int i) {
                return ScalarMult(VectorAdd(c, corner(mesh, f, i)), 0.5f);
            };
            addProbe(scene, c, {halfway(0), halfway(1), halfway(2)}, probes);
        }
    }
    return probes;
}

// Centres of caster faces that face the eye where the frame shows something farther away: the
// caster's outer surface is missing there (drawn inside out, the far inner side shows instead).
int missingCasterSurface(const Frame &scene, CasterKind kind) {
    const CasterMesh &mesh = lab.meshes[kind];
    int missing = 0;
    for (std::size_t f = 0; f < mesh.faces.size(); ++f) {
        const vec3 c = centroid(mesh, f);
        int x = 0, y = 0;
        float depth = 0;
        if (!facesTheEye(mesh, f, c) || !project(c, &x, &y, &depth)) continue;
        missing += scene.depthAt(x, y) > depth + kSameDepth;
    }
    return missing;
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
        probes = roomProbes(lit);
        const std::vector<Probe> onCasters = casterProbes(lit);
        casterProbeCount = int(onCasters.size());
        probes.insert(probes.end(), onCasters.begin(), onCasters.end());
    }

    // The probes whose pixel in `frame` shows the other state (shadowed or lit) than the
    // reference; probes whose lit and unlit colours lie too close to tell are left out.
    // From the probe `first` on (firstCasterProbe(): the probes on the casters).
    int shadowMismatches(const Frame &frame, int *judged, std::size_t first = 0) const {
        int mismatches = 0;
        *judged = 0;
        for (std::size_t i = first; i < probes.size(); ++i) {
            const Probe &p = probes[i];
            const Rgb l = lit.at(p.x, p.y), u = unlit.at(p.x, p.y), c = frame.at(p.x, p.y);
            if (distance(l, u) < 12) continue;
            ++*judged;
            const bool shadowed = distance(c, u) < distance(c, l);
            mismatches += shadowed != (p.expected > 0);
        }
        return mismatches;
    }

    std::size_t firstCasterProbe() const { return probes.size() - std::size_t(casterProbeCount); }

    int probesWith(bool shadowed) const {
        int n = 0;
        for (const Probe &p : probes) n += (p.expected > 0) == shadowed;
        return n;
    }

    Frame lit, unlit;
    std::vector<Probe> probes; // on the room, then casterProbeCount on the casters
    int casterProbeCount = 0;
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
    EXPECT_EQ(differingPixels(depthPass, depthFail), 0);
}

// Each caster on its own shows its outer surface, and casts the shadow the reference expects,
// on the room and on itself (its faces turned from the light lie in its own shadow), with either
// technique.
TEST_F(LabFrameTest, EveryCasterAloneShowsItsSurfaceAndCastsTheReferenceShadow) {
    for (int alone = 0; alone < kCasterKinds; ++alone) {
        const char *name = casterName(CasterKind(alone));
        for (int k = 0; k < kCasterKinds; ++k) lab.casterOn[k] = k == alone;
        prepare();
        EXPECT_GT(probesWith(true), 5) << name;
        EXPECT_GT(casterProbeCount, 0) << name;
        EXPECT_EQ(missingCasterSurface(lit, CasterKind(alone)), 0) << name;
        for (int technique : {DepthPass, DepthFail}) {
            int judged = 0;
            EXPECT_EQ(shadowMismatches(drawView(FinalView, technique, OnePass), &judged), 0)
                << name << ", technique " << technique;
            EXPECT_GT(judged, 200) << name;
            EXPECT_EQ(shadowMismatches(drawView(FinalView, technique, OnePass), &judged,
                                       firstCasterProbe()),
                      0)
                << name << " on itself, technique " << technique;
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

// The count level whose colour, blended over the unlit scene's `under`, lies nearest `shown`.
int shownCount(Rgb shown, Rgb under) {
    int best = -1, bestDistance = 1 << 30;
    for (int i = 0; i < kCountLevels - 1; ++i) {
        const CountLevel &level = kCountScale[i];
        const auto mix = [&](float c, int s) {
            return int(std::lround(c * 255 * kCountOpacity + s * (1 - kCountOpacity)));
        };
        const int d =
            distance(shown, {mix(level.r, under.r), mix(level.g, under.g), mix(level.b, under.b)});
        if (d < bestDistance) bestDistance = d, best = level.stencil;
    }
    return best == 255 ? -1 : best;
}

// The count view's colour at each probe is the level of the count the technique leaves there:
// from outside, depth-fail's count is the reference (0 in the open, 1 behind one caster, 2 where
// the sphere's volume runs inside the triangle's); from inside the triangle's volume depth-pass
// counts one less (-1 in the open).
TEST_F(LabFrameTest, CountViewShowsTheNumberOfVolumesAtEachPixel) {
    struct Case {
        bool inside;
        Technique technique;
        int offset;   // count shown minus the reference count
        int least[4]; // probes at least seen with counts -1, 0, 1, 2
    };
    const Case cases[] = {{false, DepthFail, 0, {0, 50, 50, 5}},
                          {true, DepthPass, -1, {50, 50, 0, 0}}};
    for (const Case &c : cases) {
        resetLab();
        if (c.inside) placeCameraInsideTriangleVolume();
        prepare();
        int seen[4] = {0, 0, 0, 0};
        int wrong = 0;
        const Frame counts = drawView(CountView, c.technique, OnePass);
        for (const Probe &p : probes) {
            const int expected = p.expected + c.offset;
            if (expected < -1 || expected > 2) continue;
            const int shown = shownCount(counts.at(p.x, p.y), unlit.at(p.x, p.y));
            ++seen[expected + 1];
            if (shown != expected && ++wrong <= 5)
                ADD_FAILURE() << "pixel (" << p.x << ", " << p.y << ") shows count " << shown
                              << ", expected " << expected << (c.inside ? " (inside)" : "");
        }
        EXPECT_EQ(wrong, 0);
        for (int i = 0; i < 4; ++i) EXPECT_GE(seen[i], c.least[i]) << "count " << i - 1;
    }
}

// A light put in the triangle's plane, off it by rounding alone, lights neither of its faces: no
// volume lies in the plane to z-fight with the triangle, and the frame is the lit scene. (Lit by
// these lights, the face's volume speckled 76 and 522 pixels.)
TEST_F(LabFrameTest, ALightInTheTrianglesPlaneCastsNoShadowFromIt) {
    for (int k = 0; k < kCasterKinds; ++k) lab.casterOn[k] = k == TriangleCaster;
    for (const auto &[x, y] : {std::pair{50.3f, 50.1f}, std::pair{-77.7f, 80.9f}}) {
        // The triangle's plane is x + 4y + z = -200.
        lab.light = vec3(x, y, -200 - 4 * y - x);
        ASSERT_NE(double(lab.light.x) + 4.0 * lab.light.y + lab.light.z, -200.0);
        const Frame scene = drawPlainScene(true);
        for (int technique : {DepthPass, DepthFail}) {
            EXPECT_EQ(differingPixels(drawView(FinalView, technique, OnePass), scene), 0)
                << "light x " << x << ", technique " << technique;
        }
    }
}

// The smallest distance of the light from any face's plane, over the casters that are on: far
// above the tolerance, the CPU and the geometry shader cannot classify a face differently.
float nearestPlane() {
    float nearest = INFINITY;
    for (int k = 0; k < kCasterKinds; ++k)
        if (lab.casterOn[k])
            for (const vec4 &p : lab.meshes[k].planes)
                nearest = std::min(nearest, std::fabs(p.x * lab.light.x + p.y * lab.light.y +
                                                      p.z * lab.light.z + p.w));
    return nearest;
}

// The geometry shader's volumes shadow what the CPU's shadow, every caster alone, from outside
// and from inside the triangle's volume, with both techniques: the same faces cover the same
// pixels, and only where a volume's face meets a surface may a fragment's depth round the other
// way (measured: one pixel of a frame). It finds as many silhouette edges.
constexpr long kDepthRoundingPixels = 16;

TEST_F(LabFrameTest, GeometryShaderVolumesShadowAsTheCpuVolumes) {
    for (bool inside : {false, true})
        for (int alone = 0; alone < kCasterKinds; ++alone) {
            resetLab();
            if (inside) placeCameraInsideTriangleVolume();
            for (int k = 0; k < kCasterKinds; ++k) lab.casterOn[k] = k == alone;
            ASSERT_GT(nearestPlane(), 1e-2f);
            prepare();
            const std::string what = std::string(casterName(CasterKind(alone))) +
                                     (inside ? ", camera inside" : ", camera outside");
            for (int technique : {DepthPass, DepthFail}) {
                lab.builder = CpuBuilder;
                const Frame cpu = drawView(FinalView, technique, OnePass);
                lab.builder = GsBuilder;
                const Frame gs = drawView(FinalView, technique, OnePass);
                EXPECT_LE(differingPixels(cpu, gs), kDepthRoundingPixels)
                    << what << ", technique " << technique;
                int judged = 0;
                if (technique == DepthFail || !inside) {
                    EXPECT_EQ(shadowMismatches(gs, &judged), 0) << what;
                }
            }
            lab.silhouettes = 1;
            int edges[kVolumeBuilders] = {};
            for (int builder : {CpuBuilder, GsBuilder}) {
                lab.builder = builder;
                drawView(FinalView, DepthFail, OnePass);
                edges[builder] = lab.silhouetteEdges;
            }
            EXPECT_GE(edges[CpuBuilder], 3) << what;
            EXPECT_EQ(edges[GsBuilder], edges[CpuBuilder]) << what;
        }
}

// The presets show the demo's open volume wrong where the closed one is right: the leak lights
// surfaces in the shadow, the flat volume shadows lit ones.
TEST_F(LabFrameTest, DemoVolumePresetsShowTheLeakAndTheFalseShadow) {
    for (int preset = 0; preset < kLabPresets; ++preset) {
        applyPreset(LabPreset(preset));
        prepare();
        lab.builder = CpuBuilder;
        int judged = 0;
        EXPECT_EQ(shadowMismatches(drawView(FinalView, DepthPass, OnePass), &judged), 0)
            << presetName(LabPreset(preset));
        lab.builder = DemoBuilder;
        const Frame demo = drawView(FinalView, DepthPass, OnePass);
        int wronglyLit = 0, wronglyShadowed = 0;
        for (const Probe &p : probes) {
            const Rgb l = lit.at(p.x, p.y), u = unlit.at(p.x, p.y), c = demo.at(p.x, p.y);
            if (distance(l, u) < 12) continue;
            const bool shadowed = distance(c, u) < distance(c, l);
            wronglyLit += !shadowed && p.expected > 0;
            wronglyShadowed += shadowed && p.expected == 0;
        }
        if (preset == LeakPreset) {
            EXPECT_GT(wronglyLit, 50);
            EXPECT_EQ(wronglyShadowed, 0);
        } else {
            EXPECT_GT(wronglyShadowed, 20);
            EXPECT_EQ(wronglyLit, 0);
        }
    }
}

// The CPU volumes' faces the line from `from` through `to` crosses, between the two (segment) or
// beyond `to` (ray), by the side they turn to `from`. A face is a triangle of homogeneous points
// (directions from the light where w = 0); the line meets it where a combination of its corners
// with weights of at least 0 is a point of the line. The dark cap, all at infinity, is where the
// ray ends when its direction lies in the cone of the cap's directions; it is left there through.
struct Crossings {
    int front = 0, back = 0;
};

double det3(const double m[3][3]) {
    return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
           m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
           m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
}

// Solves columns c[0..2] . x = r by Cramer's rule; false when singular.
bool solve3(const double c[3][3], const double r[3], double x[3]) {
    const double a[3][3] = {
        {c[0][0], c[1][0], c[2][0]}, {c[0][1], c[1][1], c[2][1]}, {c[0][2], c[1][2], c[2][2]}};
    const double d = det3(a);
    if (std::fabs(d) < 1e-12) return false;
    for (int k = 0; k < 3; ++k) {
        double b[3][3];
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) b[i][j] = j == k ? r[i] : a[i][j];
        x[k] = det3(b) / d;
    }
    return true;
}

Crossings crossings(vec3 from, vec3 to, bool beyond) {
    Crossings result;
    const double dir[3] = {double(to.x) - from.x, double(to.y) - from.y, double(to.z) - from.z};
    for (int k = 0; k < kCasterKinds; ++k) {
        if (!lab.casterOn[k]) continue;
        const ShadowVolume &v = lab.volumes[k];
        const auto face = [&](const std::uint32_t *corners) {
            double c[3][4];
            for (int i = 0; i < 3; ++i) {
                const vec4 q = v.vertices[corners[i]];
                c[i][0] = q.x, c[i][1] = q.y, c[i][2] = q.z, c[i][3] = q.w;
            }
            const double w = c[0][3] + c[1][3] + c[2][3];
            double weights[3];
            if (w == 0) {
                // The dark cap: reached by the ray whose direction its directions span.
                const double cols[3][3] = {{c[0][0], c[0][1], c[0][2]},
                                           {c[1][0], c[1][1], c[1][2]},
                                           {c[2][0], c[2][1], c[2][2]}};
                if (beyond && solve3(cols, dir, weights) && weights[0] > 0 && weights[1] > 0 &&
                    weights[2] > 0)
                    ++result.back;
                return;
            }
            // Points of the face: sum of l_i c_i with sum of l_i w_i = 1; the line: from + t dir.
            // Eliminate w: the finite corners' weights follow from the others.
            int finite = 0;
            while (c[finite][3] == 0) ++finite;
            double cols[3][3], r[3];
            for (int a = 0; a < 3; ++a) {
                r[a] = double(a == 0 ? from.x : a == 1 ? from.y : from.z) - c[finite][a];
            }
            // Unknowns: the weights of the two other corners (their offset from the finite corner
            // when finite, their direction when at infinity) and -t.
            int col = 0;
            int others[2];
            for (int i = 0; i < 3; ++i) {
                if (i == finite) continue;
                others[col] = i;
                for (int a = 0; a < 3; ++a)
                    cols[col][a] = c[i][3] != 0 ? c[i][a] - c[finite][a] : c[i][a];
                ++col;
            }
            for (int a = 0; a < 3; ++a) cols[2][a] = -dir[a];
            double x[3];
            if (!solve3(cols, r, x)) return;
            const double t = x[2];
            // The finite corner's weight: 1 less the other finite corners' weights.
            double own = 1;
            for (int j = 0; j < 2; ++j)
                if (c[others[j]][3] != 0) own -= x[j];
            if (x[0] < 0 || x[1] < 0 || own < 0) return;
            if (beyond ? t <= 1 : (t <= 0 || t >= 1)) return;
            // Facing: the face is wound counter-clockwise seen from `from` when its plane's
            // orientation and from's agree.
            double m[4][4];
            for (int i = 0; i < 3; ++i)
                for (int a = 0; a < 4; ++a) m[i][a] = c[i][a];
            m[3][0] = from.x, m[3][1] = from.y, m[3][2] = from.z, m[3][3] = 1;
            double d = 0;
            for (int col4 = 0; col4 < 4; ++col4) {
                double minor[3][3];
                for (int i = 0; i < 3; ++i)
                    for (int j = 0, jj = 0; j < 4; ++j)
                        if (j != col4) minor[i][jj++] = m[i + 1][j];
                d += (col4 % 2 ? -1 : 1) * m[0][col4] * det3(minor);
            }
            (d < 0 ? result.front : result.back)++;
        };
        for (std::size_t i = 0; i + 2 < v.sides.size(); i += 3) face(&v.sides[i]);
        for (std::size_t i = 0; i + 2 < v.caps.size(); i += 3) face(&v.caps[i]);
    }
    return result;
}

// What each counting pass of a technique adds per face it crosses, written out here as the
// technique's definition (not read from the lab): depth-pass counts the front faces up, then the
// back faces down; depth-fail the back faces up, then the front faces down; one pass does both.
struct PassCounts {
    int front, back;
};
struct ExpectedPasses {
    int count;
    PassCounts passes[2];
};
ExpectedPasses expectedPasses(Technique technique, StencilPasses passes) {
    if (technique == DepthPass)
        return passes == OnePass ? ExpectedPasses{1, {{1, -1}}}
                                 : ExpectedPasses{2, {{1, 0}, {0, -1}}};
    return passes == OnePass ? ExpectedPasses{1, {{-1, 1}}} : ExpectedPasses{2, {{0, 1}, {-1, 0}}};
}

// What the stencil holds at a point after the first `done` counting passes of the technique.
int stageCount(vec3 point, Technique technique, StencilPasses passes, int done) {
    // Depth-pass counts the faces in front of the point, depth-fail those behind it.
    const Crossings c = crossings(cameraEye(lab.camera), point, technique == DepthFail);
    const ExpectedPasses all = expectedPasses(technique, passes);
    int count = 0;
    for (int i = 0; i < done && i < all.count; ++i)
        count += c.front * all.passes[i].front + c.back * all.passes[i].back;
    return count;
}

// Each stage of each technique and pass mode leaves the count its passes must leave at probes on
// the room (from the camera outside and inside the triangle's volume): 0 with the depths alone,
// then after each counting pass the faces it counted, +1 or -1 as its operation says; for
// example 1 behind one front face after depth-pass's first pass. The last stage is the final image.
TEST_F(LabFrameTest, EachStepLeavesTheCountOfTheFacesCountedSoFar) {
    for (bool inside : {false, true}) {
        resetLab();
        if (inside) placeCameraInsideTriangleVolume();
        prepare();
        const std::size_t stride = std::max<std::size_t>(1, firstCasterProbe() / 300);
        for (int t = 0; t < kTechniques; ++t)
            for (int p = 0; p < kStencilPasses; ++p) {
                const Technique technique = Technique(t);
                const StencilPasses passes = StencilPasses(p);
                const std::string what = std::string(inside ? "inside, " : "outside, ") +
                                         (t == DepthFail ? "depth-fail" : "depth-pass") +
                                         (p == OnePass ? ", one pass" : ", two passes");
                int seen[2] = {0, 0}; // probes checked with a count of 0, and of another value
                for (int stage = 0; stage < ::stageCount(passes); ++stage) {
                    lab.stage = stage;
                    const Frame frame = drawView(CountView, technique, passes);
                    if (isShadingStage(passes, stage)) {
                        lab.stage = kRunning;
                        EXPECT_TRUE(frame == drawView(FinalView, technique, passes)) << what;
                        continue;
                    }
                    int wrong = 0;
                    for (std::size_t i = 0; i < firstCasterProbe(); i += stride) {
                        const Probe &probe = probes[i];
                        const int expected = stageCount(probe.point, technique, passes, stage);
                        bool steady = expected >= -1 && expected <= 4;
                        for (int a = 0; a < 3 && steady; ++a)
                            for (float d : {-1.0f, 1.0f}) {
                                vec3 q = probe.point;
                                (a == 0 ? q.x : a == 1 ? q.y : q.z) += d;
                                steady =
                                    steady && stageCount(q, technique, passes, stage) == expected;
                            }
                        if (!steady) continue;
                        ++seen[expected != 0];
                        const int shown =
                            shownCount(frame.at(probe.x, probe.y), unlit.at(probe.x, probe.y));
                        if (shown != expected && ++wrong <= 3)
                            ADD_FAILURE()
                                << what << ", stage " << stage << ": pixel (" << probe.x << ", "
                                << probe.y << ") shows " << shown << ", expected " << expected;
                    }
                    EXPECT_EQ(wrong, 0) << what << ", stage " << stage;
                }
                EXPECT_GT(seen[0], 50) << what;
                EXPECT_GT(seen[1], 50) << what;
            }
    }
}

} // namespace
