// The start-up benchmark's bare page: the least a WebGL 2 page can be. One shader pair, one
// triangle in the browser's first animation frame, the context's default attributes, built with
// plain emcc -O2 (no Asyncify, no page template) and nothing recorded by the program itself:
// the benchmark sees its frames from outside.
#include <GLES3/gl3.h>
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

static const char *const kVertexShader = "#version 300 es\n"
                                         "in vec2 position;\n"
                                         "void main() { gl_Position = vec4(position, 0.0, 1.0); }\n";
static const char *const kFragmentShader = "#version 300 es\n"
                                           "precision mediump float;\n"
                                           "out vec4 color;\n"
                                           "void main() { color = vec4(0.9, 0.4, 0.2, 1.0); }\n";

static GLuint compile(GLenum type, const char *source) {
    GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, 0);
    glCompileShader(shader);
    return shader;
}

static EM_BOOL drawFrame(double time, void *data) {
    (void)time;
    (void)data;
    glClear(GL_COLOR_BUFFER_BIT);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    return EM_FALSE; // one frame only
}

int main(void) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context =
        emscripten_webgl_create_context("#canvas", &attributes);
    if (context <= 0) return 1;
    emscripten_webgl_make_context_current(context);

    GLuint program = glCreateProgram();
    glAttachShader(program, compile(GL_VERTEX_SHADER, kVertexShader));
    glAttachShader(program, compile(GL_FRAGMENT_SHADER, kFragmentShader));
    glBindAttribLocation(program, 0, "position");
    glLinkProgram(program);
    glUseProgram(program);

    const float corners[] = {-0.6f, -0.5f, 0.6f, -0.5f, 0.0f, 0.6f};
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, 0);
    glEnableVertexAttribArray(0);

    emscripten_request_animation_frame(drawFrame, 0);
    return 0;
}
