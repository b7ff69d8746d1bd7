// Reading shader files and building a program from them.
#include "tackle.h"
#include "context_watch.h"
#include "file_text.h"

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kStageCount = 5; // vertex, fragment, geometry, tess control, tess evaluation

// No shader source comes near this size; reading a larger file stops here.
constexpr std::size_t kMaxShaderMiB = 16;
constexpr std::size_t kMaxShaderBytes = kMaxShaderMiB << 20;

// Reads one stage's file; reports it unless it is an optional stage that was not asked for. A
// file holding a NUL byte would compile only up to it, and one larger than any shader is no
// shader: reading stops at either, which is reported, and the file counts as unreadable.
char *readStage(const char *fileName, bool required) {
    if (!fileName) {
        if (required) std::fprintf(stderr, "No vertex shader file name given.\n");
        return nullptr;
    }
    using tackle_detail::ReadEnd;
    const tackle_detail::FileText file =
        tackle_detail::readWholeFile(fileName, {kMaxShaderBytes, true});
    switch (file.end) {
    case ReadEnd::endOfFile:
        break;
    case ReadEnd::unreadable:
        std::fprintf(stderr, "Failed to read %s from disk.\n", fileName);
        break;
    case ReadEnd::nulByte:
        std::fprintf(stderr, "%s holds a NUL byte at offset %zu; it is not compiled.\n", fileName,
                     file.length);
        break;
    case ReadEnd::tooLong:
        std::fprintf(stderr,
                     "%s is larger than %zu MiB, more than any shader needs; it is not compiled.\n",
                     fileName, kMaxShaderMiB);
        break;
    }
    return file.text;
}

} // namespace

namespace {

GLuint loadStages(const char *vertFileName, const char *fragFileName, const char *geomFileName,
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

} // namespace

GLuint loadShaders(const char *vertFileName, const char *fragFileName) {
    if (!tackle_detail::contextAllows("loadShaders")) return 0;
    return loadStages(vertFileName, fragFileName, nullptr, nullptr, nullptr);
}

GLuint loadShadersG(const char *vertFileName, const char *fragFileName, const char *geomFileName) {
    if (!tackle_detail::contextAllows("loadShadersG")) return 0;
    return loadStages(vertFileName, fragFileName, geomFileName, nullptr, nullptr);
}

GLuint loadShadersGT(const char *vertFileName, const char *fragFileName, const char *geomFileName,
                     const char *tcFileName, const char *teFileName) {
    if (!tackle_detail::contextAllows("loadShadersGT")) return 0;
    return loadStages(vertFileName, fragFileName, geomFileName, tcFileName, teFileName);
}
