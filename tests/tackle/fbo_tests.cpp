// Framebuffer targets: what each creator builds and prints, rendering into them, and switching
// back to the screen at its remembered size.
#include "gl_fakes.h"
#include "gl_test.h"
#include "tackle.h"
#include "temp_dir.h"

#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

using tackle_test::FakeViewport;
using tackle_test::GLTest;
using umbrix::test::OutputCapture;

namespace {

// Builds render targets with initFBO and initFBO2, checks their GL objects and the text printed on
// the way, then draws into them and switches between them with useFBO. created() runs a creator
// under an OutputCapture and returns the target in an owning pointer, whose deleter needs the GL
// context still current; the fixture keeps it until after the test body. The small query helpers
// read state back from GL, but some of them change bindings, so the tests look at the texture
// bindings a creator left before they call those helpers.
struct FBODeleter {
    void operator()(FBOstruct *fbo) const {
        glDeleteTextures(1, &fbo->texid);
        glDeleteTextures(1, &fbo->depth);
        glDeleteRenderbuffers(1, &fbo->rb);
        glDeleteFramebuffers(1, &fbo->fb);
        std::free(fbo);
    }
};
using Target = std::unique_ptr<FBOstruct, FBODeleter>;

// Holds the target and the text written while it was made. The tests unpack it with structured
// bindings, which follow the member order: fbo, out, err.
struct Creation {
    Target fbo;
    std::string out, err;
};

// Runs a creator with the streams captured: targets report their names as they are made.
template <typename Create> Creation created(Create create) {
    OutputCapture capture;
    Target fbo(create());
    capture.stop();
    // The target is moved because it has one owner; the strings are copied because the capture
    // ends with this function.
    return {std::move(fbo), capture.out(), capture.err()};
}

GLint integer(GLenum pname) {
    GLint value = 0;
    glGetIntegerv(pname, &value);
    return value;
}

std::array<GLint, 4> viewport() {
    std::array<GLint, 4> v{};
    glGetIntegerv(GL_VIEWPORT, v.data());
    return v;
}

// Binds the target for the query and then leaves framebuffer 0 bound, not whatever was bound
// before.
GLint attachment(const FBOstruct &fbo, GLenum point, GLenum pname) {
    GLint value = 0;
    glBindFramebuffer(GL_FRAMEBUFFER, fbo.fb);
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, point, pname, &value);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return value;
}

// Leaves the texture bound on the active unit, so it overwrites the binding that a creator or
// useFBO left there.
GLint textureParameter(GLuint texture, GLenum pname) {
    GLint value = 0;
    glBindTexture(GL_TEXTURE_2D, texture);
    glGetTexParameteriv(GL_TEXTURE_2D, pname, &value);
    return value;
}

GLint textureLevelParameter(GLuint texture, GLenum pname) {
    GLint value = 0;
    glBindTexture(GL_TEXTURE_2D, texture);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, pname, &value);
    return value;
}

// The binding query answers for the active unit, so the unit is selected first and stays selected.
// Where both units are checked, GL_TEXTURE0 is asked last so that it ends up active.
GLint boundTexture(GLenum unit) {
    glActiveTexture(unit);
    GLint texture = integer(GL_TEXTURE_BINDING_2D);
    return texture;
}

// Reads from the framebuffer bound at the time of the call, with y counted from the bottom row.
std::array<unsigned char, 4> pixel(int x, int y) {
    std::array<unsigned char, 4> rgba{};
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    return rgba;
}

const std::array<unsigned char, 4> kGreen = {0, 255, 0, 255};
const std::array<unsigned char, 4> kBlue = {0, 0, 255, 255};

using FBOCreation = GLTest;
using FBORendering = GLTest;
using FBOSwitching = GLTest;

} // namespace

TEST_F(FBOCreation, InitFBO2WithoutDepthImageHasColourOnly) {
    auto [fbo, out, err] = created([] { return initFBO2(16, 8, 0, 0); });
    ASSERT_NE(fbo, nullptr);
    EXPECT_EQ(integer(GL_TEXTURE_BINDING_2D), GLint(fbo->texid)) << "colour texture left bound";
    EXPECT_EQ(integer(GL_RENDERBUFFER_BINDING), GLint(fbo->rb)) << "storage-less name left bound";
    // With texture 1 and framebuffer 1 the expected text is "1 ", a newline, then "Framebuffer
    // object 1" and a newline; the space after the texture name is part of it.
    EXPECT_EQ(err, std::to_string(fbo->texid) + " \nFramebuffer object " + std::to_string(fbo->fb) +
                       "\n");
    EXPECT_EQ(out, "");
    EXPECT_EQ(fbo->width, 16);
    EXPECT_EQ(fbo->height, 8);
    EXPECT_EQ(fbo->depth, 0u);
    EXPECT_NE(fbo->rb, 0u);
    EXPECT_EQ(integer(GL_FRAMEBUFFER_BINDING), 0);
    EXPECT_EQ(attachment(*fbo, GL_COLOR_ATTACHMENT0, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME),
              GLint(fbo->texid));
    // An object type of GL_NONE means that nothing is attached at this point, although fbo->rb
    // holds a renderbuffer name.
    EXPECT_EQ(attachment(*fbo, GL_DEPTH_ATTACHMENT, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE),
              GL_NONE);
    EXPECT_EQ(textureLevelParameter(fbo->texid, GL_TEXTURE_INTERNAL_FORMAT), GL_RGBA8);
    EXPECT_EQ(textureParameter(fbo->texid, GL_TEXTURE_WRAP_S), GL_REPEAT);
    EXPECT_EQ(textureParameter(fbo->texid, GL_TEXTURE_WRAP_T), GL_REPEAT);
}

TEST_F(FBOCreation, InitFBO2WithDepthImageAttachesADepthTexture) {
    auto [fbo, out, err] = created([] { return initFBO2(16, 8, 1, 1); });
    EXPECT_EQ(out, "");
    ASSERT_NE(fbo, nullptr);
    ASSERT_NE(fbo->depth, 0u);
    // Must come before textureLevelParameter and textureParameter below, which bind a texture of
    // their own.
    EXPECT_EQ(integer(GL_TEXTURE_BINDING_2D), 0) << "unbound after the depth texture";
    EXPECT_EQ(integer(GL_RENDERBUFFER_BINDING), GLint(fbo->rb));
    EXPECT_EQ(err, std::to_string(fbo->texid) + " \ndepthtexture: " + std::to_string(fbo->depth) +
                       "\nFramebuffer object " + std::to_string(fbo->fb) + "\n");
    EXPECT_EQ(attachment(*fbo, GL_DEPTH_ATTACHMENT, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME),
              GLint(fbo->depth));
    EXPECT_EQ(textureLevelParameter(fbo->depth, GL_TEXTURE_INTERNAL_FORMAT), GL_DEPTH_COMPONENT16);
    EXPECT_EQ(textureParameter(fbo->depth, GL_TEXTURE_WRAP_S), GL_CLAMP_TO_EDGE);
    EXPECT_EQ(textureParameter(fbo->depth, GL_TEXTURE_MIN_FILTER), GL_LINEAR);
}

TEST_F(FBOCreation, InitFBOHasFloatColourAndADepthRenderbuffer) {
    auto [fbo, out, err] = created([] { return initFBO(16, 8, 0); });
    EXPECT_EQ(out, "");
    ASSERT_NE(fbo, nullptr);
    EXPECT_EQ(err, std::to_string(fbo->texid) + " \nFramebuffer object " + std::to_string(fbo->fb) +
                       "\n");
    EXPECT_EQ(fbo->depth, 0u);
    EXPECT_EQ(integer(GL_TEXTURE_BINDING_2D), GLint(fbo->texid)) << "left bound";
    EXPECT_EQ(textureLevelParameter(fbo->texid, GL_TEXTURE_INTERNAL_FORMAT), GL_RGBA32F);
    EXPECT_EQ(attachment(*fbo, GL_DEPTH_ATTACHMENT, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE),
              GL_RENDERBUFFER);
    EXPECT_EQ(attachment(*fbo, GL_DEPTH_ATTACHMENT, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME),
              GLint(fbo->rb));
    EXPECT_EQ(integer(GL_RENDERBUFFER_BINDING), GLint(fbo->rb)) << "left bound";
    EXPECT_EQ(integer(GL_FRAMEBUFFER_BINDING), 0);
}

TEST_F(FBOCreation, IntMethodZeroFiltersNearestAnyOtherLinear) {
    // The values 2 and -1 tell "not zero" apart from "equal to 1" and "greater than 0".
    for (int method : {0, 1, 2, -1}) {
        SCOPED_TRACE(method);
        // Taking fbo from the temporary Creation moves the pointer out, and the captured text is
        // dropped with the rest.
        Target plain = created([method] { return initFBO(4, 4, method); }).fbo;
        Target second = created([method] { return initFBO2(4, 4, method, 1); }).fbo;
        const GLint expected = method == 0 ? GL_NEAREST : GL_LINEAR;
        for (const FBOstruct *fbo : {plain.get(), second.get()}) {
            EXPECT_EQ(textureParameter(fbo->texid, GL_TEXTURE_MIN_FILTER), expected);
            EXPECT_EQ(textureParameter(fbo->texid, GL_TEXTURE_MAG_FILTER), expected);
        }
    }
}

TEST_F(FBOCreation, IncompleteTargetIsReportedAndStillReturned) {
    auto [fbo, out, err] = created([] { return initFBO2(0, 0, 0, 0); });
    EXPECT_EQ(out, "");
    ASSERT_NE(fbo, nullptr);
    // Searches for the one line instead of comparing the whole text, because the creator also
    // reports object names on this stream.
    EXPECT_NE(err.find("Framebuffer not complete\n"), std::string::npos) << err;
    glGetError(); // the zero-size texture was an invalid value

    // The same check with the screen bound must print nothing, which shows that the message
    // depends on the framebuffer's status.
    OutputCapture complete;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    CHECK_FRAMEBUFFER_STATUS();
    complete.stop();
    EXPECT_EQ(complete.err(), "") << "the screen is complete";
}

TEST_F(FBORendering, DrawnPixelsLandInTheTargetAndItsTexture) {
    tackle_test::TempDir dir;
    OutputCapture quiet;
    GLuint program = loadShaders(dir.write("cover.vert", tackle_test::kCoverVert).c_str(),
                                 dir.write("green.frag", tackle_test::kGreenFrag).c_str());
    Target target(initFBO2(8, 4, 0, 1));
    quiet.stop();
    ASSERT_NE(program, 0u);
    // A core profile refuses to draw without a vertex array object, even though kCoverVert needs
    // no buffers. The test makes no glUseProgram call, so the draw relies on the program being in
    // use already.
    GLuint vao = 0;
    glGenVertexArrays(1, &vao);
    glBindVertexArray(vao);

    // The screen is made blue before the switch, so a clear or draw that missed the target would
    // show up there later.
    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // The first argument is the target to draw into, null for the screen. The second and third
    // supply the textures for units 0 and 1, and null leaves that unit with no texture.
    useFBO(target.get(), nullptr, nullptr);
    EXPECT_EQ(viewport(), (std::array<GLint, 4>{0, 0, 8, 4}));
    // The target is cleared to red first, so green at both opposite corners proves that the
    // triangle covered it and not just the clear.
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    EXPECT_EQ(pixel(0, 0), kGreen);
    EXPECT_EQ(pixel(7, 3), kGreen);

    useFBO(nullptr, target.get(), nullptr);
    // The test never sets a screen viewport, so this is the initial one of 64 by 48, remembered
    // when useFBO left the screen.
    EXPECT_EQ(viewport(), (std::array<GLint, 4>{0, 0, kScreenWidth, kScreenHeight}));
    EXPECT_EQ(pixel(0, 0), kBlue) << "the screen is untouched";
    EXPECT_EQ(boundTexture(GL_TEXTURE0), GLint(target->texid));
    std::vector<unsigned char> texels(8 * 4 * 4);
    // Reads the texture bound on the active unit, which is the target's, since boundTexture has
    // just selected unit 0. The buffer holds 8 * 4 texels of 4 bytes, 128 in all, so size() - 3 is
    // index 125, the green byte of the last texel.
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    EXPECT_EQ(texels[0], 0);
    EXPECT_EQ(texels[1], 255);
    EXPECT_EQ(texels[texels.size() - 3], 255);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(FBOSwitching, ScreenViewportIsRememberedAndRestored) {
    Target a = created([] { return initFBO2(8, 4, 0, 0); }).fbo;
    Target b = created([] { return initFBO2(2, 2, 0, 0); }).fbo;

    glViewport(0, 0, 40, 30);
    // A switch from the screen to the screen must keep the viewport just set, and both units must
    // end up with no texture.
    useFBO(nullptr, nullptr, nullptr);
    EXPECT_EQ(viewport(), (std::array<GLint, 4>{0, 0, 40, 30}));
    EXPECT_EQ(integer(GL_FRAMEBUFFER_BINDING), 0);
    EXPECT_EQ(boundTexture(GL_TEXTURE1), 0);
    EXPECT_EQ(boundTexture(GL_TEXTURE0), 0);

    useFBO(a.get(), nullptr, nullptr);
    EXPECT_EQ(viewport(), (std::array<GLint, 4>{0, 0, 8, 4}));
    EXPECT_EQ(integer(GL_FRAMEBUFFER_BINDING), GLint(a->fb));

    // From one target to another: the target's viewport is not taken for the screen's.
    useFBO(b.get(), a.get(), nullptr);
    // Leaves b for the screen, two switches after the 40 by 30 viewport was last in force.
    useFBO(nullptr, a.get(), b.get());
    EXPECT_EQ(viewport(), (std::array<GLint, 4>{0, 0, 40, 30}));
    EXPECT_EQ(integer(GL_FRAMEBUFFER_BINDING), 0);
    // Checked before boundTexture, which changes the active unit itself.
    EXPECT_EQ(integer(GL_ACTIVE_TEXTURE), GL_TEXTURE0);
    EXPECT_EQ(boundTexture(GL_TEXTURE1), GLint(b->texid));
    EXPECT_EQ(boundTexture(GL_TEXTURE0), GLint(a->texid));

    // A reshape handler's size wins over what was remembered.
    useFBO(a.get(), nullptr, nullptr);
    // Called while a target is bound, so 20 by 10 replaces the remembered 40 by 30 and takes
    // effect at the next switch to the screen.
    updateScreenSizeForFBOHandler(20, 10);
    useFBO(nullptr, nullptr, nullptr);
    EXPECT_EQ(viewport(), (std::array<GLint, 4>{0, 0, 20, 10}));
}

TEST_F(FBOSwitching, ZeroOrOversizedScreenViewportIsNotRemembered) {
    Target target = created([] { return initFBO2(8, 4, 0, 0); }).fbo;
    // Each case spoils one side only: zero width, zero height, a width and then a height one above
    // 65535, and a negative width.
    const std::array<GLint, 4> rejected[] = {
        {0, 0, 0, 30}, {0, 0, 40, 0}, {0, 0, 65536, 30}, {0, 0, 40, 65536}, {0, 0, -4, 30},
    };
    for (const auto &screen : rejected) {
        SCOPED_TRACE(testing::PrintToString(screen));
        glViewport(0, 0, 40, 30);
        // This call makes 40 by 30 the remembered size. The next switch sees only the fake's
        // answer, so the value must already be stored by then.
        useFBO(nullptr, nullptr, nullptr);
        {
            // The fake lives just for the switch away from the screen, when the size is taken. The
            // viewport() check below therefore gets the driver's own answer.
            FakeViewport answer(screen);
            useFBO(target.get(), nullptr, nullptr);
        }
        useFBO(nullptr, nullptr, nullptr);
        EXPECT_EQ(viewport(), (std::array<GLint, 4>{0, 0, 40, 30}));
    }
    // The largest size that is remembered.
    {
        FakeViewport answer({0, 0, 65535, 65535});
        useFBO(target.get(), nullptr, nullptr);
    }
    useFBO(nullptr, nullptr, nullptr);
    // glViewport silently clamps to these limits: with a maximum of 16384, a remembered 65535
    // reads back as 16384, whereas a rejected one would read back as 40 by 30.
    GLint maxDims[2] = {0, 0};
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, maxDims);
    EXPECT_EQ(viewport(), (std::array<GLint, 4>{0, 0, maxDims[0], maxDims[1]}))
        << "65535 was remembered, then clamped by the driver";
}
