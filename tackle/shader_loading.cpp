// Reading shader files and building a program from them.
#include "tackle.h"
#include "file_text.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int kStageCount = 5; // vertex, fragment, geometry, tess control, tess evaluation

// Reads one stage's file; reports it unless it is an optional stage that was not asked for. A
// file holding a NUL byte would compile only up to it: it is reported and treated as unreadable.
char *readStage(const char *fileName, bool required) {
    if (!fileName) {
        if (required) std::fprintf(stderr, "No vertex shader file name given.\n");
        return nullptr;
    }
    const tackle_detail::FileText file = tackle_detail::readWholeFile(fileName);
    if (!file.text) {
        std::fprintf(stderr, "Failed to read %s from disk.\n", fileName);
        return nullptr;
    }
    const void *nul = std::memchr(file.text, '\0', file.length);
    if (nul) {
        std::fprintf(stderr, "%s holds a NUL byte at offset %zu; it is not compiled.\n", fileName,
                     static_cast<std::size_t>(static_cast<const char *>(nul) - file.text));
        std::free(file.text);
        return nullptr;
    }
    return file.text;
}

} // namespace

GLuint loadShaders(const char *vertFileName, const char *fragFileName) {
    return loadShadersGT(vertFileName, fragFileName, nullptr, nullptr, nullptr);
}

GLuint loadShadersG(const char *vertFileName, const char *fragFileName, const char *geomFileName) {
    return loadShadersGT(vertFileName, fragFileName, geomFileName, nullptr, nullptr);
}

GLuint loadShadersGT(const char *vertFileName, const char *fragFileName, const char *geomFileName,
                     const char *tcFileName, const char *teFileName) {
    const char *names[kStageCount] = {vertFileName, fragFileName, geomFileName, tcFileName,
                                      teFileName};
    char *texts[kStageCount];
    for (int stage = 0; stage < kStageCount; ++stage)
        texts[stage] = readStage(names[stage], stage == 0);

    GLuint program = 0;
    if (texts[0] && texts[1])
        program = compileShaders(texts[0], texts[1], texts[2], texts[3], texts[4], names[0],
                                 names[1], names[2], names[3], names[4]);
    for (char *text : texts) std::free(text);
    return program;
}
