// The start-up benchmark's reference page: a WebGL 2 context with the demo's attributes (depth,
// stencil, antialiasing, no alpha) on a 512 x 512 canvas, cleared and one triangle drawn in the
// browser's first frame. It records when that frame was drawn the way the Umbrix pages do.
#include <GLES3/gl3.h>
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

namespace {

const char *const kVertexShader = "#version 300 es\n"
                                  "in vec2 position;\n"
                                  "void main() { gl_Position = vec4(position, 0.0, 1.0); }\n";
const char *const kFragmentShader = "#version 300 es\n"
                                    "precision mediump float;\n"
                                    "out vec4 color;\n"
                                    "void main() { color = vec4(0.9, 0.4, 0.2, 1.0); }\n";

// The null length array makes GL read the source as one null-terminated string.
GLuint compile(GLenum type, const char *source) {
    GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

// Relies on the program and vertex array that main leaves bound, and sets up neither itself.
EM_BOOL drawFrame(double, void *) {
    glClearColor(0.2f, 0.25f, 0.35f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    // Reuses the page's counter object if there is one, else starts it at 0, so this single frame
    // takes a new counter to 1.
    EM_ASM({
        var frames = window.umbrixFrames || (window.umbrixFrames = {count : 0});
        frames.count++;
    });
    return EM_FALSE; // one frame only
}

} // namespace

int main() {
    emscripten_set_canvas_element_size("#canvas", 512, 512);
    EmscriptenWebGLContextAttributes attributes;
    // Fills in every default, so it has to come before the assignments below or it would overwrite
    // them.
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_TRUE;
    attributes.stencil = EM_TRUE;
    attributes.antialias = EM_TRUE;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context =
        emscripten_webgl_create_context("#canvas", &attributes);
    // Failure comes back as zero or a negative code, and main stops before any GL call.
    if (context <= 0) return 1;
    emscripten_webgl_make_context_current(context);

    GLuint program = glCreateProgram();
    glAttachShader(program, compile(GL_VERTEX_SHADER, kVertexShader));
    glAttachShader(program, compile(GL_FRAGMENT_SHADER, kFragmentShader));
    // A binding takes effect only at the next link, so it precedes glLinkProgram; 0 is the index
    // the attribute calls below use.
    glBindAttribLocation(program, 0, "position");
    glLinkProgram(program);
    glUseProgram(program);

    // Clip coordinates, as the vertex shader passes them through: x = -0.6 lands at (-0.6 + 1) / 2
    // * 512 = 102.4 pixels.
    const float corners[] = {-0.6f, -0.5f, 0.6f, -0.5f, 0.0f, 0.6f};
    GLuint buffer = 0, vertexArray = 0;
    glGenVertexArrays(1, &vertexArray);
    // Bound before the attribute calls so that it records them.
    glBindVertexArray(vertexArray);
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    // GL copies the corners, so the local array may go when main returns.
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glEnableVertexAttribArray(0);

    emscripten_request_animation_frame(drawFrame, nullptr);
    return 0;
}
