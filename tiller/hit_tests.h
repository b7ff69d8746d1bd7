// Whether a point (widget coordinates) lies on a widget, each kind with its own edge rule, and
// what a hit does to the widget and its variable. Each returns 1 on a hit, 0 (and no change)
// otherwise.
#pragma once

#include "tiller.h"
#include "tiller_state.h"

namespace tiller {

int hitButton(const Item &item, int x, int y);       // open rectangle; no effect
int hitRadio(Item &item, int x, int y);              // open rectangle; selects the button's value
int hitSlider(Item &item, int x, int y);             // edges across count; moves knob and variable
int hitBox(Item &item, int x, int y);                // closed rectangle; toggles
int hitColorClicker(const Item &item, int x, int y); // closed rectangle; stores the colour

// Strictly inside the panel of the last draw, border included.
bool insidePanel(int x, int y);

} // namespace tiller
