// The panel: the rectangle around all widgets, drawn behind them and dragged by its background.
#include "tiller_internal.h"

#include <algorithm>

namespace tiller {

constexpr int kEmptyMin = 10000, kEmptyMax = -10000;

int xmin = kEmptyMin, ymin = kEmptyMin, xmax = kEmptyMax, ymax = kEmptyMax;

void resetPanelBounds() {
    xmin = ymin = kEmptyMin;
    xmax = ymax = kEmptyMax;
}

// The right edge of a widget; text widgets may also push the bottom edge down.
static int rightEdge(const Item &item) {
    float advance = font.charWidth + static_cast<float>(font.spacing);
    switch (item.kind) {
    case Slider:
        return item.x + 16 + 8 * item.state;
    case StaticString:
    case DynamicString: {
        int columns, lines;
        GetTextDimensions(item.text, &columns, &lines);
        ymax = std::max(ymax, item.y + lines * gSpacing);
        return static_cast<int>(static_cast<float>(item.x) + columns * advance + 6);
    }
    case CheckBox:
    case Radio:
        return item.x + 31 + 8 * textLength(item);
    case DisplayInt:
    case DisplayFloat: {
        char number[1024];
        int cells = textLength(item) + formatItemNumber(item, number, sizeof number) + 2;
        return static_cast<int>(static_cast<float>(item.x) + cells * advance);
    }
    default:
        return item.x + item.hitWidth;
    }
}

void measurePanel() {
    resetPanelBounds();
    for (int i = 0; i < itemCount; ++i) {
        const Item &item = *items[i];
        if (item.kind == Removed) continue;
        xmin = std::min(xmin, item.x);
        ymin = std::min(ymin, item.y - 16);
        ymax = std::max(ymax, item.y);
        xmax = std::max(xmax, rightEdge(item));
    }
}

} // namespace tiller
