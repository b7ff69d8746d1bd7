// The fakes replace the driver's entry points in this executable: a definition here wins over
// the one in libOpenGL, and the real one is found with dlsym(RTLD_NEXT) when no fake is set.
#include "gl_fakes.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <dlfcn.h>
#include <optional>

namespace {

// Answers a few GL queries from three file-level slots and passes every other call on to the
// driver. A FakeErrors, FakeInfoLog or FakeViewport object fills its slot when built and empties
// it when destroyed, so two live objects of one class share a slot: the later one replaces the
// answer, and the first to go ends it for both. The slots have no locking, so a fake and the calls
// it answers belong on one thread.
struct InfoLog {
    GLint reportedLength;
    std::string text;
};

std::optional<std::deque<GLenum>> fakeErrors;
std::optional<InfoLog> fakeInfoLog;
std::optional<std::array<GLint, 4>> fakeViewport;

// The unnamed argument serves only to deduce the pointer type for the cast. RTLD_NEXT searches
// past this executable; a plain call by name would come back to the fake and recurse.
template <typename Function> Function real(Function, const char *name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

// Needs fakeInfoLog to be set. Keeps GL's rule that the terminator fits in bufSize but is not
// counted in length: "short" with bufSize 4 gives "sho" and 3, with bufSize 40 all 5 characters.
void copyLog(GLsizei bufSize, GLsizei *length, GLchar *infoLog) {
    GLsizei count = 0;
    if (bufSize > 0) {
        count = std::min<GLsizei>(bufSize - 1, static_cast<GLsizei>(fakeInfoLog->text.size()));
        std::memcpy(infoLog, fakeInfoLog->text.data(), static_cast<size_t>(count));
        infoLog[count] = '\0';
    }
    if (length) *length = count;
}

} // namespace

extern "C" {

GLenum APIENTRY glGetError() {
    if (!fakeErrors) return real(glGetError, "glGetError")();
    // An empty queue still counts as a fake, so a loop that drains errors ends here, and errors
    // pending in the driver stay hidden until the object goes.
    if (fakeErrors->empty()) return GL_NO_ERROR;
    GLenum code = fakeErrors->front();
    fakeErrors->pop_front();
    return code;
}

void APIENTRY glGetShaderiv(GLuint shader, GLenum pname, GLint *params) {
    // Only the length is faked; other queries, such as the compile status, still reach the driver.
    if (fakeInfoLog && pname == GL_INFO_LOG_LENGTH)
        *params = fakeInfoLog->reportedLength;
    else
        real(glGetShaderiv, "glGetShaderiv")(shader, pname, params);
}

void APIENTRY glGetProgramiv(GLuint program, GLenum pname, GLint *params) {
    if (fakeInfoLog && pname == GL_INFO_LOG_LENGTH)
        *params = fakeInfoLog->reportedLength;
    else
        real(glGetProgramiv, "glGetProgramiv")(program, pname, params);
}

void APIENTRY glGetShaderInfoLog(GLuint shader, GLsizei bufSize, GLsizei *length, GLchar *infoLog) {
    if (fakeInfoLog)
        copyLog(bufSize, length, infoLog);
    else
        real(glGetShaderInfoLog, "glGetShaderInfoLog")(shader, bufSize, length, infoLog);
}

void APIENTRY glGetProgramInfoLog(GLuint program, GLsizei bufSize, GLsizei *length,
                                  GLchar *infoLog) {
    if (fakeInfoLog)
        copyLog(bufSize, length, infoLog);
    else
        real(glGetProgramInfoLog, "glGetProgramInfoLog")(program, bufSize, length, infoLog);
}

void APIENTRY glGetIntegerv(GLenum pname, GLint *data) {
    if (fakeViewport && pname == GL_VIEWPORT)
        std::copy(fakeViewport->begin(), fakeViewport->end(), data);
    else
        real(glGetIntegerv, "glGetIntegerv")(pname, data);
}

} // extern "C"

namespace tackle_test {

FakeErrors::FakeErrors(std::vector<GLenum> codes) {
    fakeErrors.emplace(codes.begin(), codes.end());
}
FakeErrors::~FakeErrors() {
    fakeErrors.reset();
}

FakeInfoLog::FakeInfoLog(GLint reportedLength, std::string text) {
    fakeInfoLog = InfoLog{reportedLength, std::move(text)};
}
FakeInfoLog::~FakeInfoLog() {
    fakeInfoLog.reset();
}

FakeViewport::FakeViewport(std::array<GLint, 4> viewport) {
    fakeViewport = viewport;
}
FakeViewport::~FakeViewport() {
    fakeViewport.reset();
}

} // namespace tackle_test
