// Reading shader files and building a program from them.
#include "tackle.h"

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kStageCount = 5; // vertex, fragment, geometry, tess control, tess evaluation

// Reads one stage's file; reports it unless it is an optional stage that was not asked for.
char *readStage(const char *fileName, bool required) {
    char *text = readFile(fileName);
    if (!text && (fileName || required)) {
        if (fileName)
            std::fprintf(stderr, "Failed to read %s from disk.\n", fileName);
        else
            std::fprintf(stderr, "No vertex shader file name given.\n");
    }
    return text;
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
