// The scaffolding other suites rely on: if these fail, every GL test result is suspect.
#include "umbrix_test_support.h"

#include <GL/glcorearb.h>
#include <cstdio>
#include <gtest/gtest.h>
#include <iostream>
#include <string>

using umbrix::test::GLContext;
using umbrix::test::OutputCapture;

// Checks the shared helpers end to end: text written through C stdio and iostreams must come back
// from OutputCapture split by stream, and a GLContext must offer a 3.2 core context whose buffers
// can be cleared and read. Each capture is stopped before its text is compared, so that failure
// messages from gtest reach the real streams.
TEST(OutputCapture, SeparatesStreamsAndRestoresThem) {
    OutputCapture capture;
    std::printf("printf %d\n", 1);
    std::cout << "cout 2\n";
    std::fprintf(stderr, "stderr 3\n");
    capture.stop();
    EXPECT_EQ(capture.out(), "printf 1\ncout 2\n");
    EXPECT_EQ(capture.err(), "stderr 3\n");

    OutputCapture second;
    std::printf("again\n");
    second.stop();
    EXPECT_EQ(second.out(), "again\n");
}

TEST(GLContext, IsACoreProfileOfAtLeast32WithStencil) {
    GLContext context(32, 16);
    ASSERT_TRUE(context.ok()) << context.error();
    GLint major = 0, minor = 0, profile = 0, stencil = 0, depth = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    glGetIntegerv(GL_MINOR_VERSION, &minor);
    glGetIntegerv(GL_CONTEXT_PROFILE_MASK, &profile);
    // Folds the version into one number: 3.2 gives 32 and 4.0 gives 40, so a higher major version
    // passes whatever its minor.
    EXPECT_GE(major * 10 + minor, 32);
    EXPECT_TRUE(profile & GL_CONTEXT_CORE_PROFILE_BIT);
    // The core profile has no GL_STENCIL_BITS or GL_DEPTH_BITS query, so the sizes are asked of
    // the default framebuffer's attachments.
    glGetFramebufferAttachmentParameteriv(GL_DRAW_FRAMEBUFFER, GL_STENCIL,
                                          GL_FRAMEBUFFER_ATTACHMENT_STENCIL_SIZE, &stencil);
    glGetFramebufferAttachmentParameteriv(GL_DRAW_FRAMEBUFFER, GL_DEPTH,
                                          GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE, &depth);
    EXPECT_EQ(stencil, 8);
    EXPECT_EQ(depth, 24);

    // The back buffer takes a clear and reads back.
    glClearColor(1.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    unsigned char pixel[4] = {};
    glReadPixels(3, 3, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    EXPECT_EQ(pixel[0], 255);
    EXPECT_EQ(pixel[1], 0);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}
