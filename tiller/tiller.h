// Tiller: a small widget toolkit drawn with OpenGL 3.2 core over an application's frame.
//
// Widgets (sliders, check boxes, radio buttons, push buttons, pull-down menus, colour swatches and
// pickers, steppers, fixed and live text) live in one module-wide table and are identified by
// their index in it. They edit the application's variables through pointers and call its
// functions. The application draws them once per frame with tlDraw() and forwards its mouse
// presses, releases and drags to tlMouse() and tlMouseDrag().
//
// Coordinates are the window's pixels from its top-left corner, y downward. A widget's position is
// the left and the bottom edge of its first 8 x 16 character cell; the panel offset set by
// tlSetPosition() is added when drawing and subtracted from mouse positions.
#pragma once

// What a widget is; the value of Item::kind.
enum ItemKind : int {
    Removed = -1, // a free record, reused by the next creator
    ColorBox = 1,
    StaticString = 2,
    Slider = 3,
    ReservedKind = 4, // no creator makes it; drawn as nothing, reacts to nothing
    CheckBox = 5,
    DisplayInt = 6,
    DisplayFloat = 7,
    Radio = 8,
    DynamicString = 9,
    ColorClicker = 10,
    SmallColorClicker = 11,
    Button = 12,
    MenuItem = 13,
    Menu = 14,
    RightStepper = 15,
    LeftStepper = 16
};

// The one thing a widget edits or calls; which member is in use depends on the kind.
union ItemTarget {
    int *intValue;      // check box, radio, display int, steppers
    float *floatValue;  // slider, display float, red destination of colour widgets
    void (*callback)(); // button, menu item
};

// One widget. Fields a creator does not set are zero.
struct Item {
    int kind;       // an ItemKind
    int state;      // pressed / checked / last selection / middle segments / drop / shown
    int value;      // radio value, slider knob offset, menu width in characters
    float minValue; // slider range
    float maxValue;
    float red; // slider rail colour, colour clicker swatch
    float green;
    float blue;
    char *text;     // own copy (NUL-terminated), or the caller's buffer for a DynamicString
    int x, y;       // left and bottom edge of the first cell
    int hitX, hitY; // left and bottom edge of the clickable rectangle
    int hitWidth, hitHeight;
    ItemTarget variable;
    float *greenVariable; // green and blue destinations of colour widgets
    float *blueVariable;
};

// The font all drawing uses: cell size, texture size, extra spacing and the highlight colour.
struct FontInfo {
    float charHeight;
    float charWidth;
    int texHeight;
    int texWidth;
    int spacing;
    unsigned int texture; // GL texture name
    float highlightRed;
    float highlightGreen;
    float highlightBlue;
};

// ---- Creation (every creator returns the new widget's index; a negative x or y places the
// widget automatically: at the previous widget's x, one row spacing below it) ----
int tlCreateItem(int x, int y);
int tlCreateSlider(int x, int y, int width, float *variable, float min, float max);
void tlSetSliderFillColor(int index, float r, float g, float b); // ignores a bad index
int tlCreateColorBox(int x, int y, float *r, float *g, float *b);
int tlCreateColorDrop(int x, int y, float *r, float *g, float *b);
void tlCreateSliderColorGroup(int x, int y, int width, float *r, float *g, float *b);
void tlCreateSliderVec3Group(int x, int y, int width, float *v, float min, float max);
// Texts are copied; a null text is taken as the empty text.
int tlCreateCheckBox(int x, int y, const char *text, int *variable);
int tlCreateRadio(int x, int y, const char *text, int *variable, int value);
int tlCreateStaticString(int x, int y, const char *text);
// Keeps the caller's buffer and reads it at every draw; it must outlive the widget.
int tlCreateDynamicString(int x, int y, char *text);
int tlCreateDisplayInt(int x, int y, const char *label, int *variable);
int tlCreateDisplayFloat(int x, int y, const char *label, float *variable);
int tlCreateButton(int x, int y, const char *text, void (*callback)());
int tlCreateMenu(int x, int y, const char *title);
// Appends an entry below the widget at the end of the table; with no widgets it returns 0.
int tlCreateMenuItem(const char *text, void (*callback)());
void UpdateMenuSize(int index);
int tlCreateColorClicker(int x, int y, float r, float g, float b, float *destR, float *destG,
                         float *destB);
int tlCreateSmallColorClicker(int x, int y, float r, float g, float b, float *destR, float *destG,
                              float *destB);
void tlCreateColorPalette(int x, int y, float *destR, float *destG, float *destB);
void tlCreateSmallColorPalette(int x, int y, float *destR, float *destG, float *destB);
void internalCreateColorPalette(int x, int y, float *destR, float *destG, float *destB, int small);
int tlCreateRightStepper(int x, int y, int *variable);
int tlCreateLeftStepper(int x, int y, int *variable);
void tlCreateSteppers(int x, int y, int *variable);
// Marks the widget Removed and releases its own text copy; indexes outside the table are ignored.
void tlRemoveItem(int index);

// ---- Appearance (read at every draw) ----
void tlSetFrameColor(float r, float g, float b);
void tlSetFillColor(float r, float g, float b);
void tlSetSliderDefaultFillColor(float r, float g, float b);       // for sliders created later
void tlSetBackgroundColor(float r, float g, float b, float alpha); // alpha <= 0.01 hides the panel
void tlSetBackgroundBorder(int pixels);
void tlSetTextColor(float r, float g, float b);
void tlSetPosition(int x, int y);
void tlSetSpacing(int pixels);
void tlSetScale(int factor); // mouse positions are divided by it; a factor below 1 is ignored

// ---- Drawing (needs the current GL context and the window layer's drawing-area size) ----
void tlDraw();
void SetColor(float r, float g, float b);
void drawChar(int x, int y, int code); // codes outside 32..159 draw nothing
void drawCharAndBack(int x, int y, int front, int back, float frontR, float frontG, float frontB,
                     float backR, float backG, float backB);
void drawString(int x, int y, const char *s);
void drawText(int x, int y, const char *text, int lineSpacing);
// columns = longest line length - 1, lines = line count - 1; a null or empty text gives 0 and -1.
void GetTextDimensions(const char *text, int *columns, int *lines);
void initVAO();
unsigned int tfCompileShaders(const char *vertexSource, const char *fragmentSource);

// ---- Mouse (positions in window pixels, y downward; results tell whether the toolkit used it) --
int tlMouse(int state, int x, int y); // state 0 press, anything else release
int tlMouseDrag(int x, int y);

// ---- Fonts ----
// data: texWidth x texHeight RGBA pixels, 16 cells per cell row, first row the top of the glyphs.
void tfLoadExternalFont(const unsigned char *data, float charWidth, float charHeight, int texWidth,
                        int texHeight, int spacing);
void fontToTexture();
// Writes one 16-byte glyph (bottom row first) into the 128 x 128 RGBA built-in image; codes
// outside 32..159 and null pointers are ignored.
void charToTexture(const unsigned char *glyph, int code, unsigned char *image);
