// How each kind of widget is drawn from font cells: mostly an inside glyph in one colour with
// an outline glyph over it in another.
#include "tiller_internal.h"
#include "widget_glyphs.h"

#include <algorithm>
#include <cmath>

namespace tiller {

namespace {

struct Rgb {
    float r, g, b;
};

Rgb frameColor() {
    return {toolkit.frameRed, toolkit.frameGreen, toolkit.frameBlue};
}
Rgb fillColor() {
    return {toolkit.fillRed, toolkit.fillGreen, toolkit.fillBlue};
}
Rgb textColor() {
    return {toolkit.textRed, toolkit.textGreen, toolkit.textBlue};
}
Rgb invertedTextColor() {
    return {1 - toolkit.textRed, 1 - toolkit.textGreen, 1 - toolkit.textBlue};
}
Rgb highlightColor() {
    return {toolkit.font.highlightRed, toolkit.font.highlightGreen, toolkit.font.highlightBlue};
}
Rgb ownColor(const Item &item) {
    return {item.red, item.green, item.blue};
}

// (c + shift) modulo 1 per component, worked out in double precision.
Rgb shifted(Rgb c, double shift) {
    auto wrap = [shift](float v) { return static_cast<float>(std::fmod(v + shift, 1.0)); };
    return {wrap(c.r), wrap(c.g), wrap(c.b)};
}

void useColor(Rgb c) {
    SetColor(c.r, c.g, c.b);
}

// Cell k of the widget: glyph front (glyph::None for none) in one colour over glyph back in
// another.
void cell(const Item &item, int k, int front, int back, Rgb frontColor, Rgb backColor) {
    drawCharAndBack(cellX(item.x, k), item.y, front, back, frontColor.r, frontColor.g, frontColor.b,
                    backColor.r, backColor.g, backColor.b);
}

// Glyph code alone, in the current colour, in cell k with its top edge a cell above y.
void plainCell(const Item &item, int k, int code) {
    drawChar(cellX(item.x, k), truncated(static_cast<float>(item.y) - toolkit.font.charHeight),
             code);
}

void drawLabel(const Item &item) {
    drawString(truncated(static_cast<float>(item.x) + toolkit.font.charWidth + 15), plus(item.y, 3),
               item.text);
}

// A caption inside a bar: eight pixels in, three below the cells' bottom edge.
void drawCaption(const Item &item, Rgb color) {
    useColor(color);
    drawChars(plus(item.x, 8), plus(item.y, 3), item.text);
}

float componentOr(const float *component, float otherwise) {
    return component != nullptr ? *component : otherwise;
}

void drawColorBox(const Item &item) {
    Rgb swatch{componentOr(item.variable.floatValue, 0.5f), componentOr(item.greenVariable, 0.5f),
               componentOr(item.blueVariable, 0.5f)};
    if (item.state != 0) { // a drop
        cell(item, 0, glyph::DropLeft, glyph::DropInsideLeft, frameColor(), swatch);
        cell(item, 1, glyph::DropRight, glyph::DropInsideRight, frameColor(), swatch);
    } else {
        cell(item, 0, glyph::SquareLeft, glyph::SolidLeft, frameColor(), swatch);
        cell(item, 1, glyph::SquareRight, glyph::SolidRight, frameColor(), swatch);
    }
}

// The knob's offset for the variable's place in the range, clamped to the rail; a slider with
// no range (or a value that is not a number) keeps its knob at the left end.
int knobOffset(const Item &item, float value) {
    float range = item.maxValue - item.minValue;
    float t = range != 0 ? (value - item.minValue) / range : 0;
    if (std::isinf(range)) { // a range wider than the largest float, such as -FLT_MAX to FLT_MAX
        const double min = item.minValue, max = item.maxValue;
        t = static_cast<float>((value - min) / (max - min));
    }
    if (!(t >= 0)) t = 0;
    if (t > 1) t = 1;
    return truncated(t * static_cast<float>(std::max(item.hitWidth - 8, 0)));
}

void drawSlider(Item &item) {
    Rgb rail = ownColor(item);
    int k = 0;
    cell(item, k++, glyph::RailLeftEnd, glyph::RailInside, frameColor(), rail);
    for (int segment = 0; segment < item.state; ++segment)
        cell(item, k++, glyph::RailMiddle, glyph::RailInside, frameColor(), rail);
    cell(item, k, glyph::RailRightEnd, glyph::RailInside, frameColor(), rail);
    if (item.variable.floatValue != nullptr)
        item.value = knobOffset(item, *item.variable.floatValue);
    Rgb frame = frameColor(), fill = fillColor();
    drawCharAndBack(plus(item.x, item.value), item.y, glyph::Knob, glyph::KnobInside, frame.r,
                    frame.g, frame.b, fill.r, fill.g, fill.b);
}

void drawCheckBox(const Item &item) {
    int checked = item.variable.intValue != nullptr ? *item.variable.intValue : item.state;
    int left = checked ? glyph::CrossedSquareLeft : glyph::SquareLeft;
    int right = checked ? glyph::CrossedSquareRight : glyph::SquareRight;
    cell(item, 0, left, glyph::SolidLeft, frameColor(), fillColor());
    cell(item, 1, right, glyph::SolidRight, frameColor(), fillColor());
    drawLabel(item);
}

void drawRadio(const Item &item) {
    int current = item.variable.intValue != nullptr ? *item.variable.intValue : item.state;
    cell(item, 0, glyph::CircleLeft, glyph::CircleInsideLeft, frameColor(), fillColor());
    cell(item, 1, glyph::CircleRight, glyph::CircleInsideRight, frameColor(), fillColor());
    if (current == item.value) {
        useColor(highlightColor());
        plainCell(item, 0, glyph::DotLeft);
        plainCell(item, 1, glyph::DotRight);
    }
    drawLabel(item);
}

void drawDisplayNumber(const Item &item) {
    drawString(item.x, item.y, item.text);
    char number[1024];
    if (formatItemNumber(item, number, sizeof number) > 0) // a variable is bound
        drawString(plus(item.x, 10ll * textLength(item)), item.y, number);
}

void drawColorClicker(const Item &item) {
    cell(item, 0, glyph::None, glyph::SolidLeft, ownColor(item), ownColor(item));
    cell(item, 1, glyph::None, glyph::SolidRight, ownColor(item), ownColor(item));
}

// Middle cells of a bar of the given width in characters, at ten pixels per character. Only a
// record without any text gets one middle cell; an empty text is still a text, so a button
// labelled "" is its two end cells (as wide as its clickable rectangle) and a menu entry
// labelled "" is as wide as the other entries of its menu.
int barMiddleCells(const Item &item, int characters) {
    return item.text != nullptr ? characters * kBarPixelsPerCharacter / 8 : 1;
}

void drawButton(const Item &item) {
    bool pressed = item.state != 0;
    Rgb back = pressed ? fillColor() : shifted(frameColor(), 0.8);
    int n = barMiddleCells(item, textLength(item));
    cell(item, 0, glyph::CircleLeft, glyph::CircleInsideLeft, frameColor(), back);
    for (int k = 1; k <= n; ++k)
        cell(item, k, glyph::ButtonMiddle, glyph::ButtonMiddleInside, frameColor(), back);
    cell(item, n + 1, glyph::CircleRight, glyph::CircleInsideRight, frameColor(), back);
    drawCaption(item, pressed ? invertedTextColor() : textColor());
}

void drawMenuHead(const Item &item) {
    int n = item.value * kBarPixelsPerCharacter / 8;
    useColor(highlightColor());
    for (int k = 0; k <= n + 1; ++k)
        drawChar(cellX(item.x, k), plus(item.y, -16), glyph::SolidLeft);
    drawCaption(item, invertedTextColor());
}

void drawStepper(const Item &item) {
    bool right = item.kind == RightStepper;
    Rgb back = item.state != 0 ? shifted(fillColor(), 0.5) : fillColor();
    if (right)
        cell(item, 0, glyph::TriangleRight, glyph::TriangleRightInside, frameColor(), back);
    else
        cell(item, 0, glyph::TriangleLeft, glyph::TriangleLeftInside, frameColor(), back);
}

} // namespace

void drawItem(Item &item) {
    switch (item.kind) {
    case ColorBox:
        drawColorBox(item);
        break;
    case StaticString:
    case DynamicString:
        drawText(item.x, item.y, item.text, toolkit.gSpacing);
        break;
    case Slider:
        drawSlider(item);
        break;
    case CheckBox:
        drawCheckBox(item);
        break;
    case DisplayInt:
    case DisplayFloat:
        drawDisplayNumber(item);
        break;
    case Radio:
        drawRadio(item);
        break;
    case ColorClicker:
        drawColorClicker(item);
        break;
    case SmallColorClicker:
        cell(item, 0, glyph::None, glyph::UpperHalfSolid, ownColor(item), ownColor(item));
        break;
    case Button:
        drawButton(item);
        break;
    case Menu:
        drawMenuHead(item);
        break;
    case RightStepper:
    case LeftStepper:
        drawStepper(item);
        break;
    default: // Removed, the reserved kind, and menu entries (drawn last, over everything)
        break;
    }
}

void drawShownMenuItem(const Item &item) {
    int n = barMiddleCells(item, item.value);
    for (int k = 0; k <= n + 1; ++k)
        cell(item, k, glyph::None, glyph::SolidLeft, fillColor(), fillColor());
    drawCaption(item, textColor());
}

} // namespace tiller
