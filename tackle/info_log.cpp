// Printing shader and program info logs under a header that names their source files.
#include "tackle.h"
#include "context_watch.h"
#include "printable_name.h"

#include <cstdio>
#include <cstdlib>

namespace {

// GL_INFO_LOG_LENGTH counts the terminating zero; a log this short holds nothing worth showing.
constexpr GLint kShortestPrintedLog = 3;

using GetObjectiv = void (*)(GLuint, GLenum, GLint *);
using GetObjectInfoLog = void (*)(GLuint, GLsizei, GLsizei *, GLchar *);

// The getter is a parameter so that shaders and programs share this code. Length starts at 0, so
// if GL rejects the name and writes nothing, the callers print nothing.
GLint infoLogLength(GLuint obj, GetObjectiv getObjectiv) {
    GLint length = 0;
    getObjectiv(obj, GL_INFO_LOG_LENGTH, &length);
    return length;
}

// Needs a positive length, which the callers ensure with their kShortestPrintedLog test.
void printLog(GLuint obj, GLint length, GetObjectInfoLog getInfoLog) {
    char *log = static_cast<char *>(std::malloc(static_cast<size_t>(length)));
    if (!log) {
        std::fprintf(stderr, "Could not allocate %d bytes for an info log.\n", length);
        return;
    }
    GLsizei written = 0;
    getInfoLog(obj, length, &written, log);
    // Keeps the terminator inside the buffer: with length 10, a reported count of 10 is cut to 9,
    // the last valid index.
    if (written < 0 || written >= length) written = length - 1;
    log[written] = '\0';
    std::fprintf(stderr, "%s\n", log);
    std::free(log);
}

// Each test settles how many names are known to be non-null, so only vfn needs printableName. A
// single tessellation name is dropped: both must be given to appear.
void printProgramHeader(const char *vfn, const char *ffn, const char *gfn, const char *tcfn,
                        const char *tefn) {
    using tackle::printableName;
    if (!ffn)
        std::fprintf(stderr, "[From %s:]\n", printableName(vfn));
    else if (!gfn)
        std::fprintf(stderr, "[From %s+%s:]\n", printableName(vfn), ffn);
    else if (!tcfn || !tefn)
        std::fprintf(stderr, "[From %s+%s+%s:]\n", printableName(vfn), ffn, gfn);
    else
        std::fprintf(stderr, "[From %s+%s+%s+%s+%s:]\n", printableName(vfn), ffn, gfn, tcfn, tefn);
}

} // namespace

void printShaderInfoLog(GLuint obj, const char *fn) {
    if (!tackle_detail::contextAllows("printShaderInfoLog")) return;
    GLint length = infoLogLength(obj, glGetShaderiv);
    // A length of 3, two characters and the zero, is the shortest that is printed.
    if (length < kShortestPrintedLog) return;
    std::fprintf(stderr, "[From %s:]\n", tackle::printableName(fn));
    printLog(obj, length, glGetShaderInfoLog);
}

// Leaves before the header when the log is too short, so no header appears without a log.
void printProgramInfoLog(GLuint obj, const char *vfn, const char *ffn, const char *gfn,
                         const char *tcfn, const char *tefn) {
    if (!tackle_detail::contextAllows("printProgramInfoLog")) return;
    GLint length = infoLogLength(obj, glGetProgramiv);
    if (length < kShortestPrintedLog) return;
    printProgramHeader(vfn, ffn, gfn, tcfn, tefn);
    printLog(obj, length, glGetProgramInfoLog);
}
