// Compiling and linking a program from up to five source texts, with their logs.
#include "tackle.h"
#include "context_watch.h"

#include <cstdio>

namespace {

// Turns source texts into a linked, current program by walking a table of stages three times: to
// compile, to attach, and to print logs. Rows with a null text are skipped in every pass, and the
// program's own log comes last.
struct Stage {
    GLenum type;
    const char *text;
    const char *fileName;
    GLuint shader;
};

GLuint compileStage(GLenum type, const char *text) {
    GLuint shader = glCreateShader(type);
    // The null length array tells GL that the text is zero-terminated.
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    return shader;
}

} // namespace

GLuint compileShaders(const char *vs, const char *fs, const char *gs, const char *tcs,
                      const char *tes, const char *vfn, const char *ffn, const char *gfn,
                      const char *tcfn, const char *tefn) {
    if (!tackle_detail::contextAllows("compileShaders")) return 0;
    // Checked before any GL object is created, so this exit leaves nothing behind.
    if (!vs) {
        std::fprintf(stderr, "No vertex shader source given; no program built.\n");
        return 0;
    }
    Stage stages[] = {{GL_VERTEX_SHADER, vs, vfn, 0},
                      {GL_FRAGMENT_SHADER, fs, ffn, 0},
                      {GL_GEOMETRY_SHADER, gs, gfn, 0},
                      {GL_TESS_CONTROL_SHADER, tcs, tcfn, 0},
                      {GL_TESS_EVALUATION_SHADER, tes, tefn, 0}};
    for (Stage &stage : stages)
        if (stage.text) stage.shader = compileStage(stage.type, stage.text);

    GLuint program = glCreateProgram();
    for (const Stage &stage : stages)
        if (stage.text) glAttachShader(program, stage.shader);
    // All attachments must precede linking, which uses only the shaders attached at that moment.
    glLinkProgram(program);
    glUseProgram(program);

    for (const Stage &stage : stages)
        if (stage.text) printShaderInfoLog(stage.shader, stage.fileName);
    printProgramInfoLog(program, vfn, ffn, gfn, tcfn, tefn);
    return program;
}
