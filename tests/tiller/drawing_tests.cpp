// Drawing in a real window: GL state kept, widget pixels where they belong, the panel, texts.
#include "every_kind.h"
#include "gl_window.h"

#include <climits>
#include <cmath>
#include <string>

using namespace tiller;

namespace {

constexpr int kWhite = 255, kGrey = 128;

// The GL state tlDraw must give back.
struct GLState {
    GLboolean depth, cull, blend;
    GLint srcRgb, dstRgb, srcAlpha, dstAlpha, activeUnit, unit0Texture, unit2Texture, program,
        vertexArray;
};

GLState currentState() {
    GLState s{};
    s.depth = glIsEnabled(GL_DEPTH_TEST);
    s.cull = glIsEnabled(GL_CULL_FACE);
    s.blend = glIsEnabled(GL_BLEND);
    glGetIntegerv(GL_BLEND_SRC_RGB, &s.srcRgb);
    glGetIntegerv(GL_BLEND_DST_RGB, &s.dstRgb);
    glGetIntegerv(GL_BLEND_SRC_ALPHA, &s.srcAlpha);
    glGetIntegerv(GL_BLEND_DST_ALPHA, &s.dstAlpha);
    glGetIntegerv(GL_ACTIVE_TEXTURE, &s.activeUnit);
    glGetIntegerv(GL_CURRENT_PROGRAM, &s.program);
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &s.vertexArray);
    glActiveTexture(GL_TEXTURE0);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &s.unit0Texture);
    glActiveTexture(GL_TEXTURE2);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &s.unit2Texture);
    glActiveTexture(static_cast<GLenum>(s.activeUnit));
    return s;
}

void setEnabled(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

} // namespace

TEST_F(DrawingTest, GLStateIsTheSameAfterDrawing) {
    GLuint textures[2], vertexArray;
    glGenTextures(2, textures);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, textures[0]);
    glActiveTexture(GL_TEXTURE2);
    glBindTexture(GL_TEXTURE_2D, textures[1]);
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    GLuint program =
        tfCompileShaders("#version 150\nvoid main() { gl_Position = vec4(0.0); }\n",
                         "#version 150\nout vec4 c;\nvoid main() { c = vec4(1.0); }\n");
    tlSetBackgroundColor(1, 1, 1, 0.5f);
    int checked = 1;
    tlCreateCheckBox(0, 20, "state", &checked);
    tlCreateMenu(0, 60, "Menu");
    tlCreateMenuItem("Entry", nullptr);
    toolkit.items[toolkit.itemCount - 1]->state = 1;

    struct Case {
        bool depth, cull, blend;
        GLenum srcRgb, dstRgb, srcAlpha, dstAlpha;
    } cases[] = {
        {true, true, false, GL_ONE, GL_ZERO, GL_DST_ALPHA, GL_ONE_MINUS_DST_COLOR},
        {false, false, true, GL_SRC_COLOR, GL_ONE, GL_ZERO, GL_ONE},
    };
    toolkit.gInitialized = 0; // the first case takes the path that builds the GL objects
    for (const Case &c : cases) {
        setEnabled(GL_DEPTH_TEST, c.depth);
        setEnabled(GL_CULL_FACE, c.cull);
        setEnabled(GL_BLEND, c.blend);
        glBlendFuncSeparate(c.srcRgb, c.dstRgb, c.srcAlpha, c.dstAlpha);
        glActiveTexture(GL_TEXTURE2);
        glUseProgram(program);
        glBindVertexArray(vertexArray);
        GLState before = currentState();

        tlDraw();
        GLState after = currentState();
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        EXPECT_EQ(after.depth, before.depth);
        EXPECT_EQ(after.cull, before.cull);
        EXPECT_EQ(after.blend, before.blend);
        EXPECT_EQ(after.srcRgb, before.srcRgb);
        EXPECT_EQ(after.dstRgb, before.dstRgb);
        EXPECT_EQ(after.srcAlpha, before.srcAlpha);
        EXPECT_EQ(after.dstAlpha, before.dstAlpha);
        EXPECT_EQ(after.activeUnit, GL_TEXTURE2);
        EXPECT_EQ(after.unit0Texture, static_cast<GLint>(textures[0]));
        EXPECT_EQ(after.unit2Texture, static_cast<GLint>(textures[1]));
        EXPECT_EQ(after.program, static_cast<GLint>(program));
        EXPECT_EQ(after.vertexArray, 0);
    }
    glUseProgram(0);
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
}

TEST_F(DrawingTest, FontRecordHoldsTheBuiltInFont) {
    tlDraw();
    EXPECT_EQ(toolkit.font.charHeight, 16);
    EXPECT_EQ(toolkit.font.charWidth, 8);
    EXPECT_EQ(toolkit.font.texHeight, 128);
    EXPECT_EQ(toolkit.font.texWidth, 128);
    EXPECT_EQ(toolkit.font.spacing, 2);
    EXPECT_NE(toolkit.font.texture, 0u);
    EXPECT_EQ(toolkit.font.highlightRed, 1);
    EXPECT_EQ(toolkit.font.highlightGreen, 1);
    EXPECT_EQ(toolkit.font.highlightBlue, 1);
    for (GLuint program : {toolkit.tfProgram, toolkit.tfBoxProgram}) {
        GLint linked = GL_FALSE;
        glGetProgramiv(program, GL_LINK_STATUS, &linked);
        EXPECT_EQ(linked, GL_TRUE) << program;
    }
}

// Programs that exist in the context (names are small integers; a generous range is scanned).
static int liveProgramCount() {
    int count = 0;
    for (GLuint name = 1; name < 4096; ++name) count += glIsProgram(name) == GL_TRUE;
    return count;
}

TEST_F(DrawingTest, FirstDrawBuildsOneProgramPair) {
    toolkit.gInitialized = 0;
    int before = liveProgramCount();
    tlDraw();
    EXPECT_EQ(liveProgramCount(), before + 2);
    EXPECT_EQ(glIsProgram(toolkit.tfProgram), GL_TRUE);
    EXPECT_EQ(glIsProgram(toolkit.tfBoxProgram), GL_TRUE);
}

TEST_F(DrawingTest, CheckBoxAndLabelSitWhereTheOffsetPutsThem) {
    int checked = 0;
    tlSetPosition(20, 20);
    tlCreateCheckBox(0, 20, "A", &checked);
    tlDraw();
    // Box: 20..35 across, 24..39 down; outline in the frame colour, inside in the fill colour.
    EXPECT_TRUE(looksLike(pixelAt(20, 24), kWhite, kWhite, kWhite));
    EXPECT_TRUE(looksLike(pixelAt(35, 39), kWhite, kWhite, kWhite));
    EXPECT_TRUE(looksLike(pixelAt(28, 32), kGrey, kGrey, kGrey));
    EXPECT_TRUE(looksLike(pixelAt(22, 26), kGrey, kGrey, kGrey)); // no cross
    EXPECT_TRUE(looksLike(pixelAt(19, 32), 0, 0, 0));
    EXPECT_TRUE(looksLike(pixelAt(36, 32), 0, 0, 0));
    EXPECT_TRUE(looksLike(pixelAt(28, 40), 0, 0, 0));
    // Label 'A' from x = 43, its cells' top edge at 27: top row ...XX..., next ..XXXX..
    EXPECT_TRUE(looksLike(pixelAt(46, 27), kWhite, kWhite, kWhite));
    EXPECT_TRUE(looksLike(pixelAt(47, 27), kWhite, kWhite, kWhite));
    EXPECT_TRUE(looksLike(pixelAt(45, 27), 0, 0, 0));
    EXPECT_TRUE(looksLike(pixelAt(45, 28), kWhite, kWhite, kWhite));
    EXPECT_TRUE(looksLike(pixelAt(46, 26), 0, 0, 0));

    checked = 1;
    clearFrame();
    tlDraw();
    EXPECT_TRUE(looksLike(pixelAt(22, 26), kWhite, kWhite, kWhite)); // the cross
}

TEST_F(DrawingTest, RadioDotFollowsItsVariable) {
    int mode = 0;
    tlSetPosition(20, 20);
    tlCreateRadio(0, 20, "zero", &mode, 0);
    tlCreateRadio(0, 40, "one", &mode, 1);
    // A dot pixel: left cell, column 6, seventh row from the top of the cell.
    auto dot = [](int radio) { return pixelAt(20 + 6, 24 + 20 * radio + 7); };
    tlDraw();
    EXPECT_TRUE(looksLike(dot(0), kWhite, kWhite, kWhite));
    EXPECT_TRUE(looksLike(dot(1), kGrey, kGrey, kGrey));
    mode = 1;
    clearFrame();
    tlDraw();
    EXPECT_TRUE(looksLike(dot(0), kGrey, kGrey, kGrey));
    EXPECT_TRUE(looksLike(dot(1), kWhite, kWhite, kWhite));
}

TEST_F(DrawingTest, PanelSurroundsTheDemoButtons) {
    int rendermode = 0;
    tlSetPosition(20, 20);
    const char *texts[] = {"No shadows", "No light", "Volume", "Shadow"};
    for (int i = 0; i < 4; ++i) tlCreateRadio(-1, -1, texts[i], &rendermode, i);
    tlSetTextColor(0, 0, 0);
    tlSetFrameColor(0, 0, 0);
    tlSetBackgroundColor(0.5f, 0.5f, 0.5f, 0.5f);
    tlDraw();
    EXPECT_EQ(toolkit.xmin, 0);
    EXPECT_EQ(toolkit.ymin, 4);
    EXPECT_EQ(toolkit.xmax, 131);
    EXPECT_EQ(toolkit.ymax, 80);
    // Panel: window x 15..155, y 19..104, grey at half opacity over black.
    const int half = 64;
    EXPECT_TRUE(looksLike(pixelAt(15, 19), half, half, half));
    EXPECT_TRUE(looksLike(pixelAt(155, 104), half, half, half));
    EXPECT_TRUE(looksLike(pixelAt(14, 19), 0, 0, 0));
    EXPECT_TRUE(looksLike(pixelAt(15, 18), 0, 0, 0));
    EXPECT_TRUE(looksLike(pixelAt(156, 104), 0, 0, 0));
    EXPECT_TRUE(looksLike(pixelAt(155, 105), 0, 0, 0));
}

TEST_F(DrawingTest, PanelHoldsEveryLabelPixel) {
    for (const char *text : {"No shadows", "a", "Check box with a long label"}) {
        tiller::resetWidgets();
        tlSetBackgroundColor(0, 0, 0, 0);
        tlSetPosition(20, 20);
        tlCreateRadio(0, 20, text, nullptr, 1);
        tlCreateCheckBox(0, 40, text, nullptr);
        clearFrame();
        tlDraw(); // panel hidden, white labels on black
        int rightmostLit = -1;
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < kWindowWidth; ++x)
                if (pixelAt(x, y).r > 0 && x > rightmostLit) rightmostLit = x;
        measurePanel();
        EXPECT_LT(rightmostLit, toolkit.offsx + toolkit.xmax) << text;
    }
}

TEST_F(DrawingTest, VisiblePanelWithoutWidgetsDrawsNothing) {
    tlSetBackgroundColor(1, 1, 1, 1);
    tlDraw();
    tlRemoveItem(tlCreateButton(0, 20, "gone", nullptr));
    tlDraw();
    EXPECT_TRUE(regionIsBlack(0, 0, kWindowWidth, kWindowHeight));
}

TEST_F(DrawingTest, SliderKnobStaysOnTheRail) {
    static float level;
    tlSetFillColor(0, 1, 0); // the knob's inside is green
    tlSetPosition(20, 20);
    struct Case {
        float min, max, level;
        int knob;
    } cases[] = {{0, 1, 5, 88}, {0, 1, -5, 0}, {0, 1, 0.5f, 44}, {2, 2, 2, 0}, {0, 1, NAN, 0}};
    for (const Case &c : cases) {
        tiller::resetWidgets();
        tlSetFillColor(0, 1, 0);
        tlSetBackgroundColor(0, 0, 0, 0);
        tlSetPosition(20, 20);
        level = c.level;
        int slider = tlCreateSlider(0, 20, 100, &level, c.min, c.max);
        clearFrame();
        tlDraw();
        EXPECT_EQ(toolkit.items[slider]->value, c.knob) << c.level;
        // The knob's inside, three pixels in and four rows below the cell's top edge.
        EXPECT_TRUE(looksLike(pixelAt(20 + c.knob + 3, 24 + 4), 0, kWhite, 0)) << c.level;
    }
}

TEST_F(DrawingTest, TextLinesAreDrawnLineByLine) {
    tlSetPosition(20, 20);
    tlCreateStaticString(0, 20, "AB\nCD");
    const std::string wide(1500, 'A');
    tlCreateStaticString(0, 100, wide.c_str());
    tlDraw();
    EXPECT_TRUE(looksLike(pixelAt(23, 24), kWhite, kWhite, kWhite)); // 'A' top row
    EXPECT_TRUE(looksLike(pixelAt(22, 44), kWhite, kWhite, kWhite)); // 'C' top row, next line
    EXPECT_TRUE(looksLike(pixelAt(20, 44), 0, 0, 0));
    EXPECT_TRUE(looksLike(pixelAt(23, 124), kWhite, kWhite, kWhite)); // the long line goes on below
}

TEST_F(DrawingTest, ExternalFontCellsAndAdvance) {
    // 16 x 16 cells in a 256 x 128 texture; only the cell of 'B' is set.
    const int width = 256, height = 128, cell = 16;
    std::vector<unsigned char> image(width * height * 4, 0);
    int code = 'B', column = (code - 32) % 16 * cell, row = (code - 32) / 16 * cell;
    for (int y = row; y < row + cell; ++y)
        for (int x = column; x < column + cell; ++x)
            for (int k = 0; k < 4; ++k) image[(y * width + x) * 4 + k] = 255;

    tlDraw(); // the built-in font is in place
    GLint programBefore = 0, textureBefore = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &programBefore);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &textureBefore);
    tfLoadExternalFont(image.data(), 16, 16, width, height, 4);
    GLint programAfter = -1, textureAfter = -1;
    glGetIntegerv(GL_CURRENT_PROGRAM, &programAfter);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &textureAfter);
    EXPECT_EQ(programAfter, programBefore);
    EXPECT_EQ(textureAfter, textureBefore);

    tlSetPosition(20, 20);
    tlCreateStaticString(0, 20, "AB");
    tlDraw();
    // 'B' is the second character: 16 + 4 pixels to the right; its cell is 16 x 16.
    EXPECT_TRUE(looksLike(pixelAt(20 + 20, 20 + 4), kWhite, kWhite, kWhite));
    EXPECT_TRUE(looksLike(pixelAt(20 + 35, 20 + 19), kWhite, kWhite, kWhite));
    EXPECT_TRUE(looksLike(pixelAt(20 + 36, 20 + 10), 0, 0, 0));
    EXPECT_TRUE(looksLike(pixelAt(20 + 8, 20 + 10), 0, 0, 0)); // 'A' has an empty cell here
    fontToTexture();                                           // back to the built-in font
    EXPECT_EQ(toolkit.font.charWidth, 8);
}

TEST_F(DrawingTest, EmptyLabelsKeepButtonAndMenuBarWidths) {
    tlSetPosition(20, 20);
    tlCreateButton(0, 20, "", nullptr); // clickable 0..16 across
    tlCreateMenu(0, 60, "File");        // entries 56 pixels wide
    tlCreateMenuItem("", nullptr);
    tlCreateMenuItem("Quit", nullptr);
    tlMouse(0, 20 + 30, 20 + 52); // open the menu
    tlMouse(1, 20 + 30, 20 + 52);
    ASSERT_EQ(toolkit.items[2]->state, 1);
    ASSERT_EQ(toolkit.items[2]->value, 4);
    tlDraw();
    // The button is its two end cells: inside at x 8..15, nothing from x = 16 on.
    EXPECT_TRUE(looksLike(pixelAt(20 + 8, 20 + 12), kGrey + 77, kGrey + 77, kGrey + 77));
    EXPECT_TRUE(regionIsBlack(20 + 16, 20 + 4, 20 + 40, 20 + 20));
    // Both entries form one bar of the menu's width, 0..55 across, 60..92 down.
    for (int y : {60 + 2, 76 + 2}) {
        EXPECT_TRUE(looksLike(pixelAt(20 + 54, 20 + y), kGrey, kGrey, kGrey)) << y;
        EXPECT_TRUE(looksLike(pixelAt(20 + 56, 20 + y), 0, 0, 0)) << y;
    }
}

TEST_F(DrawingTest, WidgetsAtTheIntLimitsDrawWithoutOverflow) {
    for (int x : tiller_test::kExtremes) {
        for (int y : tiller_test::kExtremes) {
            SCOPED_TRACE(testing::Message() << "at " << x << ", " << y);
            resetWidgets();
            tlSetBackgroundColor(1, 1, 1, 0.5f); // the panel is measured and drawn too
            tlSetBackgroundBorder(INT_MAX);
            tiller_test::createEveryKind(x, y, 64);
            for (int offset : {INT_MIN, 0, INT_MAX}) {
                tlSetPosition(offset, offset);
                tlDraw();
            }
            EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
        }
    }
}

// Characters the font has no glyph for (UTF-8, Latin-1 bytes, the codes of widget pieces, the
// blank cells, controls) draw one replacement glyph each, in labels, texts and captions alike.
TEST_F(DrawingTest, TextsDrawOneReplacementGlyphPerCharacterWithoutAGlyph) {
    struct Case {
        const char *text, *drawnAs;
    } cases[] = {
        {"Gr\xc3\xb6\xc3\x9f"
         "e",
         "Gr??e"}, // UTF-8 ö and ß
        {"\xe2\x82\xac"
         "1 \xf0\x9f\x99\x82",
         "?1 ?"}, // three- and four-byte sequences
        {"\x85\x80\x9c"
         "a",
         "???a"},                          // bytes of widget pieces (solid, swatch, ...)
        {"caf\xe9 \xc3", "caf? ?"},        // Latin-1 é; a sequence cut short
        {"@[~\t|", "?????"},               // codes whose cells are blank
        {"\x01\x1f\x7f\xa0\xff", "?????"}, // controls, DEL, Latin-1 bytes
    };
    auto frameOf = [](const char *text) {
        resetWidgets();
        tlSetBackgroundColor(0, 0, 0, 0);
        tlCreateStaticString(10, 30, text);
        tlCreateCheckBox(10, 60, text, nullptr);
        tlCreateButton(10, 90, text, nullptr);
        clearFrame();
        tlDraw();
        return readFrame();
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.drawnAs);
        const umbrix::tools::RgbImage drawn = frameOf(c.text), expected = frameOf(c.drawnAs);
        EXPECT_TRUE(drawn.pixels == expected.pixels);
    }
}
