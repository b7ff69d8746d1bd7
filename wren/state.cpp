/*
 * Defines the layer's one state record and two small helpers on it.
 */
#include "state.h"

namespace wren {

ModuleState layer;

HostWindow *currentWindow() {
    return layer.theView ? layer.theView->window() : nullptr;
}

void terminate() {
    layer.gRunning = 0;
}

} // namespace wren
