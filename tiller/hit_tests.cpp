#include "hit_tests.h"

#include <algorithm>

namespace tiller {

namespace {

bool acrossOpen(const Item &item, int x) {
    return item.hitX < x && x < item.hitX + item.hitWidth;
}
bool acrossClosed(const Item &item, int x) {
    return item.hitX <= x && x <= item.hitX + item.hitWidth;
}
bool downOpen(const Item &item, int y) {
    return item.hitY - item.hitHeight < y && y < item.hitY;
}
bool downClosed(const Item &item, int y) {
    return item.hitY - item.hitHeight <= y && y <= item.hitY;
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
    item.value = std::clamp(x - item.hitX, 0, travel);
    if (variable != nullptr) {
        float fraction = static_cast<float>(static_cast<double>(item.value) / travel);
        *variable = item.minValue + (item.maxValue - item.minValue) * fraction;
    }
    return 1;
}

int hitBox(Item &item, int x, int y) {
    if (!acrossClosed(item, x) || !downClosed(item, y)) return 0;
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
    return toolkit.xmin - toolkit.bgBorder < x && x < toolkit.xmax + toolkit.bgBorder &&
           toolkit.ymin - toolkit.bgBorder < y && y < toolkit.ymax + toolkit.bgBorder;
}

} // namespace tiller
