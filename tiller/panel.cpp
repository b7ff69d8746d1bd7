// The panel: the rectangle around all widgets, drawn behind them and dragged by its background.
#include "tiller_internal.h"

#include <algorithm>

namespace tiller {

void resetPanelBounds() {
    toolkit.xmin = toolkit.ymin = kEmptyPanelMin;
    toolkit.xmax = toolkit.ymax = kEmptyPanelMax;
}

// The right edge of a widget; text widgets may also push the bottom edge down.
static int rightEdge(const Item &item) {
    float advance = toolkit.font.charWidth + static_cast<float>(toolkit.font.spacing);
    switch (item.kind) {
    case Slider:
        return plus(item.x, 16 + 8ll * item.state);
    case StaticString:
    case DynamicString: {
        int columns, lines;
        GetTextDimensions(item.text, &columns, &lines);
        toolkit.ymax = std::max(toolkit.ymax, plus(item.y, 1ll * lines * toolkit.gSpacing));
        return truncated(static_cast<float>(item.x) + columns * advance + 6);
    }
    case CheckBox:
    case Radio: // the box, the gap and the label at the advance its characters are drawn with
        return truncated(static_cast<float>(plus(item.x, 31)) + textLength(item) * advance);
    case DisplayInt:
    case DisplayFloat: {
        char number[1024];
        int cells = textLength(item) + formatItemNumber(item, number, sizeof number) + 2;
        return truncated(static_cast<float>(item.x) + cells * advance);
    }
    default:
        return plus(item.x, item.hitWidth);
    }
}

void measurePanel() {
    resetPanelBounds();
    for (int i = 0; i < toolkit.itemCount; ++i) {
        const Item &item = *toolkit.items[i];
        if (item.kind == Removed) continue;
        toolkit.xmin = std::min(toolkit.xmin, item.x);
        toolkit.ymin = std::min(toolkit.ymin, plus(item.y, -16));
        toolkit.ymax = std::max(toolkit.ymax, item.y);
        toolkit.xmax = std::max(toolkit.xmax, rightEdge(item));
    }
}

} // namespace tiller
