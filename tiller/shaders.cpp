// The toolkit's two shader programs (flat box, textured glyph cell) and the shared unit quad.
#include "context_watch.h"
#include "tiller_gl.h"
#include "tiller_internal.h"

#include <string>

namespace tiller {

const float vertices[18] = {0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 1, 0, 1, 1, 0, 1, 0, 0};

namespace {

// What both vertex shaders share: the unit quad becomes a charWidth x charHeight rectangle whose
// top-left corner is the window pixel (x + offsx, y + offsy), y downward.
const char *const kQuadToWindow = R"glsl(#version 150
in vec3 inPosition;
uniform int x, y, offsx, offsy, screenSizeX, screenSizeY, texWidth, texHeight;
uniform float charWidth, charHeight;
vec4 quadToWindow() {
    float px = float(x + offsx) + inPosition.x * charWidth;
    float py = float(y + offsy) + inPosition.y * charHeight;
    return vec4(px * 2.0 / float(screenSizeX) - 1.0, -py * 2.0 / float(screenSizeY) + 1.0, 0.0,
                1.0);
}
)glsl";

const char *const kBoxVertexMain = R"glsl(
void main() {
    gl_Position = quadToWindow();
}
)glsl";

const char *const kBoxFragmentShader = R"glsl(#version 150
uniform float red, green, blue, alpha;
out vec4 outColor;
void main() {
    outColor = vec4(red, green, blue, alpha);
}
)glsl";

// As the box, textured with cell c of the font: 16 cells per cell row, the quad's top edge at
// the cell's first texture row.
const char *const kGlyphVertexMain = R"glsl(
uniform int c;
out vec2 texCoord;
void main() {
    int row = c / 16;
    int column = c - 16 * row;
    texCoord = vec2((float(column) + inPosition.x) * charWidth / float(texWidth),
                    (float(row) + inPosition.y) * charHeight / float(texHeight));
    gl_Position = quadToWindow();
}
)glsl";

const char *const kGlyphFragmentShader = R"glsl(#version 150
in vec2 texCoord;
uniform sampler2D tex;
uniform float red, green, blue;
out vec4 outColor;
void main() {
    outColor = texture(tex, texCoord) * vec4(red, green, blue, 1.0);
}
)glsl";

GLuint compileShader(GLenum type, const char *source) {
    GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

// Feeds the current vertex array's quad buffer to the program's "inPosition".
void bindQuadPosition(GLuint program) {
    GLint location = glGetAttribLocation(program, "inPosition");
    if (location < 0) return;
    glVertexAttribPointer(static_cast<GLuint>(location), 3, GL_FLOAT, GL_FALSE, 0, nullptr);
    glEnableVertexAttribArray(static_cast<GLuint>(location));
}

void lookUpGlyphUniforms() {
    auto at = [](const char *name) { return glGetUniformLocation(toolkit.tfProgram, name); };
    toolkit.glyphUniforms = {at("x"),          at("y"),   at("c"),     at("charWidth"),
                             at("charHeight"), at("red"), at("green"), at("blue")};
}

} // namespace

} // namespace tiller

using namespace tiller;

unsigned int tfCompileShaders(const char *vertexSource, const char *fragmentSource) {
    if (!tiller::contextAllows("tfCompileShaders")) return 0;
    GLuint program = glCreateProgram();
    glAttachShader(program, compileShader(GL_VERTEX_SHADER, vertexSource));
    glAttachShader(program, compileShader(GL_FRAGMENT_SHADER, fragmentSource));
    glLinkProgram(program);
    glUseProgram(program);
    return program;
}

void initVAO() {
    if (!tiller::contextAllows("initVAO")) return;
    const std::string boxVertexShader = std::string(kQuadToWindow) + kBoxVertexMain;
    const std::string glyphVertexShader = std::string(kQuadToWindow) + kGlyphVertexMain;
    toolkit.tfBoxProgram = tfCompileShaders(boxVertexShader.c_str(), kBoxFragmentShader);
    toolkit.tfProgram = tfCompileShaders(glyphVertexShader.c_str(), kGlyphFragmentShader);
    lookUpGlyphUniforms();

    glUseProgram(toolkit.tfProgram);
    setUniform(toolkit.tfProgram, "tex", 0);

    GLuint vao = 0, buffer = 0;
    glGenVertexArrays(1, &vao);
    toolkit.vertexArrayObjID = vao;
    glBindVertexArray(vao);
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof vertices, vertices, GL_STATIC_DRAW);

    bindQuadPosition(toolkit.tfProgram);
    setUniform(toolkit.tfProgram, "tex", 0);
    glUseProgram(toolkit.tfBoxProgram);
    bindQuadPosition(toolkit.tfBoxProgram);
}
