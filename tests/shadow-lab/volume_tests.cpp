// Shadow volumes built from the lab's casters must be closed, consistently wound 2-manifolds:
// every edge used exactly twice, once in each direction, whatever the light's position.
#include "casters.h"
#include "shadow_volume.h"
#include "umbrix_test_support.h"

#include "polyk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>

using umbrix::test::OutputCapture;

namespace {

// Describes the first few edges that are not used exactly once in each direction; empty when the
// volume is a closed, consistently wound 2-manifold.
std::string manifoldFaults(const ShadowVolume &volume) {
    std::map<std::pair<std::uint32_t, std::uint32_t>, int> directed;
    const auto addTriangles = [&](const std::vector<std::uint32_t> &indices) {
        for (std::size_t t = 0; t + 2 < indices.size(); t += 3)
            for (int i = 0; i < 3; ++i) ++directed[{indices[t + i], indices[t + (i + 1) % 3]}];
    };
    addTriangles(volume.sides);
    addTriangles(volume.caps);
    std::string faults;
    int shown = 0;
    for (const auto &[edge, count] : directed) {
        const auto back = directed.find({edge.second, edge.first});
        const int reverse = back == directed.end() ? 0 : back->second;
        if ((count != 1 || reverse != 1) && shown++ < 5)
            faults += " edge " + std::to_string(edge.first) + "->" + std::to_string(edge.second) +
                      " used " + std::to_string(count) + " times, reversed " +
                      std::to_string(reverse) + " times;";
    }
    return faults;
}

vec3 centreOf(const CasterMesh &mesh) {
    vec3 sum(0, 0, 0);
    for (const vec3 &p : mesh.positions) sum = VectorAdd(sum, p);
    return ScalarMult(sum, 1.0f / float(mesh.positions.size()));
}

float radiusOf(const CasterMesh &mesh) {
    const vec3 centre = centreOf(mesh);
    float radius = 0;
    for (const vec3 &p : mesh.positions) radius = std::max(radius, Norm(VectorSub(p, centre)));
    return radius;
}

struct LightCase {
    const char *name;
    vec3 light;
    bool inside;    // behind a face: for a convex caster no face sees it, the volume is empty
    bool onSurface; // a convex caster's faces see it edge-on at best
};

// Lights around a mesh: near it on several sides, exactly on one of its vertices, just off the
// middle of one of its faces (outside and inside), and very far away.
std::vector<LightCase> lightsAround(const CasterMesh &mesh) {
    const vec3 c = centreOf(mesh);
    const float r = radiusOf(mesh);
    const auto &f = mesh.faces[mesh.faces.size() / 3];
    const vec3 faceCentre = ScalarMult(
        VectorAdd(VectorAdd(mesh.positions[f[0]], mesh.positions[f[1]]), mesh.positions[f[2]]),
        1.0f / 3);
    const vec4 plane = mesh.planes[mesh.faces.size() / 3];
    const vec3 outward = normalize(vec3(plane.x, plane.y, plane.z));
    return {
        {"above", VectorAdd(c, vec3(0.3f * r, 3 * r, 0.2f * r)), false, false},
        {"beside", VectorAdd(c, vec3(2.5f * r, 0.1f * r, -0.4f * r)), false, false},
        {"below", VectorAdd(c, vec3(-0.2f * r, -4 * r, 1.5f * r)), false, false},
        {"on a vertex", mesh.positions[mesh.faces[0][1]], false, true},
        {"just outside a face", VectorAdd(faceCentre, ScalarMult(outward, 1e-3f * r)), false,
         false},
        {"just behind a face", VectorAdd(faceCentre, ScalarMult(outward, -1e-3f * r)), true, false},
        {"far away", VectorAdd(c, vec3(3e5f, 7e5f, -2e5f)), false, false},
    };
}

} // namespace

TEST(ShadowVolume, EveryCasterGivesAClosedConsistentlyWoundVolume) {
    for (int kind = 0; kind < kCasterKinds; ++kind) {
        OutputCapture capture;
        const CasterMesh mesh = makeCaster(CasterKind(kind));
        capture.stop();
        EXPECT_EQ(mesh.openEdges, 0u) << casterName(CasterKind(kind));
        EXPECT_EQ(capture.err(), "") << casterName(CasterKind(kind));
        ShadowVolume volume;
        for (const LightCase &c : lightsAround(mesh)) {
            buildShadowVolume(mesh, c.light, volume);
            const std::string what =
                std::string(casterName(CasterKind(kind))) + ", light " + c.name;
            const bool convex = kind == SphereCaster || kind == CubeCaster;
            if (c.inside && convex) {
                EXPECT_TRUE(volume.caps.empty() && volume.sides.empty()) << what;
            } else if (!c.onSurface) {
                EXPECT_GT(volume.litFaces, 0u) << what;
            }
            EXPECT_EQ(manifoldFaults(volume), "") << what;
        }
    }
}

// The lit faces form the light cap and come back reversed at infinity; nothing else is capped.
TEST(ShadowVolume, CapsAreTheLitFacesAndTheirImagesAtInfinity) {
    const CasterMesh mesh = makeCaster(SphereCaster);
    ShadowVolume volume;
    const vec3 light = VectorAdd(centreOf(mesh), vec3(0, 100, 0));
    buildShadowVolume(mesh, light, volume);
    const std::size_t n = mesh.positions.size();
    ASSERT_EQ(volume.caps.size(), 6 * volume.litFaces);
    for (std::size_t t = 0; t < volume.litFaces; ++t) {
        for (int i = 0; i < 3; ++i) {
            const std::uint32_t near = volume.caps[3 * t + i];
            EXPECT_LT(near, n);
            EXPECT_EQ(volume.vertices[near].w, 1.0f);
            const vec3 p = mesh.positions[near];
            EXPECT_GT(p.y, centreOf(mesh).y - 1) << "a lit face on the far side of the sphere";
        }
        EXPECT_EQ(volume.caps[3 * (volume.litFaces + t)], volume.caps[3 * t] + n);
        EXPECT_EQ(volume.caps[3 * (volume.litFaces + t) + 1], volume.caps[3 * t + 2] + n);
    }
    for (std::size_t i = n; i < 2 * n; ++i) {
        const vec4 v = volume.vertices[i];
        const vec3 p = mesh.positions[i - n];
        EXPECT_EQ(v.w, 0.0f);
        EXPECT_FLOAT_EQ(v.x, p.x - light.x);
        EXPECT_FLOAT_EQ(v.y, p.y - light.y);
    }
}

// A sphere with holes cut in it: reported once, and its volume is still closed because the open
// edges of lit faces are extruded as well.
TEST(ShadowVolume, MeshWithAHoleIsReportedOnceAndStillCastsAClosedVolume) {
    polykBegin(POLYK_TRIANGLES);
    polykSphere(12, 8, 5);
    const float *xyz = polykGetVertexArray();
    const int corners = polykGetNumVertices();
    std::vector<float> holed;
    for (int t = 0; t < corners / 3; ++t)
        if (t != 40 && t != 41 && t != 90) holed.insert(holed.end(), xyz + 9 * t, xyz + 9 * t + 9);
    polykDisposeData();

    OutputCapture capture;
    const CasterMesh mesh = makeCasterMesh("holed sphere", holed.data(), holed.size() / 3);
    ShadowVolume volume;
    std::vector<LightCase> lights = lightsAround(mesh);
    for (const LightCase &c : lights) buildShadowVolume(mesh, c.light, volume);
    capture.stop();

    EXPECT_GT(mesh.openEdges, 0u);
    EXPECT_EQ(std::count(capture.err().begin(), capture.err().end(), '\n'), 1) << capture.err();
    EXPECT_NE(capture.err().find("holed sphere is not closed"), std::string::npos) << capture.err();
    // Some lights put a hole's corner on the silhouette twice; that vertex gets a second image at
    // infinity.
    int pinched = 0;
    for (const LightCase &c : lights) {
        buildShadowVolume(mesh, c.light, volume);
        if (!c.inside && !c.onSurface) {
            EXPECT_GT(volume.litFaces, 0u) << "light " << c.name;
        }
        EXPECT_EQ(manifoldFaults(volume), "") << "light " << c.name;
        pinched += volume.vertices.size() > 2 * mesh.positions.size();
    }
    EXPECT_GT(pinched, 0);
}

// Repeats from welding are merged; shape seams and poles join up.
TEST(CasterMesh, WeldsRepeatedPositionsAndTurnsInsideOutMeshesRound) {
    // A cube given inside out, every corner repeated per face as polyk does.
    polykBegin(POLYK_TRIANGLES);
    polykScale(1, 1, -1);
    polykCube(2);
    const CasterMesh mesh = casterFromPolykStream("mirrored cube");
    EXPECT_EQ(mesh.positions.size(), 8u);
    EXPECT_EQ(mesh.faces.size(), 12u);
    EXPECT_EQ(mesh.openEdges, 0u);
    for (std::size_t f = 0; f < mesh.faces.size(); ++f) {
        const vec4 plane = mesh.planes[f];
        EXPECT_LT(plane.w, 0) << "face " << f << " points inward";
    }
}

TEST(CasterMesh, EmptyAndDegenerateInputGivesAnEmptyMesh) {
    OutputCapture capture;
    const float line[] = {0, 0, 0, 1, 0, 0, 0, 0, 0, 5, 5};
    const CasterMesh none = makeCasterMesh("none", nullptr, 9);
    const CasterMesh flat = makeCasterMesh("flat", line, 3);
    capture.stop();
    EXPECT_TRUE(none.faces.empty());
    EXPECT_TRUE(flat.faces.empty());
    EXPECT_EQ(capture.err(), "");
    ShadowVolume volume;
    buildShadowVolume(flat, vec3(1, 2, 3), volume);
    EXPECT_TRUE(volume.sides.empty());
    EXPECT_TRUE(volume.caps.empty());
}
