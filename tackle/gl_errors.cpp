// Reporting pending GL errors without repeating the same report, and the driver's identity.
#include "tackle.h"
#include "context_watch.h"
#include "printable_name.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr size_t kFunctionNameCapacity = 1024;
// GL keeps one flag per error code, so a handful of reads drains them all; the bound only stops
// a broken or lost context that never answers GL_NO_ERROR from hanging the caller.
constexpr int kMostErrorsDrained = 64;

// The last report printed: later identical reports are skipped. Names longer than the buffer
// are kept by their first kFunctionNameCapacity - 1 characters and compared on those.
GLenum lastError = GL_NO_ERROR;
char lastErrorFunction[kFunctionNameCapacity] = "";

bool isLastReport(GLenum error, const char *functionName) {
    return error == lastError &&
           std::strncmp(functionName, lastErrorFunction, kFunctionNameCapacity - 1) == 0;
}

void remember(GLenum error, const char *functionName) {
    lastError = error;
    std::snprintf(lastErrorFunction, sizeof lastErrorFunction, "%s", functionName);
}

const char *errorName(GLenum error) {
    switch (error) {
    case GL_INVALID_ENUM:
        return "GL_INVALID_ENUM";
    case GL_INVALID_VALUE:
        return "GL_INVALID_VALUE";
    case GL_INVALID_OPERATION:
        return "GL_INVALID_OPERATION";
    case GL_OUT_OF_MEMORY:
        return "GL_OUT_OF_MEMORY";
    case GL_INVALID_FRAMEBUFFER_OPERATION:
        return "GL_FRAMEBUFFER_OPERATION";
    default:
        return nullptr;
    }
}

void report(GLenum error, const char *functionName) {
    std::fprintf(stderr, "GL error 0x%X detected in %s\n", error, functionName);
    if (const char *name = errorName(error)) std::printf("%s\n", name);
}

const char *glString(GLenum name) {
    return tackle::printableName(reinterpret_cast<const char *>(glGetString(name)));
}

} // namespace

void printError(const char *functionName) {
    if (!tackle_detail::contextAllows("printError")) return;
    functionName = tackle::printableName(functionName);
    for (int drained = 0; drained < kMostErrorsDrained; ++drained) {
        GLenum error = glGetError();
        if (error == GL_NO_ERROR) break;
        if (isLastReport(error, functionName)) continue;
        report(error, functionName);
        remember(error, functionName);
    }
}

void dumpInfo() {
    if (!tackle_detail::contextAllows("dumpInfo")) return;
    std::printf("Vendor: %s\n", glString(GL_VENDOR));
    std::printf("Renderer: %s\n", glString(GL_RENDERER));
    std::printf("Version: %s\n", glString(GL_VERSION));
    std::printf("GLSL: %s\n", glString(GL_SHADING_LANGUAGE_VERSION));
    printError("dumpInfo");
}
