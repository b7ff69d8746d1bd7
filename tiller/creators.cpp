// Creators of the single widgets: each places a cleared record and fills in its kind's fields.
#include "tiller_internal.h"

using namespace tiller;

namespace {

// A new record of the given kind at (x, y), automatic placement included; returns its index.
int createKind(int x, int y, ItemKind kind) {
    int index = tlCreateItem(x, y);
    toolkit.items[index]->kind = kind;
    return index;
}

void setHitSize(Item &item, int width, int height) {
    item.hitWidth = width;
    item.hitHeight = height;
}

// Push-button and menu-head width for its text.
int labelledWidth(const char *text) {
    // The number of cells, not of pixels, goes into barWidth, the same function that
    // UpdateMenuSize uses for menu items.
    return barWidth(textCells(text));
}

// Keeps the three pointers rather than the colour behind them, so the caller's floats must live as
// long as the widget. The red pointer goes into the general variable slot; green and blue have
// fields of their own.
int createColorWidget(int x, int y, ItemKind kind, float *r, float *g, float *b) {
    int index = createKind(x, y, kind);
    Item &item = *toolkit.items[index];
    item.variable.floatValue = r;
    item.greenVariable = g;
    item.blueVariable = b;
    return index;
}

// Holds two colours: r, g and b are the widget's own and are copied in, while the dest pointers
// name the caller's colour and stay pointers.
int createClicker(int x, int y, ItemKind kind, float r, float g, float b, float *destR,
                  float *destG, float *destB) {
    int index = createColorWidget(x, y, kind, destR, destG, destB);
    Item &item = *toolkit.items[index];
    item.red = r;
    item.green = g;
    item.blue = b;
    return index;
}

// Stores what copyText returns, unlike tlCreateDynamicString, which keeps the caller's pointer
// itself.
int createTextWidget(int x, int y, ItemKind kind, const char *text) {
    int index = createKind(x, y, kind);
    toolkit.items[index]->text = copyText(text);
    return index;
}

// Left and right steppers differ in their kind alone; both get a hit area of 8 by 16 and point at
// the caller's int.
int createStepper(int x, int y, ItemKind kind, int *variable) {
    int index = createKind(x, y, kind);
    setHitSize(*toolkit.items[index], 8, 16);
    toolkit.items[index]->variable.intValue = variable;
    return index;
}

} // namespace

int tlCreateSlider(int x, int y, int width, float *variable, float min, float max) {
    int index = createKind(x, y, Slider);
    Item &item = *toolkit.items[index];
    // Integer division rounds down to whole cells of 8: a sliderWidth result of 100 gives 100 / 8
    // * 8 = 96.
    int w = sliderWidth(width) / 8 * 8;
    setHitSize(item, w, 16);
    // The cells left after taking off two, 16 units in all: for w = 96 this is (96 - 16) / 8 = 10.
    item.state = (w - 16) / 8;
    item.minValue = min;
    item.maxValue = max;
    // Copies the toolkit's fill colour of this moment. Changing the toolkit's colour later does
    // not alter this record; tlSetSliderFillColor does.
    item.red = toolkit.sliderFillRed;
    item.green = toolkit.sliderFillGreen;
    item.blue = toolkit.sliderFillBlue;
    item.variable.floatValue = variable;
    return index;
}

void tlSetSliderFillColor(int index, float r, float g, float b) {
    Item *item = itemAt(index);
    // An index without an item is ignored. The kind is not tested, so on a colour clicker the call
    // replaces that widget's own colour.
    if (item == nullptr) return;
    item->red = r;
    item->green = g;
    item->blue = b;
}

int tlCreateColorBox(int x, int y, float *r, float *g, float *b) {
    int index = createColorWidget(x, y, ColorBox, r, g, b);
    Item &item = *toolkit.items[index];
    item.hitX = item.hitY = 0; // never clicked
    return index;
}

int tlCreateColorDrop(int x, int y, float *r, float *g, float *b) {
    int index = tlCreateColorBox(x, y, r, g, b);
    // A colour drop has the kind ColorBox too; this state is what sets it apart.
    toolkit.items[index]->state = 1;
    return index;
}

int tlCreateCheckBox(int x, int y, const char *text, int *variable) {
    int index = createTextWidget(x, y, CheckBox, text);
    setHitSize(*toolkit.items[index], 16, 16);
    toolkit.items[index]->variable.intValue = variable;
    return index;
}

int tlCreateRadio(int x, int y, const char *text, int *variable, int value) {
    int index = createTextWidget(x, y, Radio, text);
    Item &item = *toolkit.items[index];
    setHitSize(item, 16, 16);
    // Each radio has its own value, while several may be given the same variable to form a group.
    item.value = value;
    item.variable.intValue = variable;
    return index;
}

int tlCreateStaticString(int x, int y, const char *text) {
    return createTextWidget(x, y, StaticString, text);
}

int tlCreateDynamicString(int x, int y, char *text) {
    int index = createKind(x, y, DynamicString);
    // No copy is made: the text is read from the caller's buffer, which must outlive the widget
    // and may be rewritten in place.
    toolkit.items[index]->text = text;
    return index;
}

int tlCreateDisplayInt(int x, int y, const char *label, int *variable) {
    int index = createTextWidget(x, y, DisplayInt, label);
    toolkit.items[index]->variable.intValue = variable;
    return index;
}

int tlCreateDisplayFloat(int x, int y, const char *label, float *variable) {
    int index = createTextWidget(x, y, DisplayFloat, label);
    toolkit.items[index]->variable.floatValue = variable;
    return index;
}

int tlCreateButton(int x, int y, const char *text, void (*callback)()) {
    int index = createTextWidget(x, y, Button, text);
    setHitSize(*toolkit.items[index], labelledWidth(text), 16);
    toolkit.items[index]->variable.callback = callback;
    return index;
}

int tlCreateMenu(int x, int y, const char *title) {
    int index = createTextWidget(x, y, Menu, title);
    setHitSize(*toolkit.items[index], labelledWidth(title), 16);
    return index;
}

int tlCreateMenuItem(const char *text, void (*callback)()) {
    if (toolkit.itemCount == 0) return 0;
    // The item goes 16 below the item created last, whatever its kind, so a menu's items have to
    // be created directly after its head. With the last one at y = 40 the new one is asked for at
    // 56.
    const Item &last = *toolkit.items[toolkit.itemCount - 1];
    int index = createTextWidget(last.x, plus(last.y, 16), MenuItem, text);
    // The width 0 is a placeholder until UpdateMenuSize below sets it, which needs the kind and
    // text already in the record.
    setHitSize(*toolkit.items[index], 0, 16);
    toolkit.items[index]->variable.callback = callback;
    UpdateMenuSize(index);
    return index;
}

// Gives the unbroken run of menu heads and items ending at index one common width, that of the
// longest text. With text lengths 4, 4 and 7, all three get value 7 and a hit width of
// barWidth(7). The walk back does not stop at a head, so two menus created back to back are sized
// as one run. Items after index are not touched, which suits a call after each new item.
void UpdateMenuSize(int index) {
    Item *start = itemAt(index);
    if (start == nullptr) return;
    auto inMenuRun = [](int j) {
        return toolkit.items[j]->kind == MenuItem || toolkit.items[j]->kind == Menu;
    };
    int widest = textLength(*start);
    // Starting past index leaves the second loop empty when the item at index is not part of a
    // menu.
    int first = index + 1;
    for (int j = index; j >= 0 && inMenuRun(j); --j) {
        if (textLength(*toolkit.items[j]) > widest) widest = textLength(*toolkit.items[j]);
        first = j;
    }
    for (int j = first; j <= index; ++j) {
        toolkit.items[j]->value = widest;
        toolkit.items[j]->hitWidth = barWidth(widest);
    }
}

int tlCreateColorClicker(int x, int y, float r, float g, float b, float *destR, float *destG,
                         float *destB) {
    int index = createClicker(x, y, ColorClicker, r, g, b, destR, destG, destB);
    setHitSize(*toolkit.items[index], 16, 16);
    return index;
}

int tlCreateSmallColorClicker(int x, int y, float r, float g, float b, float *destR, float *destG,
                              float *destB) {
    int index = createClicker(x, y, SmallColorClicker, r, g, b, destR, destG, destB);
    Item &item = *toolkit.items[index];
    // Lifts the hit area to 8 above the item, so y = 40 gives 32. It reads item.y and not the
    // parameter, because automatic placement may have chosen another position.
    item.hitY = plus(item.y, -8);
    setHitSize(item, 8, 8);
    return index;
}

int tlCreateRightStepper(int x, int y, int *variable) {
    return createStepper(x, y, RightStepper, variable);
}

int tlCreateLeftStepper(int x, int y, int *variable) {
    return createStepper(x, y, LeftStepper, variable);
}
