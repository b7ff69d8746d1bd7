// Tiller's module state: everything the toolkit keeps between calls, in one record. The fields
// keep the names the toolkit's documentation uses for them (items, lasthit, font, ...).
#pragma once

#include "tiller.h"

namespace tiller {

// Uniform locations of the glyph program, looked up when the programs are built.
struct GlyphUniforms {
    int x, y, c, charWidth, charHeight, red, green, blue;
};

// Start values of the appearance settings.
constexpr float kDefaultFrame = 1, kDefaultFill = 0.5f, kDefaultSliderFill = 0.7f,
                kDefaultBackground = 1, kDefaultBackgroundAlpha = 0.3f, kDefaultText = 1;
constexpr int kDefaultBorder = 5, kDefaultSpacing = 20;

// Start values of the panel bounds: an empty rectangle.
constexpr int kEmptyPanelMin = 10000, kEmptyPanelMax = -10000;

struct ModuleState {
    // ---- Widget table and placement ----
    Item **items = nullptr; // null-terminated, one slot per record; null before the first creation
    int itemCount = 0;      // records in the table, removed ones included
    int itemCapacity = 0;   // record slots allocated in items, the terminator's not counted
    // No record below this index is Removed: the search for one to reuse starts here.
    int firstFreeCandidate = 0;
    int lastxloc = 0; // x of the widget created last (the placement cursor)
    int lastyloc = 0; // y of the widget created last

    // ---- Appearance settings, read at every draw ----
    // Outline colour of framed widgets.
    float frameRed = kDefaultFrame, frameGreen = kDefaultFrame, frameBlue = kDefaultFrame;
    // Insides of boxes, radio buttons, steppers and knobs; pressed buttons; shown menu entries.
    float fillRed = kDefaultFill, fillGreen = kDefaultFill, fillBlue = kDefaultFill;
    // Rail colour given to sliders when they are created.
    float sliderFillRed = kDefaultSliderFill, sliderFillGreen = kDefaultSliderFill,
          sliderFillBlue = kDefaultSliderFill;
    // Colour and opacity of the panel behind the widgets; an opacity of 0.01 or less hides it.
    float bgRed = kDefaultBackground, bgGreen = kDefaultBackground, bgBlue = kDefaultBackground,
          bgAlpha = kDefaultBackgroundAlpha;
    int bgBorder = kDefaultBorder; // margin of the panel around the widgets
    // Colour of labels and texts.
    float textRed = kDefaultText, textGreen = kDefaultText, textBlue = kDefaultText;
    int offsx = 0, offsy = 0;       // panel offset, added to widget positions when drawing
    int gSpacing = kDefaultSpacing; // row step of automatic placement and of text lines
    int gScale = 1;                 // mouse positions are divided by it

    // ---- Panel bounds of the last draw, before the offset ----
    int xmin = kEmptyPanelMin; // left edge of the widgets
    int ymin = kEmptyPanelMin; // top edge
    int xmax = kEmptyPanelMax; // right edge
    int ymax = kEmptyPanelMax; // bottom edge

    // ---- Mouse state between events ----
    int lasthit = -1;           // -1 nothing, -2 panel background, else the widget pressed last
    int lastx = 0, lasty = 0;   // press point on the panel background, widget coordinates
    int hasHitColorClicker = 0; // the last press hit a colour clicker
    int activeButton = -1;      // button or stepper held down, -1 none

    // ---- Font and GL objects ----
    FontInfo font{};                   // the font all drawing uses; all zero until one is loaded
    unsigned int tfProgram = 0;        // glyph program: textured, coloured cell
    unsigned int tfBoxProgram = 0;     // box program: flat coloured rectangle (the panel)
    unsigned int vertexArrayObjID = 0; // vertex array of the unit quad
    GlyphUniforms glyphUniforms{-1, -1, -1, -1, -1, -1, -1, -1}; // of tfProgram
    int gInitialized = 0; // 1 once the first draw has built the programs, quad and font
};

// The one instance: tiller has one widget set per program.
extern ModuleState toolkit;

// The unit quad as two triangles, (x, y, z) per vertex.
extern const float vertices[18];

// Recomputes the panel bounds from the table with the current font's metrics.
void measurePanel();

// Releases every widget and puts the widget table, the placement cursor, the appearance settings
// and the mouse state back to their start values. GL objects and the font are kept.
void resetWidgets();

} // namespace tiller
