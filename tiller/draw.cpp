// tlDraw: the panel and every widget over the current frame, with the caller's GL state kept.
#include "tiller_gl.h"
#include "context_watch.h"
#include "tiller_internal.h"
#include "wren.h"

namespace tiller {

namespace {

// The GL state tlDraw changes and puts back.
struct SavedState {
    GLboolean depthTest, cullFace, blend;
    GLint blendSrcRgb, blendDstRgb, blendSrcAlpha, blendDstAlpha;
    GLint activeTexture, texture2D, program;
};

// Reads the state before tlDraw changes it, so it has to run before the first glDisable there.
SavedState saveState() {
    SavedState saved{};
    saved.depthTest = glIsEnabled(GL_DEPTH_TEST);
    saved.cullFace = glIsEnabled(GL_CULL_FACE);
    saved.blend = glIsEnabled(GL_BLEND);
    glGetIntegerv(GL_BLEND_SRC_RGB, &saved.blendSrcRgb);
    glGetIntegerv(GL_BLEND_DST_RGB, &saved.blendDstRgb);
    glGetIntegerv(GL_BLEND_SRC_ALPHA, &saved.blendSrcAlpha);
    glGetIntegerv(GL_BLEND_DST_ALPHA, &saved.blendDstAlpha);
    glGetIntegerv(GL_ACTIVE_TEXTURE, &saved.activeTexture);
    // The 2D binding belongs to the active unit. The caller's unit is noted first, then unit 0 is
    // selected, so that the binding saved next is the one tlDraw replaces.
    glActiveTexture(GL_TEXTURE0);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &saved.texture2D);
    glGetIntegerv(GL_CURRENT_PROGRAM, &saved.program);
    return saved;
}

void restoreState(const SavedState &saved) {
    // Unit 0 must still be active here; switching back to the caller's unit first would put the
    // texture on the wrong unit.
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(saved.texture2D));
    glActiveTexture(static_cast<GLenum>(saved.activeTexture));
    glUseProgram(static_cast<GLuint>(saved.program));
    // Undoes only what can differ: tlDraw turned depth test and culling off, so they may need
    // enabling, and blending on, so it may need disabling.
    if (saved.depthTest) glEnable(GL_DEPTH_TEST);
    if (saved.cullFace) glEnable(GL_CULL_FACE);
    if (!saved.blend) glDisable(GL_BLEND);
    // Colour and alpha factors are restored separately, since the caller may have set them apart
    // even though tlDraw uses one pair for both.
    glBlendFuncSeparate(
        static_cast<GLenum>(saved.blendSrcRgb), static_cast<GLenum>(saved.blendDstRgb),
        static_cast<GLenum>(saved.blendSrcAlpha), static_cast<GLenum>(saved.blendDstAlpha));
    glBindVertexArray(0);
}

// Uniforms both programs share: the panel offset and the drawing area's size.
void setScreenUniforms(GLuint program, int width, int height) {
    setUniform(program, "offsx", toolkit.offsx);
    setUniform(program, "offsy", toolkit.offsy);
    setUniform(program, "screenSizeX", width);
    setUniform(program, "screenSizeY", height);
}

// The translucent rectangle behind all widgets; nothing when there is no widget to surround.
void drawPanel(int width, int height) {
    measurePanel();
    // Bounds whose maximum lies below the minimum mean that there was nothing to measure.
    if (toolkit.xmax < toolkit.xmin || toolkit.ymax < toolkit.ymin) return;
    setScreenUniforms(toolkit.tfBoxProgram, width, height);
    const long long border = toolkit.bgBorder;
    // The border widens the panel on both sides: with xmin 20, xmax 120 and border 8, x is 12 and
    // the width 120 - 20 + 16 = 116. The sums run in long long, so extreme coordinates cannot
    // overflow an int.
    setUniform(toolkit.tfBoxProgram, "x", plus(toolkit.xmin, -border));
    setUniform(toolkit.tfBoxProgram, "y", plus(toolkit.ymin, -border));
    setUniform(toolkit.tfBoxProgram, "charWidth",
               static_cast<float>(1ll * toolkit.xmax - toolkit.xmin + 2 * border));
    setUniform(toolkit.tfBoxProgram, "charHeight",
               static_cast<float>(1ll * toolkit.ymax - toolkit.ymin + 2 * border));
    setUniform(toolkit.tfBoxProgram, "red", toolkit.bgRed);
    setUniform(toolkit.tfBoxProgram, "green", toolkit.bgGreen);
    setUniform(toolkit.tfBoxProgram, "blue", toolkit.bgBlue);
    setUniform(toolkit.tfBoxProgram, "alpha", toolkit.bgAlpha);
    // Six vertices make the two triangles of a rectangle; tlDraw has already bound the box program
    // and the vertex array.
    glDrawArrays(GL_TRIANGLES, 0, 6);
}

// Sets up what the widget drawing after it relies on. It follows the panel, which uses another
// program, and repeats the uniforms on every draw, as window size and font may have changed.
void prepareGlyphProgram(int width, int height) {
    glUseProgram(toolkit.tfProgram);
    glBindVertexArray(toolkit.vertexArrayObjID);
    setScreenUniforms(toolkit.tfProgram, width, height);
    setUniform(toolkit.tfProgram, "charWidth", toolkit.font.charWidth);
    setUniform(toolkit.tfProgram, "charHeight", toolkit.font.charHeight);
    setUniform(toolkit.tfProgram, "texWidth", toolkit.font.texWidth);
    setUniform(toolkit.tfProgram, "texHeight", toolkit.font.texHeight);
}

} // namespace

} // namespace tiller

using namespace tiller;

void tlDraw() {
    if (!tiller::contextAllows("tlDraw")) return; // the first draw with a context builds it all
    SavedState saved = saveState();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

    int width = glutGet(GLUT_WINDOW_WIDTH);
    int height = glutGet(GLUT_WINDOW_HEIGHT);

    // Comes after saveState, so texture and program bindings changed by the font load are put back
    // at the end too.
    if (!toolkit.gInitialized) {
        fontToTexture(); // like every font load, it builds the programs and the quad
        toolkit.gInitialized = 1;
    }
    glBindTexture(GL_TEXTURE_2D, toolkit.font.texture);
    glUseProgram(toolkit.tfBoxProgram);
    glBindVertexArray(toolkit.vertexArrayObjID);
    // At an alpha of 0.01 or less the panel is skipped, and its measuring with it.
    if (toolkit.bgAlpha > 0.01f) drawPanel(width, height);

    prepareGlyphProgram(width, height);
    for (int i = 0; i < toolkit.itemCount; ++i) drawItem(*toolkit.items[i]);
    // A second pass puts the shown menu items on top: with the depth test off, whatever is drawn
    // later covers what came before, including widgets created after the menu.
    for (int i = 0; i < toolkit.itemCount; ++i)
        if (toolkit.items[i]->kind == MenuItem && toolkit.items[i]->state != 0)
            drawShownMenuItem(*toolkit.items[i]);

    restoreState(saved);
}
