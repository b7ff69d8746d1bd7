// The lab's state as text: what labStateText writes reads back to the same lab, the named
// places (preset, camera inside) apply, and a setting that is not one changes nothing and says
// which it is.
#include "lab_scene.h"
#include "lab_state.h"
#include "presets.h"
#include "stages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Compares exactly, with no tolerance, so a coordinate that loses its last bit on the way through
// text counts as different.
bool sameVec(vec3 a, vec3 b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

// The fields a state sets, compared.
bool sameState(const Lab &a, const Lab &b) {
    // memcmp covers the whole casterOn array, so flags must match as stored values: 1 and 2 would
    // differ although both are nonzero.
    return std::memcmp(a.casterOn, b.casterOn, sizeof a.casterOn) == 0 &&
           a.technique == b.technique && a.passes == b.passes && a.view == b.view &&
           a.stage == b.stage && a.builder == b.builder && a.silhouettes == b.silhouettes &&
           sameVec(a.triangleOffset, b.triangleOffset) && sameVec(a.light, b.light) &&
           sameVec(a.camera.target, b.camera.target) && a.camera.yaw == b.camera.yaw &&
           a.camera.pitch == b.camera.pitch && a.camera.distance == b.camera.distance;
}

class LabStateTest : public ::testing::Test {
protected:
    // The tests write to the global lab, so it is reset on both sides of each one and no settings
    // carry over into other tests.
    void SetUp() override { resetLab(); }
    void TearDown() override { resetLab(); }
};

TEST_F(LabStateTest, WrittenStateReadsBackToTheSameLab) {
    lab.casterOn[CubeCaster] = 0;
    lab.technique = DepthPass;
    lab.passes = TwoPasses;
    lab.view = CountView;
    lab.stage = 2;
    lab.builder = DemoBuilder;
    lab.silhouettes = 1;
    // 1.0f / 3 has no short decimal form. It reads back equal only if the text carries enough
    // digits, up to nine significant ones for a float.
    lab.triangleOffset = vec3(0.5f, -2.5f, 1.0f / 3);
    lab.light = vec3(12.345678f, -99.999f, -400.1f);
    lab.camera = {vec3(1.1f, -2.2f, -333.3f), 0.1f, -0.7f, 123.456f};
    // A copy is needed because the loop resets lab before reading the text back. The second pass
    // writes its text from the lab that the first pass restored.
    const Lab wanted = lab;
    for (char separator : {' ', '&'}) {
        const std::string text = labStateText(separator);
        resetLab();
        EXPECT_EQ(applyLabState(text, separator), "") << text;
        EXPECT_TRUE(sameState(lab, wanted)) << text;
    }
}

TEST_F(LabStateTest, NamedPlacesAndEscapesApply) {
    // %2C is an escaped comma, so the light reads as 10,20,-400.
    EXPECT_EQ(applyLabState("casters=none&camera=inside&light=10%2C20%2C-400", '&'), "");
    for (int k = 0; k < kCasterKinds; ++k) EXPECT_EQ(lab.casterOn[k], 0);
    EXPECT_TRUE(sameVec(lab.light, vec3(10, 20, -400)));
    // The text names the camera before the light, yet the expected target is the one computed with
    // the new light already in place. Applying settings strictly in text order would place the
    // camera by the old light.
    const OrbitCamera inside = lab.camera;
    lab.light = vec3(10, 20, -400);
    placeCameraInsideTriangleVolume();
    EXPECT_TRUE(sameVec(inside.target, lab.camera.target))
        << "the camera went inside after the light";

    // A preset comes first and the other settings change what it set.
    EXPECT_EQ(applyLabState("technique=depth-fail preset=leak", ' '), "");
    // The preset stands last in the text, but the expected lab is built with the preset first and
    // DepthFail on top.
    Lab leak = lab;
    resetLab();
    applyPreset(LeakPreset);
    lab.technique = DepthFail;
    EXPECT_TRUE(sameState(leak, lab));
}

TEST_F(LabStateTest, ASettingThatIsNotOneChangesNothingAndIsNamed) {
    struct Case {
        const char *state, *message;
    };
    // Each row opens with view=count, which is acceptable by itself, so applying settings before
    // the whole text has been checked can show up as a changed lab.
    const Case cases[] = {
        {"view=count colour=red", "\"colour=red\" is not a setting"},
        {"view=count view", "\"view\" is not a setting"},
        {"view=count view=final", "\"view\" is given twice"},
        {"view=count technique=shadow", "\"technique=shadow\" is not a value technique takes"},
        {"view=count light=1,2", "\"light=1,2\" is not a value light takes"},
        {"view=count light=1,2,nan", "\"light=1,2,nan\" is not a value light takes"},
        {"view=count camera=1,2,3,4,5,6x", "\"camera=1,2,3,4,5,6x\" is not a value camera takes"},
        {"view=count casters=triangle,teapot", "\"casters=triangle,teapot\" is not a value"},
        {"view=count passes=one stage=4", "\"stage=4\" is not a value stage takes"},
        {"view=count stage=0", "\"stage=0\" is not a value stage takes"},
        {"view=count preset=sunset", "\"preset=sunset\" is not a value preset takes"},
    };
    const Lab start = lab;
    for (const Case &c : cases) {
        const std::string message = applyLabState(c.state, ' ');
        // Position 0 means the message starts with the expected text, which lets a row leave off
        // the end, as the teapot row does.
        EXPECT_EQ(message.find(c.message), 0u) << c.state << ": " << message;
        EXPECT_TRUE(sameState(lab, start)) << c.state;
    }
}

} // namespace
