// The keyboard callback (occluder steps, volume replacement, GL object hygiene) and the mouse
// glue to the render-mode radio buttons.
#include "scene_fixture.h"

#include <GL/glcorearb.h>

#include <algorithm>
#include <initializer_list>

using namespace umbrix::test;

namespace {

// Both ends reset the shared scene globals, so neither an earlier test's moved occluder or mode
// reaches these tests nor theirs a later one.
class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(SceneEnvironment::ready()) << "no window, scene program or GL context";
        resetScene();
    }
    void TearDown() override { resetScene(); }
};

// Compares floats exactly, which holds because steps of 0.5 from whole numbers have no rounding
// error in binary. The values must come in the order of shadVerts.
void expectVerts(std::initializer_list<vec3> expected, const char *after) {
    int i = 0;
    for (const vec3 &v : expected) {
        EXPECT_EQ(shadVerts[i].x, v.x) << after << ", vertex " << i;
        EXPECT_EQ(shadVerts[i].y, v.y) << after << ", vertex " << i;
        EXPECT_EQ(shadVerts[i].z, v.z) << after << ", vertex " << i;
        ++i;
    }
}

// GL names are plain integers, so the highest one gives a starting bound for the scan in
// liveBuffers.
unsigned int largestName(const polykModel &m) {
    return std::max(
        {m.positionBuffer, m.normalBuffer, m.colorBuffer, m.texCoordBuffer, m.indexBuffer, m.vao});
}

bool ownsBuffer(const polykModel &m, unsigned int name) {
    return name == m.positionBuffer || name == m.normalBuffer || name == m.colorBuffer ||
           name == m.texCoordBuffer;
}

// Asks GL about each name from 1 up, since 0 is never a buffer object. It counts every live buffer
// in the context up to the bound, not just the volume's.
long liveBuffers(unsigned int upTo) {
    long count = 0;
    for (unsigned int name = 1; name <= upTo; ++name) count += glIsBuffer(name) == GL_TRUE;
    return count;
}

} // namespace

TEST_F(InputTest, ArrowKeysStepTheOccluderByHalfAUnit) {
    pressKey(29);
    expectVerts({{30, 30.5f, -350}, {60, 20.5f, -340}, {40, 40.5f, -400}}, "up");
    pressKey(30);
    expectVerts({{30.5f, 30.5f, -350}, {60.5f, 20.5f, -340}, {40.5f, 40.5f, -400}}, "up, right");
    pressKey(31);
    pressKey(28);
    expectVerts({{30, 30, -350}, {60, 20, -340}, {40, 40, -400}}, "up, right, down, left");
    pressKey('a');
    expectVerts({{30, 30, -350}, {60, 20, -340}, {40, 40, -400}}, "a key without a meaning");
}

TEST_F(InputTest, EveryKeyDisposesTheOldVolumeAndBuildsANewOne) {
    for (unsigned char code : {29, 31, 28, 30, int('a'), 13}) {
        // A copy taken before the press, because the key callback replaces the global and the old
        // names would be lost.
        const polykModel old = shadow;
        pressKey(code);
        const polykModel now = shadow;
        EXPECT_EQ(now.count, 18) << "key " << int(code);
        for (unsigned int name :
             {old.positionBuffer, old.normalBuffer, old.colorBuffer, old.texCoordBuffer}) {
            // A name may be handed out again at once, but only to the new volume.
            EXPECT_TRUE(!glIsBuffer(name) || ownsBuffer(now, name))
                << "key " << int(code) << ": buffer " << name << " of the old volume lives on";
        }
        EXPECT_TRUE(!glIsVertexArray(old.vao) || old.vao == now.vao) << "key " << int(code);
        EXPECT_TRUE(glIsBuffer(now.positionBuffer) && glIsVertexArray(now.vao))
            << "key " << int(code);
        // Reads the volume's first vertex back from GL. The left key (28) takes x from 30 to 29.5
        // and the right key (30) returns it to 30, so a volume built before the step would differ.
        EXPECT_EQ(shadVerts[0].x,
                  [&] {
                      vec3 first;
                      glBindBuffer(GL_ARRAY_BUFFER, now.positionBuffer);
                      glGetBufferSubData(GL_ARRAY_BUFFER, 0, sizeof first, &first);
                      glBindBuffer(GL_ARRAY_BUFFER, 0);
                      return first.x;
                  }())
            << "key " << int(code) << ": the volume does not start at the moved occluder";
    }
}

TEST_F(InputTest, TenThousandPressesLeaveTheNumberOfLiveBuffersUnchanged) {
    const unsigned int before = largestName(shadow) + 4096;
    const long liveBefore = liveBuffers(before);
    // Even turns go up and odd turns down, so the occluder ends where it began.
    for (int i = 0; i < 10000; ++i) pressKey(i % 2 ? 31 : 29);
    expectVerts({{30, 30, -350}, {60, 20, -340}, {40, 40, -400}}, "5000 ups and 5000 downs");
    // Leaked buffers could push new names past the first bound, so the second scan reaches further
    // if needed and never less far.
    const unsigned int after = std::max(before, largestName(shadow) + 4096);
    EXPECT_EQ(liveBuffers(after), liveBefore);
}

TEST_F(InputTest, PressesOfAnyButtonOnARadioButtonSelectItsMode) {
    FrameTarget target; // the toolkit lays its panel out when it first draws
    target.draw(0);
    struct Case {
        int button, x, y, mode;
    };
    // Each case picks a mode other than the current one, starting from mode 0, so a press that did
    // nothing would show.
    const Case cases[] = {{0, 28, 92, ModeShadow},
                          {2, 28, 72, ModeVolume},
                          {1, 28, 52, ModeNoLight},
                          {0, 28, 32, ModeNoShadows}};
    for (const Case &c : cases) {
        mouse(c.button, 0, c.x, c.y);
        EXPECT_EQ(rendermode, c.mode)
            << "button " << c.button << " at (" << c.x << ", " << c.y << ")";
        mouse(c.button, 1, c.x, c.y);
    }
}

TEST_F(InputTest, ReleasesAndPressesAwayFromTheButtonsChangeNothing) {
    FrameTarget target;
    // Starts from mode 1 so that a wrong change to the default mode 0 would also be noticed.
    target.draw(1);
    mouse(0, 1, 28, 92); // a release over "Shadow"
    EXPECT_EQ(rendermode, 1);
    mouse(0, 0, 400, 400); // a press outside every widget and the panel
    EXPECT_EQ(rendermode, 1);
    // No release followed the press at (400, 400), so this is a move with the button still down.
    drag(420, 420);
    EXPECT_EQ(rendermode, 1);
}
