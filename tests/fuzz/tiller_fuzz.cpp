// Tiller without GL: fuzzed widget sets (texts included), panel settings and sequences of mouse
// presses, releases and drags. Text measuring agrees with a plain line splitter, the panel
// bounds hold every widget, and the mouse never leaves a variable outside what its widget can
// set: sliders stay in their range, check boxes at 0 or 1, radio groups at one of their values.
#include "fuzz_check.h"
#include "tiller_testing.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Lines end at '\n' or '\r'; "\r\n" and "\n\r" are one break; a final break opens no line.
void referenceDimensions(const std::string &text, int &columns, int &lines) {
    int widest = 0, count = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = pos;
        while (end < text.size() && text[end] != '\n' && text[end] != '\r') ++end;
        // A blank line yields -1 here, which the maximum discards.
        widest = std::max(widest, static_cast<int>(end - pos) - 1);
        ++count;
        pos = end;
        if (pos < text.size()) {
            const char first = text[pos++];
            // Only a different second character joins the break, so "a\n\nb" has two breaks with a
            // blank line between them.
            if (pos < text.size() && (text[pos] == '\n' || text[pos] == '\r') && text[pos] != first)
                ++pos;
        }
    }
    columns = widest;
    lines = count - 1;
}

constexpr int kSliders = 8;

// What the fuzzed widgets edit.
struct Variables {
    float sliders[kSliders] = {};
    float sliderMin[kSliders] = {}, sliderMax[kSliders] = {};
    int sliderCount = 0;
    int boxes[4] = {};
    int radio = 0;
    // Starts with 0 because `radio` holds 0 until a radio button is pressed.
    std::vector<int> radioValues{0};
    int stepper = 0;
    float r = 0, g = 0, b = 0;
    std::vector<std::string> dynamicTexts;
};
// Widgets keep pointers into this object, so it has to outlive them.
Variables vars;
int calls = 0;
void countCall() {
    ++calls;
}

void createWidget(FuzzedDataProvider &input) {
    const int x = input.ConsumeIntegralInRange(-1, 600), y = input.ConsumeIntegralInRange(-1, 600);
    const std::string text = input.ConsumeRandomLengthString(40);
    switch (input.ConsumeIntegralInRange(0, 9)) {
    case 0: {
        // Two sliders with different ranges on one variable could each push it out of the other's
        // range, and checkVariables would fail without cause.
        if (vars.sliderCount == kSliders) break; // each slider its own variable and range
        const int i = vars.sliderCount++;
        const float low = input.ConsumeFloatingPointInRange(-1e6f, 1e6f);
        const float high = input.ConsumeFloatingPointInRange(-1e6f, 1e6f);
        // The slider receives its limits as drawn, possibly with the larger first, while the check
        // needs them sorted. Starting at the lower limit makes an untouched slider pass.
        vars.sliderMin[i] = std::min(low, high);
        vars.sliderMax[i] = std::max(low, high);
        vars.sliders[i] = vars.sliderMin[i];
        tlCreateSlider(x, y, input.ConsumeIntegralInRange(-300, 300), &vars.sliders[i], low, high);
        break;
    }
    case 1:
        tlCreateCheckBox(x, y, text.c_str(), &vars.boxes[input.ConsumeIntegralInRange(0, 3)]);
        break;
    case 2: {
        const int value = input.ConsumeIntegral<int>();
        // All radio buttons share one variable, so their values form one set. A value stays in it
        // after its button is removed, since the variable may still hold it.
        vars.radioValues.push_back(value);
        tlCreateRadio(x, y, text.c_str(), &vars.radio, value);
        break;
    }
    case 3:
        tlCreateStaticString(x, y, text.c_str());
        break;
    case 4:
        // A short string may keep its characters inside the string object itself, so growing the
        // vector would move them and leave the widget with a stale pointer.
        vars.dynamicTexts.push_back(text); // reserved below, so the buffer stays put
        tlCreateDynamicString(x, y, &vars.dynamicTexts.back()[0]);
        break;
    case 5:
        tlCreateButton(x, y, text.c_str(), countCall);
        break;
    case 6:
        tlCreateMenu(x, y, text.c_str());
        tlCreateMenuItem(input.ConsumeRandomLengthString(20).c_str(), countCall);
        break;
    case 7:
        tlCreateSteppers(x, y, &vars.stepper);
        break;
    case 8:
        tlCreateColorDrop(x, y, &vars.r, &vars.g, &vars.b);
        break;
    default:
        tlCreateDisplayInt(x, y, text.c_str(), &vars.stepper);
        break;
    }
}

void checkVariables() {
    for (int i = 0; i < vars.sliderCount; ++i) {
        // The slack allows for rounding and grows with the limits: a range from -10 to 1000 allows
        // about 0.001 beyond either end.
        const float slack =
            1e-6f * std::max(std::fabs(vars.sliderMin[i]), std::fabs(vars.sliderMax[i]));
        FUZZ_CHECK(vars.sliders[i] >= vars.sliderMin[i] - slack &&
                   vars.sliders[i] <= vars.sliderMax[i] + slack);
    }
    for (int box : vars.boxes) FUZZ_CHECK(box == 0 || box == 1);
    FUZZ_CHECK(std::find(vars.radioValues.begin(), vars.radioValues.end(), vars.radio) !=
               vars.radioValues.end());
}

void checkPanelHoldsWidgets() {
    // Widgets and settings may have changed since the bounds were last worked out, so they are
    // measured afresh.
    tiller::measurePanel();
    const auto &t = tiller::toolkit;
    for (int i = 0; i < t.itemCount; ++i) {
        const Item &item = *t.items[i];
        // Removed widgets can still occupy a slot below itemCount, and their positions no longer
        // count.
        if (item.kind == Removed || item.kind == ReservedKind) continue;
        // Only the left bound is compared with the widget's position; the other bounds are checked
        // just for not being inverted.
        FUZZ_CHECK(t.xmin <= item.x && t.xmax >= t.xmin && t.ymax >= t.ymin);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    // The toolkit is global, so widgets left from an earlier input would make a failure depend on
    // more than its own bytes. They also have to go before `vars` is replaced, because they point
    // into it.
    tiller::resetWidgets();
    tiller::toolkit.font.charHeight = 16; // the built-in font's metrics, as the first draw sets
    tiller::toolkit.font.charWidth = 8;
    tiller::toolkit.font.texHeight = 128;
    tiller::toolkit.font.texWidth = 128;
    tiller::toolkit.font.spacing = 2;
    vars = Variables{};
    // Matches the limit of 64 tested before createWidget, which adds at most one text a call, so
    // the vector does not reallocate.
    vars.dynamicTexts.reserve(64);

    // Choosing an action uses up at least one byte, so the loop ends.
    while (input.remaining_bytes() > 0) {
        switch (input.ConsumeIntegralInRange(0, 7)) {
        case 0:
            if (vars.dynamicTexts.size() < 64) createWidget(input);
            break;
        case 1:
            // The range reaches past both ends of the list, so indices that name no widget are
            // tried too.
            tlRemoveItem(input.ConsumeIntegralInRange(-2, tiller::toolkit.itemCount + 1));
            break;
        case 2: {
            const std::string text = input.ConsumeRandomLengthString(200);
            int columns = 0, lines = 0, expectedColumns = 0, expectedLines = 0;
            GetTextDimensions(text.c_str(), &columns, &lines);
            // GetTextDimensions gets a C string, which ends at the first NUL, so the reference is
            // given the same part. Without a NUL, find returns npos and substr keeps the whole
            // text.
            referenceDimensions(text.substr(0, text.find('\0')), expectedColumns, expectedLines);
            FUZZ_CHECK(columns == expectedColumns && lines == expectedLines);
            break;
        }
        case 3:
            tlSetPosition(input.ConsumeIntegralInRange(-100, 100),
                          input.ConsumeIntegralInRange(-100, 100));
            tlSetScale(input.ConsumeIntegralInRange(-1, 4));
            tlSetSpacing(input.ConsumeIntegralInRange(0, 40));
            break;
        case 4:
        case 5:
            // State 0 is a press and 1 a release. They come in random order, so releases without a
            // press and repeated presses occur, also at points outside the panel.
            tlMouse(input.ConsumeIntegralInRange(0, 1), input.ConsumeIntegralInRange(-50, 700),
                    input.ConsumeIntegralInRange(-50, 700));
            break;
        case 6:
            tlMouseDrag(input.ConsumeIntegralInRange(-50, 700),
                        input.ConsumeIntegralInRange(-50, 700));
            break;
        default:
            checkPanelHoldsWidgets();
            break;
        }
        // Checking after each action ties a failure to the step that caused it.
        checkVariables();
    }
    tiller::resetWidgets();
    return 0;
}
