// Mouse presses, releases and drags: each hit test's edges, what a hit does, held buttons,
// menus, the panel drag and the scale.
#include "tiller_fixture.h"

using namespace tiller;

namespace {

// What the widgets of a case edit and call.
struct Bound {
    int number = 0;
    float level = -1;
    float r = -1, g = -1, b = -1;
    int calls = 0;
};
Bound bound;
void countCall() {
    ++bound.calls;
}

} // namespace

class Mouse : public TillerTest {
protected:
    void SetUp() override {
        TillerTest::SetUp();
        bound = Bound{};
    }
    // Presses and releases at a window point.
    static int click(int x, int y) {
        int used = tlMouse(0, x, y);
        tlMouse(1, x, y);
        return used;
    }
};

namespace {

// The widgets of the press table, each alone at (0, 20): a 16 x 16 widget's clickable rectangle
// spans 0..16 across and 4..20 down.
void radio() {
    tlCreateRadio(0, 20, "r", &bound.number, 2);
}
void labelledRadio() {
    tlCreateRadio(0, 20, "label", &bound.number, 2);
}
void unboundRadio() {
    tlCreateRadio(0, 20, "r", nullptr, 3);
}
void checkBox() {
    tlCreateCheckBox(0, 20, "c", &bound.number);
}
void unboundCheckBox() {
    tlCreateCheckBox(0, 20, "c", nullptr);
}
void slider() {
    tlCreateSlider(0, 20, 96, &bound.level, 0, 1);
} // 0..96 across
void narrowSlider() {
    tlCreateSlider(0, 20, 12, &bound.level, 3, 9);
}
void button() {
    tlCreateButton(0, 20, "Go", countCall);
} // 0..36 across
void stepper() {
    tlCreateRightStepper(0, 20, &bound.number);
} // 0..8 across
void clicker() {
    tlCreateColorClicker(0, 20, 0.25f, 0.5f, 0.75f, &bound.r, &bound.g, &bound.b);
}
void smallClicker() { // 0..8 across, 4..12 down
    tlCreateSmallColorClicker(0, 20, 0.25f, 0.5f, 0.75f, &bound.r, nullptr, nullptr);
}
void colorBox() {
    tlCreateColorBox(0, 20, &bound.r, &bound.g, &bound.b);
}
void staticText() {
    tlCreateStaticString(0, 20, "text");
}

} // namespace

// A press on one widget with no panel around it: whether it is used, the bound int, float and
// red destination, and the widget's state afterwards.
TEST_F(Mouse, PressTableWithEachTestsEdges) {
    struct Case {
        const char *what;
        void (*create)();
        int x, y;
        int used, number;
        float level, red;
        int state;
    } cases[] = {
        {"radio inside", radio, 8, 12, 1, 2, -1, -1, 2},
        {"radio left edge", radio, 0, 12, 0, 0, -1, -1, 0},
        {"radio right edge", radio, 16, 12, 0, 0, -1, -1, 0},
        {"radio top edge", radio, 8, 4, 0, 0, -1, -1, 0},
        {"radio label", labelledRadio, 30, 12, 0, 0, -1, -1, 0},
        {"radio unbound", unboundRadio, 8, 12, 1, 0, -1, -1, 3},
        {"box left edge", checkBox, 0, 12, 1, 1, -1, -1, 1},
        {"box corner", checkBox, 16, 4, 1, 1, -1, -1, 1},
        {"box bottom edge", checkBox, 8, 20, 1, 1, -1, -1, 1},
        {"box beside", checkBox, 17, 12, 0, 0, -1, -1, 0},
        {"box unbound", unboundCheckBox, 8, 12, 1, 0, -1, -1, 1},
        {"slider middle", slider, 44, 12, 1, 0, 0.5f, -1, 10},
        {"slider left edge", slider, 0, 12, 1, 0, 0, -1, 10},
        {"slider right edge", slider, 96, 12, 1, 0, 1, -1, 10},
        {"slider past the end", slider, 97, 12, 0, 0, -1, -1, 10},
        {"slider bottom edge", slider, 44, 20, 0, 0, -1, -1, 10},
        {"narrow slider", narrowSlider, 5, 12, 1, 0, 3, -1, -1},
        {"button left edge", button, 0, 12, 0, 0, -1, -1, 0},
        {"button inside", button, 1, 12, 1, 0, -1, -1, 1},
        {"stepper inside", stepper, 4, 12, 1, 0, -1, -1, 1},
        {"stepper right edge", stepper, 8, 12, 0, 0, -1, -1, 0},
        {"clicker corner", clicker, 16, 20, 1, 0, -1, 0.25f, 0},
        {"clicker beside", clicker, 16, 21, 0, 0, -1, -1, 0},
        {"small clicker corner", smallClicker, 8, 4, 1, 0, -1, 0.25f, 0},
        {"small clicker lower half", smallClicker, 4, 16, 0, 0, -1, -1, 0},
        {"colour box", colorBox, 0, 0, 0, 0, -1, -1, 0},
        {"static text", staticText, 8, 12, 0, 0, -1, -1, 0},
    };
    for (const Case &c : cases) {
        tiller::resetWidgets();
        bound = Bound{};
        c.create();
        EXPECT_EQ(tlMouse(0, c.x, c.y), c.used) << c.what;
        EXPECT_EQ(bound.number, c.number) << c.what;
        EXPECT_FLOAT_EQ(bound.level, c.level) << c.what;
        EXPECT_FLOAT_EQ(bound.r, c.red) << c.what;
        EXPECT_EQ(item(0).state, c.state) << c.what;
        EXPECT_EQ(bound.calls, 0) << c.what; // nothing is called on a press
        tlMouse(1, c.x, c.y);
    }
}

TEST_F(Mouse, DemoPressSelectsVolume) {
    int rendermode = 0;
    tlSetPosition(20, 20);
    const char *texts[] = {"No shadows", "No light", "Volume", "Shadow"};
    for (int i = 0; i < 4; ++i) tlCreateRadio(-1, -1, texts[i], &rendermode, i);
    measurePanel();
    EXPECT_EQ(tlMouse(0, 28, 72), 1);
    EXPECT_EQ(rendermode, 2);
    EXPECT_EQ(toolkit.lasthit, 2);
    EXPECT_EQ(tlMouse(1, 28, 72), 0); // a release is never used
    EXPECT_EQ(toolkit.lasthit, -1);
    EXPECT_EQ(tlMouse(0, 28 + 30, 72), 1); // on the label: only the panel background
    EXPECT_EQ(rendermode, 2);
    EXPECT_EQ(toolkit.lasthit, -2);
}

TEST_F(Mouse, SliderDragIsClampedToTheRail) {
    int slider = tlCreateSlider(10, 20, 100, &bound.level, 0, 1); // hitWidth 96
    ASSERT_EQ(tlMouse(0, 10 + 44, 12), 1);
    EXPECT_FLOAT_EQ(bound.level, 0.5f);
    struct Step {
        int x, y;
        float level;
        int knob;
    } steps[] = {
        {5000, 12, 1, 88}, {10 + 90, 300, 1, 88}, {10 + 22, -40, 0.25f, 22}, {-5000, 12, 0, 0}};
    for (const Step &s : steps) {
        EXPECT_EQ(tlMouseDrag(s.x, s.y), 1);
        EXPECT_FLOAT_EQ(bound.level, s.level) << s.x;
        EXPECT_EQ(item(slider).value, s.knob) << s.x;
    }
    tlMouse(1, 0, 0);
    EXPECT_EQ(tlMouseDrag(10 + 44, 12), 0); // released: the slider no longer follows
    EXPECT_FLOAT_EQ(bound.level, 0);
}

TEST_F(Mouse, NarrowSliderStoresItsMinimumWhenDragged) {
    tlCreateSlider(0, 20, 9, &bound.level, -2, 2);
    ASSERT_EQ(tlMouse(0, 4, 12), 1);
    EXPECT_EQ(tlMouseDrag(100, 12), 1);
    EXPECT_FLOAT_EQ(bound.level, -2);
    EXPECT_EQ(item(0).value, 0);
}

TEST_F(Mouse, ButtonCallsOnlyWhenReleasedOnIt) {
    int button = tlCreateButton(0, 20, "Go", countCall); // 0..36 across
    EXPECT_EQ(click(10, 12), 1);
    EXPECT_EQ(bound.calls, 1);
    EXPECT_EQ(item(button).state, 0);
    EXPECT_EQ(toolkit.activeButton, -1);

    tlMouse(0, 10, 12);
    tlMouse(1, 100, 12); // let go elsewhere
    EXPECT_EQ(bound.calls, 1);
    EXPECT_EQ(item(button).state, 0);

    tlMouse(0, 10, 12);
    EXPECT_EQ(item(button).state, 1);
    tlMouseDrag(100, 12);
    EXPECT_EQ(item(button).state, 0); // drawn unpressed while the pointer is off it
    tlMouseDrag(20, 12);
    EXPECT_EQ(item(button).state, 1);
    tlMouse(1, 20, 12);
    EXPECT_EQ(bound.calls, 2);
}

TEST_F(Mouse, ButtonWithoutCallbackAndCallbackThatGrowsTheTable) {
    tlCreateButton(0, 20, "none", nullptr);
    EXPECT_EQ(click(10, 12), 1);
    tiller::resetWidgets();
    tlCreateButton(0, 20, "grow", [] {
        for (int i = 0; i < 100; ++i) tlCreateStaticString(0, 100 + i, "added");
    });
    click(10, 12);
    EXPECT_EQ(toolkit.itemCount, 101);
    EXPECT_EQ(item(0).state, 0);
}

TEST_F(Mouse, SteppersCountOnRelease) {
    bound.number = 3;
    tlCreateSteppers(0, 20, &bound.number); // left 0..8, right 10..18
    click(14, 12);
    EXPECT_EQ(bound.number, 4);
    click(4, 12);
    click(4, 12);
    EXPECT_EQ(bound.number, 2);
    tlMouse(0, 14, 12);
    EXPECT_EQ(item(1).state, 1);
    tlMouse(1, 14, 40);
    EXPECT_EQ(bound.number, 2);
    EXPECT_EQ(item(1).state, 0);
}

TEST_F(Mouse, MenuOpensAndChoosingAnEntryClosesIt) {
    int head = tlCreateMenu(0, 20, "File"); // 0..56 across, 4..20 down
    int open = tlCreateMenuItem("Open", countCall);
    int quit = tlCreateMenuItem("Quit", nullptr);
    EXPECT_EQ(click(30, 12), 1);
    EXPECT_EQ(item(open).state, 1);
    EXPECT_EQ(item(quit).state, 1);
    EXPECT_EQ(item(open).hitWidth, 56);

    EXPECT_EQ(tlMouse(0, 30, 30), 1); // "Open": 20..36 down
    EXPECT_EQ(bound.calls, 1);
    EXPECT_EQ(item(open).state, 0);
    EXPECT_EQ(item(quit).state, 0);
    EXPECT_EQ(item(head).state, 0);

    EXPECT_EQ(click(30, 30), 0); // hidden entries take no press
    EXPECT_EQ(bound.calls, 1);
    click(30, 12);
    click(30, 12); // opened and closed again
    EXPECT_EQ(item(open).state, 0);

    click(30, 12);
    EXPECT_EQ(click(30, 46), 1); // "Quit" has no function: the menu still closes
    EXPECT_EQ(item(open).state, 0);
}

TEST_F(Mouse, PanelFollowsADragOnItsBackground) {
    tlSetPosition(20, 20);
    tlCreateCheckBox(0, 20, "box with a long label", nullptr);
    measurePanel(); // x -5..204, y -1..25 with the border
    EXPECT_EQ(tlMouse(0, 20 + 100, 20 + 10), 1);
    EXPECT_EQ(toolkit.lasthit, -2);
    EXPECT_EQ(tlMouseDrag(20 + 130, 20 + 20), 1);
    EXPECT_EQ(toolkit.offsx, 50);
    EXPECT_EQ(toolkit.offsy, 30);
    EXPECT_EQ(tlMouseDrag(20 + 140, 20 + 20), 1); // keeps following the pointer exactly
    EXPECT_EQ(toolkit.offsx, 60);
    EXPECT_EQ(toolkit.offsy, 30);
    tlMouse(1, 0, 0);

    EXPECT_EQ(tlMouse(0, 400, 400), 0); // outside the panel
    EXPECT_EQ(toolkit.lasthit, -1);
    EXPECT_EQ(tlMouseDrag(450, 450), 0);
    EXPECT_EQ(toolkit.offsx, 60);
    EXPECT_EQ(tlMouseDrag(60 + 10, 30 + 10), 1); // over the panel, nothing held
    EXPECT_EQ(toolkit.offsx, 60);
}

TEST_F(Mouse, ScaleDividesWindowPositions) {
    tlCreateCheckBox(42, 38, "", &bound.number); // 42..58 across, 22..38 down
    EXPECT_EQ(click(100, 60), 0);
    tlSetScale(2);
    EXPECT_EQ(click(100, 60), 1); // handled at (50, 30)
    EXPECT_EQ(bound.number, 1);
    tlSetScale(0); // not a scale: ignored
    EXPECT_EQ(toolkit.gScale, 2);
    tlSetPosition(10, 0);
    EXPECT_EQ(click(100, 60), 0); // (50 - 10, 30) is left of the box
}

TEST_F(Mouse, DraggingAcrossAPalettePicksColours) {
    tlCreateColorPalette(0, 20, &bound.r, &bound.g, &bound.b);
    EXPECT_EQ(tlMouse(0, 8, 10), 1); // column 0, row 0
    EXPECT_FLOAT_EQ(bound.r, 0.75f);
    EXPECT_EQ(toolkit.hasHitColorClicker, 1);
    EXPECT_EQ(tlMouseDrag(16 * 8 + 8, 16 * 2 + 10), 1); // column 8 (blue), row 2
    EXPECT_FLOAT_EQ(bound.r, 0);
    EXPECT_FLOAT_EQ(bound.b, 1);
    EXPECT_EQ(toolkit.lasthit, 8 * 5 + 2);
    EXPECT_EQ(tlMouseDrag(1000, 1000), 1); // off the palette: colour kept
    EXPECT_FLOAT_EQ(bound.b, 1);
    tlMouse(1, 0, 0);
    EXPECT_EQ(toolkit.hasHitColorClicker, 0);
}
