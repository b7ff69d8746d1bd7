// Scoped stand-ins for a few GL queries, for answers a real driver cannot be made to give
// (an info log of an exact length, any error code, an oversized viewport). While an object
// lives, the matching query answers from it; otherwise every call goes to the real driver.
#pragma once

#include <GL/glcorearb.h>

#include <array>
#include <string>
#include <vector>

namespace tackle_test {

// glGetError answers these codes in order, then GL_NO_ERROR.
class FakeErrors {
public:
    explicit FakeErrors(std::vector<GLenum> codes);
    ~FakeErrors();
};

// Shader and program info-log queries report reportedLength and hand out text.
class FakeInfoLog {
public:
    FakeInfoLog(GLint reportedLength, std::string text);
    ~FakeInfoLog();
};

// glGetIntegerv(GL_VIEWPORT) answers this viewport.
class FakeViewport {
public:
    explicit FakeViewport(std::array<GLint, 4> viewport);
    ~FakeViewport();
};

} // namespace tackle_test
