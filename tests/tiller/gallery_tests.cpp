// A panel holding every kind of widget, drawn and saved as tiller-gallery.png beside the test.
#include "gl_window.h"
#include "png_file.h"

using namespace tiller;

namespace {

int checkedBox = 1, uncheckedBox = 0, choice = 1, count = 7;
float level = 0.3f, red = 0.9f, green = 0.6f, blue = 0.2f;
float picked[3] = {0.2f, 0.5f, 0.9f};
char liveText[] = "Dynamic text: 42";
void nothing() {}

void buildGallery() {
    tlSetPosition(12, 8);
    tlSetBackgroundColor(0.35f, 0.4f, 0.5f, 0.8f);
    tlCreateStaticString(0, 20, "Every widget kind");
    tlCreateCheckBox(0, 48, "Checked box", &checkedBox);
    tlCreateCheckBox(0, 68, "Unchecked box", &uncheckedBox);
    tlCreateRadio(0, 92, "Radio zero", &choice, 0);
    tlCreateRadio(0, 112, "Radio one", &choice, 1);
    tlCreateSlider(0, 140, 120, &level, 0, 1);
    tlCreateDisplayFloat(130, 140, "Level ", &level);
    tlCreateButton(0, 168, "Button", nothing);
    int pressed = tlCreateButton(90, 168, "Pressed", nothing);
    toolkit.items[pressed]->state = 1;
    tlCreateSteppers(0, 194, &count);
    tlCreateDisplayInt(30, 194, "Count ", &count);
    tlCreateColorBox(0, 222, &red, &green, &blue);
    tlCreateColorDrop(24, 222, &red, &green, &blue);
    tlCreateDynamicString(52, 222, liveText);
    tlCreateSliderColorGroup(0, 248, 96, &red, &green, &blue);
    tlCreateStaticString(0, 318,
                         "The quick brown fox jumps\nover the lazy dog, 0123456789\n"
                         "ABCDEFGHIJKLMNOPQRSTUVWXYZ\n!\"#$%&'()*+,-./:;<=>?");
    tlCreateMenu(250, 20, "Menu");
    tlCreateMenuItem("Open", nothing);
    tlCreateMenuItem("Save as", nothing);
    tlCreateMenuItem("Quit", nothing);
    tlCreateColorPalette(330, 40, &picked[0], &picked[1], &picked[2]);
    tlCreateSmallColorPalette(330, 160, &picked[0], &picked[1], &picked[2]);
    tlCreateSliderVec3Group(330, 230, 80, picked, 0, 1);
    tlCreateColorBox(330, 300, &picked[0], &picked[1], &picked[2]);
}

} // namespace

TEST_F(DrawingTest, GalleryOfEveryKindIsSaved) {
    buildGallery();
    tlMouse(0, 12 + 260, 8 + 12); // open the menu
    tlMouse(1, 12 + 260, 8 + 12);
    glClearColor(0.1f, 0.1f, 0.12f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    tlDraw();
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    EXPECT_TRUE(writePng("tiller-gallery.png", kWindowWidth, kWindowHeight, readFrameRgb()));
}
