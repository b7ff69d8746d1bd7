// Mouse presses, releases and drags: finding the widget under the pointer and acting on it.
#include "hit_tests.h"
#include "tiller_internal.h"

#include <algorithm>

namespace tiller {

namespace {

// Turns pointer events into edits of the widget table held in toolkit. A press is offered first to
// shown menu entries, then to the widgets in table order, then to the panel background, and the
// first taker ends the search. What it took is remembered in lasthit (an index, -2 for the panel,
// -1 for nothing), activeButton and hasHitColorClicker. Drags act on that memory, and a release
// clears it. Both entry points convert the position first: 210 at scale 2 with offset 5 becomes
// 100.
void toWidgetCoordinates(int &x, int &y) {
    x = plus(x / toolkit.gScale, -1ll * toolkit.offsx);
    y = plus(y / toolkit.gScale, -1ll * toolkit.offsy);
}

bool isMenuItem(int index) {
    const Item *item = itemAt(index);
    return item != nullptr && item->kind == MenuItem;
}

bool isColorClicker(const Item &item) {
    return item.kind == ColorClicker || item.kind == SmallColorClicker;
}

// Hides the entry at index and every entry of the unbroken run of menu entries around it.
void closeMenuAround(int index) {
    if (Item *chosen = itemAt(index)) chosen->state = 0;
    for (int j = index - 1; isMenuItem(j); --j) toolkit.items[j]->state = 0;
    for (int j = index + 1; isMenuItem(j); ++j) toolkit.items[j]->state = 0;
}

// A press on a shown menu entry calls its function and closes its menu.
bool chooseShownMenuItem(int x, int y) {
    for (int i = 0; i < toolkit.itemCount; ++i) {
        const Item &item = *toolkit.items[i];
        if (item.kind != MenuItem || item.state == 0 || !hitButton(item, x, y)) continue;
        // The callback runs while the menu is still open; closeMenuAround then looks the index up
        // afresh instead of reusing item.
        if (item.variable.callback != nullptr) item.variable.callback();
        closeMenuAround(i);
        return true;
    }
    return false;
}

void toggleMenu(int head) {
    for (int j = head + 1; isMenuItem(j); ++j) {
        // Flips 0 and 1 for the entries directly after the head; the first other kind ends the
        // menu.
        toolkit.items[j]->state = 1 - toolkit.items[j]->state;
        toolkit.items[j]->hitWidth = barWidth(textLength(*toolkit.items[j]));
    }
}

// Tries a press on one widget; true when the widget took it.
bool pressItem(int index, int x, int y) {
    Item &item = *toolkit.items[index];
    switch (item.kind) {
    case Slider:
    case CheckBox:
    case Radio: {
        int hit = item.kind == Slider  ? hitSlider(item, x, y)
                  : item.kind == Radio ? hitRadio(item, x, y)
                                       : hitBox(item, x, y);
        // The hit test itself edits the variable; the index is kept so that a drag can find the
        // slider again.
        if (hit) toolkit.lasthit = index;
        return hit;
    }
    case ColorClicker:
    case SmallColorClicker:
        if (!hitColorClicker(item, x, y)) return false;
        toolkit.lasthit = index;
        toolkit.hasHitColorClicker = 1;
        return true;
    case Button:
    case RightStepper:
    case LeftStepper:
        if (!hitButton(item, x, y)) return false;
        // Nothing is called yet: the button is only held, and releaseActiveButton decides.
        toolkit.activeButton = index;
        item.state = 1;
        return true;
    case Menu:
        if (!hitButton(item, x, y)) return false;
        toggleMenu(index);
        return true;
    default:
        return false;
    }
}

int press(int x, int y) {
    // Shown entries go first so that a widget lying beneath an open menu cannot take the press.
    if (chooseShownMenuItem(x, y)) return 1;
    for (int i = 0; i < toolkit.itemCount; ++i)
        if (pressItem(i, x, y)) return 1;
    if (insidePanel(x, y)) {
        toolkit.lasthit = -2;
        toolkit.lastx = x;
        toolkit.lasty = y;
        return 1;
    }
    toolkit.lasthit = -1;
    return 0;
}

// Letting go of a held button or stepper acts only when the pointer is still on it.
void releaseActiveButton(int x, int y) {
    Item *item = itemAt(toolkit.activeButton);
    // Cleared before the callback runs, so the button no longer counts as held during it.
    toolkit.activeButton = -1;
    if (item == nullptr) return;
    item->state = 0;
    if (!hitButton(*item, x, y)) return;
    if (item->kind == Button && item->variable.callback != nullptr) item->variable.callback();
    if (item->kind == RightStepper && item->variable.intValue != nullptr)
        ++*item->variable.intValue;
    if (item->kind == LeftStepper && item->variable.intValue != nullptr) --*item->variable.intValue;
}

} // namespace

} // namespace tiller

using namespace tiller;

int tlMouse(int state, int x, int y) {
    toWidgetCoordinates(x, y);
    toolkit.hasHitColorClicker = 0;
    if (state == 0) return press(x, y);
    releaseActiveButton(x, y);
    toolkit.lasthit = -1;
    return 0;
}

int tlMouseDrag(int x, int y) {
    toWidgetCoordinates(x, y);
    Item *hit = itemAt(toolkit.lasthit);
    if (hit != nullptr && hit->kind == Slider) {
        // Clamping x and fixing y inside the slider's row keeps the knob following a pointer that
        // has strayed off it. The inner max keeps clamp's upper bound from falling below its lower
        // one.
        hitSlider(*hit, std::clamp(x, hit->hitX, plus(hit->hitX, std::max(hit->hitWidth, 0))),
                  plus(hit->hitY, -1));
        return 1;
    }
    if (toolkit.hasHitColorClicker) {
        for (int i = 0; i < toolkit.itemCount; ++i) {
            if (isColorClicker(*toolkit.items[i]) && hitColorClicker(*toolkit.items[i], x, y)) {
                toolkit.lasthit = i;
                break;
            }
        }
        // Still counts as used between swatches, so the panel does not move during a colour drag.
        return 1;
    }
    if (Item *held = itemAt(toolkit.activeButton)) held->state = hitButton(*held, x, y);
    if (toolkit.lasthit == -2) {
        // lastx stays at the press position because x is already relative to the panel. At scale
        // 1, pressing at 50 and moving to 60 sets the offset to 10; the next event at 60 converts
        // to 50 and adds nothing.
        toolkit.offsx = plus(toolkit.offsx, 1ll * x - toolkit.lastx);
        toolkit.offsy = plus(toolkit.offsy, 1ll * y - toolkit.lasty);
        return 1;
    }
    return insidePanel(x, y);
}
