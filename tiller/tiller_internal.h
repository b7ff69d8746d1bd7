// Helpers shared by the toolkit's sources; not part of the public interface.
#pragma once

#include "tiller.h"
#include "tiller_state.h"

#include <climits>

namespace tiller {

// Positions, sizes and offsets are the caller's ints, unchecked: sums of them are taken in 64 bits
// and saturate at the int limits instead of overflowing.
inline int saturated(long long value) {
    return value < INT_MIN ? INT_MIN : value > INT_MAX ? INT_MAX : static_cast<int>(value);
}
inline int plus(int a, long long b) {
    return saturated(a + b);
}
// A pixel position computed in floating point, truncated, saturating the same way (NaN gives 0).
inline int truncated(double value) {
    if (!(value == value)) return 0;
    return value <= INT_MIN ? INT_MIN : value >= INT_MAX ? INT_MAX : static_cast<int>(value);
}

// The record at index, or null when index is outside the table.
Item *itemAt(int index);

// A heap copy of text with its terminator; a null text is copied as the empty text.
char *copyText(const char *text);

// Length of a widget's text in drawn characters (textCells), 0 when it has none.
int textLength(const Item &item);

// The character codes a font has cells for; code c is drawn from cell c - kFirstCode.
constexpr int kFirstCode = 32, kLastCode = 159;

// Texts draw only the characters the built-in font has text glyphs for: space ! " # $ % & ' ( )
// * + , - . / 0-9 : ; < = > ? A-Z a-z. Every other character (a UTF-8 sequence counting as one,
// any other byte as one) draws as this replacement glyph, never as a widget piece.
constexpr char kReplacementGlyph = '?';

// The glyph code of the text character at s, moving s past it (past a whole UTF-8 sequence).
int nextTextGlyph(const char *&s);
// The cells a text takes when drawn: one per character as nextTextGlyph counts them (0 for null).
int textCells(const char *text);

// The width a slider creator works with: a negative width counts as 0, so that no widget reaches
// left of its x (hit rectangles and the panel's right edge included).
inline int sliderWidth(int width) {
    return width < 0 ? 0 : width;
}

// Push buttons, menu heads and menu entries are bars of ten pixels per character of their text.
constexpr int kBarPixelsPerCharacter = 10;

// The clickable width of such a bar: its characters and its two end cells.
inline int barWidth(int characters) {
    return saturated(1ll * characters * kBarPixelsPerCharacter + 16);
}

// One line of a text: its first character and its length (no terminator).
struct TextLine {
    const char *start;
    int length;
};

// Finds the line of text that starts at pos and moves pos past it and past the break that ends
// it. Lines end at '\n', '\r', "\r\n", "\n\r" or the end of the text; a break at the very end
// starts no further line. A line longer than maxLength (when maxLength > 0) is cut after
// maxLength characters and the rest follows as the next line. Returns false when no line is
// left. A null text has no lines.
bool nextTextLine(const char *text, int &pos, int maxLength, TextLine &line);

// The longest line drawText puts into its line buffer.
constexpr int kMaxDrawnLine = 1023;

// Writes the number a DisplayInt ("%d") or DisplayFloat ("%g") shows into buffer (always
// terminated, never past size) and returns its length; the empty text when no variable is bound.
int formatItemNumber(const Item &item, char *buffer, int size);

// Puts the panel bounds back to the empty start rectangle.
void resetPanelBounds();

// Draws the characters of s one cell after the other from (x, y), the bottom-left corner of the
// first cell, advancing charWidth + spacing, in the current colour.
void drawChars(int x, int y, const char *s);

// x of cell k of a widget at x: x + k * charWidth, added in floats and truncated.
int cellX(int x, int k);

// Draws one widget of the table by its kind (shown menu entries are drawn by drawShownMenuItem).
void drawItem(Item &item); // a slider also updates its knob offset from its variable
void drawShownMenuItem(const Item &item);

} // namespace tiller
