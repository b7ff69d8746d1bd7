// Render to texture: a doughnut is drawn into a framebuffer object, and the object's colour
// texture then covers a square on the screen. It shows a tackle framebuffer record from creation
// through use to release. Keys: Escape quits.
#include "polyk.h"
#include "tackle.h"
#include "vecmath.h"
#include "wren.h"

#include <cstdlib>

namespace {

const char *modelVertexSource = R"(#version 150
in vec3 in_Position;
in vec3 in_Normal;
uniform mat4 projection;
uniform mat4 modelview;
out vec3 normal;
void main(void)
{
    normal = mat3(modelview) * in_Normal;
    gl_Position = projection * modelview * vec4(in_Position, 1.0);
}
)";

const char *modelFragmentSource = R"(#version 150
in vec3 normal;
out vec4 outColor;
void main(void)
{
    outColor = vec4(0.5 + 0.5 * normalize(normal), 1.0);
}
)";

const char *screenVertexSource = R"(#version 150
in vec3 in_Position;
in vec2 in_TexCoord;
out vec2 texCoord;
void main(void)
{
    texCoord = in_TexCoord;
    gl_Position = vec4(in_Position, 1.0);
}
)";

const char *screenFragmentSource = R"(#version 150
in vec2 texCoord;
uniform sampler2D picture;
out vec4 outColor;
void main(void)
{
    outColor = texture(picture, texCoord);
}
)";

unsigned int modelProgram, screenProgram;
polykModel doughnut, square;
FBOstruct *target;

polykModel buildDoughnut() {
    polykBegin(POLYK_TRIANGLES);
    polykDoughnut(0.6f, 1.4f, 24, 48);
    return polykBuildModel(1);
}

// A square covering most of the screen, in clip coordinates, with texture coordinates.
polykModel buildSquare() {
    polykBegin(POLYK_QUADS);
    polykTexCoord(0, 0);
    polykVertex(-0.8f, -0.8f, 0);
    polykTexCoord(1, 0);
    polykVertex(0.8f, -0.8f, 0);
    polykTexCoord(1, 1);
    polykVertex(0.8f, 0.8f, 0);
    polykTexCoord(0, 1);
    polykVertex(-0.8f, 0.8f, 0);
    return polykBuildModel(0);
}

// guide:frame
void display() {
    // Into the target: the viewport becomes the target's size, and the screen's viewport is
    // remembered because the screen was bound when useFBO was called.
    useFBO(target, nullptr, nullptr);
    glClearColor(0.15f, 0.15f, 0.2f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    uploadMat4ToShader(modelProgram, "projection", perspective(50, 1, 1, 20));
    uploadMat4ToShader(modelProgram, "modelview",
                       Mult(lookAt(0, 0, 6, 0, 0, 0, 0, 1, 0), Rx(0.9f)));
    polykDrawModel(doughnut, modelProgram);

    // Back to the screen at the remembered size, with the target's colour texture on unit 0.
    useFBO(nullptr, target, nullptr);
    glClearColor(0.05f, 0.05f, 0.05f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_DEPTH_TEST);
    uploadUniformIntToShader(screenProgram, "picture", 0);
    polykDrawModel(square, screenProgram);
}

// The screen size useFBO returns to; call it whenever the window's size changes.
void reshape(int width, int height) {
    updateScreenSizeForFBOHandler(width, height);
}

// The record and its GL objects belong to the program; tackle has no function to release them.
void releaseTarget(FBOstruct *fbo) {
    glDeleteTextures(1, &fbo->texid);
    glDeleteTextures(1, &fbo->depth); // 0 when made without a depth texture: ignored
    glDeleteRenderbuffers(1, &fbo->rb);
    glDeleteFramebuffers(1, &fbo->fb);
    std::free(fbo);
}
// guide:end

void keyboard(unsigned char key, int, int) {
    if (key == WREN_KEY_ESCAPE) glutExit(); // glutMainLoop returns after this event
}

} // namespace

int main(int argc, char **argv) {
    glutInit(&argc, argv);
    glutInitWindowSize(400, 400);
    if (!glutCreateWindow("render to texture")) return 1; // nothing could be shown
    glutDisplayFunc(display);
    glutReshapeFunc(reshape);
    glutKeyboardFunc(keyboard);

    modelProgram = compileShaders(modelVertexSource, modelFragmentSource, nullptr, nullptr, nullptr,
                                  "model.vert", "model.frag", nullptr, nullptr, nullptr);
    screenProgram =
        compileShaders(screenVertexSource, screenFragmentSource, nullptr, nullptr, nullptr,
                       "screen.vert", "screen.frag", nullptr, nullptr, nullptr);
    doughnut = buildDoughnut();
    square = buildSquare();
    // 256 x 256, linear filtering, with a depth texture so that depth testing works inside it.
    target = initFBO2(256, 256, 1, 1);

    glutMainLoop();

    releaseTarget(target);
    polykDisposeModel(doughnut);
    polykDisposeModel(square);
    return 0;
}
