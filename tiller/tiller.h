/// \file
/// Tiller: a small widget toolkit drawn with OpenGL 3.2 core over an application's frame.
///
/// Widgets (sliders, check boxes, radio buttons, push buttons, pull-down menus, colour swatches and
/// pickers, steppers, fixed and live text) live in one module-wide table and are identified by
/// their index in it. They edit the application's variables through pointers and call its
/// functions. The application draws them once per frame with tlDraw() and forwards its mouse
/// presses, releases and drags to tlMouse() and tlMouseDrag().
///
/// Coordinates are the window's pixels from its top-left corner, y downward. A widget's position is
/// the left and the bottom edge of its first 8 x 16 character cell; the panel offset set by
/// tlSetPosition() is added when drawing and subtracted from mouse positions.
///
/// Lifecycle: create widgets at start-up (no GL needed); the first tlDraw() builds the toolkit's
/// shaders, quad and built-in font, which live for the whole run. The variables, text buffers and
/// functions a widget points to belong to the application and must outlive the widget. Nothing is
/// thread-safe: call everything from the thread that owns the GL context. Running out of memory
/// while creating a widget prints a line starting "tiller: out of memory" on standard error and
/// aborts. Without a current GL context (called before the window exists) tlDraw, the font loads,
/// initVAO and tfCompileShaders (which then returns 0) do nothing, so the first draw with a
/// context still builds everything; the first such call prints "tiller: <call>: no GL context:
/// create the window first" on standard error, naming itself, and later ones are quiet. Nothing
/// else is printed.
#pragma once

/// What a widget is; the value of Item::kind.
enum ItemKind : int {
    Removed = -1, ///< a free record, reused by the next creator
    /// A colour swatch showing three floats (tlCreateColorBox, tlCreateColorDrop).
    ColorBox = 1,
    /// Fixed text, one or more lines (tlCreateStaticString).
    StaticString = 2,
    /// A horizontal slider editing a float (tlCreateSlider).
    Slider = 3,
    ReservedKind = 4, ///< no creator makes it; drawn as nothing, reacts to nothing
    /// A check box editing an int (tlCreateCheckBox).
    CheckBox = 5,
    /// An int shown after a label (tlCreateDisplayInt).
    DisplayInt = 6,
    /// A float shown after a label (tlCreateDisplayFloat).
    DisplayFloat = 7,
    /// A radio button storing its value in a shared int (tlCreateRadio).
    Radio = 8,
    /// Text read from the application's buffer at every draw (tlCreateDynamicString).
    DynamicString = 9,
    /// A 16 x 16 swatch that copies its colour into three floats when clicked.
    ColorClicker = 10,
    /// An 8 x 8 swatch, as ColorClicker.
    SmallColorClicker = 11,
    /// A push button calling a function (tlCreateButton).
    Button = 12,
    /// An entry of a pull-down menu calling a function (tlCreateMenuItem).
    MenuItem = 13,
    /// The head of a pull-down menu (tlCreateMenu).
    Menu = 14,
    /// An arrow that adds 1 to an int (tlCreateRightStepper).
    RightStepper = 15,
    /// An arrow that subtracts 1 from an int (tlCreateLeftStepper).
    LeftStepper = 16
};

/// The one thing a widget edits or calls; which member is in use depends on the kind.
union ItemTarget {
    int *intValue;      ///< check box, radio, display int, steppers
    float *floatValue;  ///< slider, display float, red destination of colour widgets
    void (*callback)(); ///< button, menu item
};

/// One widget. Fields a creator does not set are zero.
struct Item {
    int kind;       ///< an ItemKind
    int state;      ///< pressed / checked / last selection / middle segments / drop / shown
    int value;      ///< radio value, slider knob offset, menu width in characters
    float minValue; ///< slider range
    /// Slider range: the value at the right end.
    float maxValue;
    float red; ///< slider rail colour, colour clicker swatch
    /// Green component of the rail or swatch colour.
    float green;
    /// Blue component of the rail or swatch colour.
    float blue;
    char *text; ///< own copy (NUL-terminated), or the caller's buffer for a DynamicString
    /// left and bottom edge of the first cell
    /// @{
    int x, y;
    /// @}
    /// left and bottom edge of the clickable rectangle
    /// @{
    int hitX, hitY;
    /// @}
    /// Size of the clickable rectangle, in pixels.
    /// @{
    int hitWidth, hitHeight;
    /// @}
    /// What the widget edits or calls (see ItemTarget); may be null.
    ItemTarget variable;
    float *greenVariable; ///< green and blue destinations of colour widgets
    /// Blue destination of colour widgets.
    float *blueVariable;
};

/// The font all drawing uses: cell size, texture size, extra spacing and the highlight colour.
struct FontInfo {
    /// Cell height in pixels (16 for the built-in font).
    float charHeight;
    /// Cell width in pixels (8 for the built-in font).
    float charWidth;
    /// Texture height in pixels.
    int texHeight;
    /// Texture width in pixels.
    int texWidth;
    /// Extra pixels between characters of a text (2 for the built-in font).
    int spacing;
    unsigned int texture; ///< GL texture name
    /// Colour of a selected radio button's dot and of menu heads: red component.
    float highlightRed;
    /// Green component of the highlight colour.
    float highlightGreen;
    /// Blue component of the highlight colour.
    float highlightBlue;
};

/// @name Creation
/// Every creator returns the new widget's index; a negative x or y places the widget automatically:
/// at the previous widget's x, one row spacing below it.
/// Texts are copied; a null text is taken as the empty text. A null variable is allowed: the widget
/// then keeps its state to itself (check box, radio) or does nothing when used.
/// Texts draw text only. The built-in font has glyphs for space ! " # $ % & ' ( ) * + , - . /,
/// 0-9, : ; < = > ?, A-Z and a-z; every other character draws as one '?' (a well-formed UTF-8
/// sequence is one character, any other byte is one: Latin-1 letters, controls, tabs, and
/// @ [ \ ] ^ _ ` { | } ~, whose cells are blank), never as a widget piece. Widths of buttons,
/// menus and labels count characters so; line lengths (GetTextDimensions, the 1023 limit) count
/// bytes.
/// @{

/// A cleared record of no kind at (x, y), reusing the first Removed record; the base of every
/// creator.
int tlCreateItem(int x, int y);
/// A slider of width pixels (rounded down to a multiple of 8; give 16 or more) editing *variable
/// between min (left end) and max (right end), which should differ. Its rail takes the slider
/// default fill colour. A negative width counts as 0, as in the slider groups below: such a slider,
/// like any narrower than 16, has a knob that does not move and stores min when pressed, and it
/// never reaches left of x.
int tlCreateSlider(int x, int y, int width, float *variable, float min, float max);
/// Sets the rail colour of the slider at index.
void tlSetSliderFillColor(int index, float r, float g, float b); ///< ignores a bad index
/// A square swatch showing (*r, *g, *b), 0.5 for a null pointer; it does not react to the mouse.
int tlCreateColorBox(int x, int y, float *r, float *g, float *b);
/// As tlCreateColorBox, drawn as a drop.
int tlCreateColorDrop(int x, int y, float *r, float *g, float *b);
/// A colour drop at (x, y + 20) showing (*r, *g, *b) and, at x + 30, three sliders of width pixels
/// (a negative width counts as 0) one row apart editing r, g and b from 0 to 1, their rails red,
/// green and blue.
void tlCreateSliderColorGroup(int x, int y, int width, float *r, float *g, float *b);
/// Three sliders one row apart editing v[0], v[1], v[2] (such as a vec3's x, y, z) between min and
/// max, each with its value shown at x + width + 20 (a negative width counts as 0).
void tlCreateSliderVec3Group(int x, int y, int width, float *v, float min, float max);
/// A check box labelled text toggling *variable between 0 and 1 (any non-zero value shows checked).
int tlCreateCheckBox(int x, int y, const char *text, int *variable);
/// A radio button labelled text that stores value in *variable when clicked and is shown selected
/// while *variable equals value; buttons sharing one int form a group.
int tlCreateRadio(int x, int y, const char *text, int *variable, int value);
/// Fixed text; "\n" or "\r" starts a new line, one row spacing further down.
int tlCreateStaticString(int x, int y, const char *text);
/// Keeps the caller's buffer and reads it at every draw; it must outlive the widget.
int tlCreateDynamicString(int x, int y, char *text);
/// *variable written as by printf "%d" after label.
int tlCreateDisplayInt(int x, int y, const char *label, int *variable);
/// *variable written as by printf "%g" after label.
int tlCreateDisplayFloat(int x, int y, const char *label, float *variable);
/// A push button labelled text; callback is called on a release inside the button that follows a
/// press on it.
int tlCreateButton(int x, int y, const char *text, void (*callback)());
/// The head of a pull-down menu titled title; a press on it shows or hides its items.
int tlCreateMenu(int x, int y, const char *title);
/// Appends an entry below the widget at the end of the table; with no widgets it returns 0.
/// The entry belongs to the menu created last; choosing it calls callback and hides the menu.
int tlCreateMenuItem(const char *text, void (*callback)());
/// Gives the menu heads and items of the unbroken run ending at index one width, that of their
/// longest text; tlCreateMenuItem calls it.
void UpdateMenuSize(int index);
/// A 16 x 16 swatch of colour (r, g, b) that, when clicked or dragged over, stores r, g, b in
/// *destR, *destG, *destB (each destination may be null).
int tlCreateColorClicker(int x, int y, float r, float g, float b, float *destR, float *destG,
                         float *destB);
/// As tlCreateColorClicker with an 8 x 8 swatch in the upper half of the cell.
int tlCreateSmallColorClicker(int x, int y, float r, float g, float b, float *destR, float *destG,
                              float *destB);
/// A grid of 12 x 5 colour clickers (12 hues in light, full and darker shades), 16 pixels apart,
/// storing the chosen colour in *destR, *destG, *destB.
void tlCreateColorPalette(int x, int y, float *destR, float *destG, float *destB);
/// As tlCreateColorPalette with small clickers 8 pixels apart.
void tlCreateSmallColorPalette(int x, int y, float *destR, float *destG, float *destB);
/// The palette of tlCreateColorPalette (small 0) or tlCreateSmallColorPalette (small non-zero).
void internalCreateColorPalette(int x, int y, float *destR, float *destG, float *destB, int small);
/// An arrow pointing right that adds 1 to *variable when pressed and released on it.
int tlCreateRightStepper(int x, int y, int *variable);
/// An arrow pointing left that subtracts 1 from *variable when pressed and released on it.
int tlCreateLeftStepper(int x, int y, int *variable);
/// A left stepper at (x, y) and a right stepper at (x + 10, y) on the same int.
void tlCreateSteppers(int x, int y, int *variable);
/// Marks the widget Removed and releases its own text copy; indexes outside the table are ignored.
void tlRemoveItem(int index);
/// @}

/// @name Appearance (read at every draw)
/// Colour components are 0 to 1; nothing is checked.
/// @{

/// Colour of the widgets' outlines (default white).
void tlSetFrameColor(float r, float g, float b);
/// Colour inside check boxes, radio buttons, steppers and the slider knob (default mid grey).
void tlSetFillColor(float r, float g, float b);
void tlSetSliderDefaultFillColor(float r, float g, float b); ///< for sliders created later
void tlSetBackgroundColor(float r, float g, float b,
                          float alpha); ///< alpha <= 0.01 hides the panel
/// Margin of the panel around the widgets, in pixels (default 5).
void tlSetBackgroundBorder(int pixels);
/// Colour of labels and texts (default white).
void tlSetTextColor(float r, float g, float b);
/// Moves the whole panel: (x, y) pixels are added to every widget's position (default 0, 0). The
/// user moves it too, by dragging the panel's background.
void tlSetPosition(int x, int y);
/// Rows of automatic placement and lines of text are this many pixels apart (default 20).
void tlSetSpacing(int pixels);
/// For windows whose pixels are finer than the mouse's units (default 1).
void tlSetScale(int factor); ///< mouse positions are divided by it; a factor below 1 is ignored
/// @}

/// @name Drawing (needs the current GL context and the window layer's drawing-area size)
/// Draws the panel and every widget over the frame; call it at the end of the display callback. The
/// first call builds the shaders, the quad and the built-in font. It turns depth testing and face
/// culling off and blending on while it draws, then restores them, the blend factors, the program,
/// the active texture unit and its texture; the stencil test, write masks and viewport are left
/// alone, so switch the stencil test off first if it is on.
/// @{
void tlDraw();
/// Sets the colour of the glyphs drawn next (inside tlDraw's state: for custom drawing code).
void SetColor(float r, float g, float b);
/// Draws the glyph of code in the current colour with its cell's top-left corner at (x, y), plus
/// the panel offset (inside tlDraw's state: for custom drawing code).
void drawChar(int x, int y, int code); ///< codes outside 32..159 draw nothing; 128..156: widgets
/// Draws glyph back in the back colour, then (unless front is 0) glyph front in the front colour,
/// in the cell whose bottom-left corner is (x, y).
void drawCharAndBack(int x, int y, int front, int back, float frontR, float frontG, float frontB,
                     float backR, float backG, float backB);
/// Draws s in the text colour in one line whose cells have their bottom edge at y, from x on
/// (10 pixels per character with the built-in font); characters without a glyph draw as '?'.
void drawString(int x, int y, const char *s);
/// Draws text line by line, line k at y + lineSpacing k; lines of more than 1023 characters are
/// broken.
void drawText(int x, int y, const char *text, int lineSpacing);
/// columns = longest line length - 1, lines = line count - 1; a null or empty text gives 0 and -1.
void GetTextDimensions(const char *text, int *columns, int *lines);
/// Builds the toolkit's two shader programs and its quad (tlDraw and the font loads call it).
void initVAO();
/// Compiles and links a program from two source texts and makes it current; reports nothing.
unsigned int tfCompileShaders(const char *vertexSource, const char *fragmentSource);
/// @}

/// @name Mouse (positions in window pixels, y downward; results tell whether the toolkit used it)
/// Forward every press and release from the mouse callback: a press edits what it hits (slider,
/// check box, radio, clicker), holds a button or stepper, opens a menu or starts dragging the
/// panel, and returns 1; a release runs a held button or stepper and returns 0. The caller posts
/// the redisplay.
/// @{
int tlMouse(int state, int x, int y); ///< state 0 press, anything else release
/// Forward every motion with a button held: moves a slider's knob, picks colours across a palette,
/// follows a held button or drags the panel. Returns 1 when used, or when the pointer is over the
/// panel.
int tlMouseDrag(int x, int y);
/// @}

/// @name Fonts
/// Replaces the font: data holds texWidth x texHeight RGBA pixels, 16 cells per cell row, the
/// glyph of code c (32 to 159) in cell c - 32, first row the top of the glyphs; cells are charWidth
/// x charHeight pixels and characters spacing pixels apart. Needs the GL context; the first tlDraw
/// loads the built-in font over it, so load yours after the first frame.
/// @{
void tfLoadExternalFont(const unsigned char *data, float charWidth, float charHeight, int texWidth,
                        int texHeight, int spacing);
/// Loads the built-in 8 x 16 font (tlDraw does so at its first call).
void fontToTexture();
/// Writes one 16-byte glyph (bottom row first) into the 128 x 128 RGBA built-in image; codes
/// outside 32..159 and null pointers are ignored.
void charToTexture(const unsigned char *glyph, int code, unsigned char *image);
/// @}
