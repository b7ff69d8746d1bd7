// The event loop, redisplay requests and the repeating redraw timer. The host runs the loop and
// delivers events; the work between events (ticks, display passes) is done here for every host.
#include "wren.h"
#include "state.h"

#include <algorithm>
#include <climits>
#include <cstdio>

namespace wren {

namespace {

using Clock = std::chrono::steady_clock;

// Ticks missed while the program was busy are skipped, not queued.
void fireTimerIfDue(Clock::time_point now) {
    if (!layer.gTimer || now < layer.gTimer->next) return;
    layer.gTimer->next += layer.gTimer->interval;
    if (layer.gTimer->next <= now) layer.gTimer->next = now + layer.gTimer->interval;
    if (layer.theView) layer.theView->setNeedsDisplay();
}

void displayPass() {
    // A display callback may create a window: walk the views as they were.
    const std::vector<NanoView *> views = layer.gViews;
    for (NanoView *view : views) {
        if (view->readyToDraw()) view->drawRect();
    }
}

int millisecondsToNextTick() {
    if (!layer.gTimer) return -1;
    const auto left = layer.gTimer->next - Clock::now();
    if (left <= Clock::duration::zero()) return 0;
    // Round up so that the wait never ends just before the tick is due.
    const auto millis = std::chrono::ceil<std::chrono::milliseconds>(left).count();
    return int(std::min<decltype(millis)>(millis, INT_MAX));
}

// Something could still deliver an event: a window that is neither closed nor destroyed.
// Without one, no callback can ever run again (a timer only marks views).
bool anythingCanWakeTheLoop() {
    return std::any_of(layer.gViews.begin(), layer.gViews.end(),
                       [](const NanoView *v) { return v->open(); });
}

// A callback asking for the loop from inside it is refused: a loop nested per event would grow
// the stack until it overflows. The refusal is said once per function.
bool refusedInsideTheLoop(const char *caller, bool &said) {
    if (!layer.hostLoopActive) return false;
    if (!said) {
        std::fprintf(stderr, "wren: %s called from a callback, inside the event loop: ignored\n",
                     caller);
        said = true;
    }
    return true;
}

void runHostLoop(bool untilStopped) {
    Host *h = host();
    if (!h || !anythingCanWakeTheLoop()) return;
    layer.hostLoopActive = true;
    h->runLoop(untilStopped);
    layer.hostLoopActive = false;
}

} // namespace

bool loopRunning() {
    return layer.gRunning != 0;
}

int doDueWork() {
    fireTimerIfDue(Clock::now());
    displayPass();
    // A view marked again while it was drawn gets its next pass without waiting for an event.
    const bool redrawAtOnce = std::any_of(layer.gViews.begin(), layer.gViews.end(),
                                          [](const NanoView *v) { return v->readyToDraw(); });
    return redrawAtOnce ? 0 : millisecondsToNextTick();
}

} // namespace wren

using namespace wren;

extern "C" {

void glutMainLoop(void) {
    if (refusedInsideTheLoop("glutMainLoop", layer.saidNestedMainLoop)) return;
    if (layer.gReshape) {
        const Size size = layer.theView ? layer.theView->frameSize() : Size{};
        layer.gReshape(clampedInt(size.width), clampedInt(size.height));
    }
    runHostLoop(true);
}

void glutCheckEvents(void) {
    if (refusedInsideTheLoop("glutCheckEvents", layer.saidNestedCheckEvents)) return;
    runHostLoop(false);
}

void glutPostRedisplay(void) {
    if (layer.theView) layer.theView->setNeedsDisplay();
}

void glutSwapBuffers(void) {}

void glutRepeatingTimer(int millis) {
    layer.gTimer.reset();
    if (millis < 1) return;
    const auto interval =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(millis / 1000.0));
    layer.gTimer = RepeatingTimer{interval, Clock::now() + interval};
}

} // extern "C"
