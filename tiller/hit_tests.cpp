/*
 * Decides whether a point falls on a widget's hit rectangle and, for most kinds, applies the hit
 * to the widget or its variables. The rectangle runs right from hitX and up from hitY, its bottom
 * edge. Each hit function makes its open or closed edge test before changing anything, so a miss
 * has no effect. Null variable pointers are skipped. The panel test uses the bounds in toolkit
 * instead of an Item.
 */
#include "hit_tests.h"

#include <algorithm>
#include <cmath>

namespace tiller {

namespace {

// The far edges in 64 bits: a rectangle may reach past the int limits.
long long rightEdge(const Item &item) {
    return 1ll * item.hitX + item.hitWidth;
}
long long topEdge(const Item &item) {
    return 1ll * item.hitY - item.hitHeight;
}

bool acrossOpen(const Item &item, int x) {
    // With hitX 10 and hitWidth 20, x hits from 11 to 29 here and from 10 to 30 in acrossClosed.
    return item.hitX < x && x < rightEdge(item);
}
bool acrossClosed(const Item &item, int x) {
    return item.hitX <= x && x <= rightEdge(item);
}
bool downOpen(const Item &item, int y) {
    return topEdge(item) < y && y < item.hitY;
}
bool downClosed(const Item &item, int y) {
    return topEdge(item) <= y && y <= item.hitY;
}

} // namespace

int hitButton(const Item &item, int x, int y) {
    return acrossOpen(item, x) && downOpen(item, y);
}

int hitRadio(Item &item, int x, int y) {
    if (!hitButton(item, x, y)) return 0;
    if (item.variable.intValue != nullptr) {
        *item.variable.intValue = item.value;
        item.state = *item.variable.intValue;
    } else {
        item.state = item.value;
    }
    return 1;
}

int hitSlider(Item &item, int x, int y) {
    if (!acrossClosed(item, x) || !downOpen(item, y)) return 0;
    float *variable = item.variable.floatValue;
    int travel = item.hitWidth - 8;
    if (travel <= 0) { // too narrow for the knob to move: it rests at the minimum
        item.value = 0;
        if (variable != nullptr) *variable = item.minValue;
        return 1;
    }
    // The value is the knob's offset in pixels, not the variable's value. With hitX 10, hitWidth
    // 108 and a range of 0 to 10, travel is 100: x = 60 gives 50 and stores 5, while x from 110 to
    // 118 clamps to 100 and stores 10.
    item.value = static_cast<int>(std::clamp(1ll * x - item.hitX, 0ll, 1ll * travel));
    if (variable != nullptr) {
        const float fraction = static_cast<float>(static_cast<double>(item.value) / travel);
        const float span = item.maxValue - item.minValue;
        if (std::isfinite(span)) {
            *variable = item.minValue + span * fraction;
        } else { // a range wider than the largest float, such as -FLT_MAX to FLT_MAX
            const double min = item.minValue, max = item.maxValue;
            *variable = static_cast<float>(min + (max - min) * fraction);
        }
    }
    return 1;
}

int hitBox(Item &item, int x, int y) {
    if (!acrossClosed(item, x) || !downClosed(item, y)) return 0;
    // Subtracting from 1 toggles between 0 and 1 only, so the variable is expected to hold one of
    // these.
    if (item.variable.intValue != nullptr) {
        *item.variable.intValue = 1 - *item.variable.intValue;
        item.state = *item.variable.intValue;
    } else {
        item.state = 1 - item.state;
    }
    return 1;
}

int hitColorClicker(const Item &item, int x, int y) {
    if (!acrossClosed(item, x) || !downClosed(item, y)) return 0;
    if (item.variable.floatValue != nullptr) *item.variable.floatValue = item.red;
    if (item.greenVariable != nullptr) *item.greenVariable = item.green;
    if (item.blueVariable != nullptr) *item.blueVariable = item.blue;
    return 1;
}

bool insidePanel(int x, int y) {
    // With xmin 10 and a border of 5, x = 6 is inside and the outer edge 5 is not.
    const long long border = toolkit.bgBorder;
    return toolkit.xmin - border < x && x < toolkit.xmax + border && toolkit.ymin - border < y &&
           y < toolkit.ymax + border;
}

} // namespace tiller
