// Creating, placing, removing and reusing widget records; the multi-widget creators.
#include "tiller_fixture.h"

#include <climits>
#include <cstring>

using namespace tiller;

using WidgetTable = TillerTest;

// A negative coordinate is filled in from the previous widget: x is copied, and y is its y plus
// the spacing, 20 after a reset. An empty table gives (0, 20), so the rows run 20, 40, then 200 +
// 20 = 220 after the explicit widget.
TEST_F(WidgetTable, AutomaticPlacementFormsAColumnBelowTheLastWidget) {
    int first = tlCreateItem(-1, -1);
    int second = tlCreateItem(-1, -1);
    tlCreateItem(100, 200);
    int after = tlCreateItem(-5, -1);
    EXPECT_EQ(item(first).x, 0);
    EXPECT_EQ(item(first).y, 20);
    EXPECT_EQ(item(second).y, 40);
    EXPECT_EQ(item(after).x, 100);
    EXPECT_EQ(item(after).y, 220);
    EXPECT_EQ(item(after).hitX, 100);
    EXPECT_EQ(item(after).hitY, 220);
    EXPECT_EQ(toolkit.itemCount, 4);
    EXPECT_EQ(toolkit.items[toolkit.itemCount], nullptr);

    tlSetSpacing(30);
    // Each coordinate is decided on its own; the new spacing counts from the last widget's row,
    // 220 + 30 = 250.
    EXPECT_EQ(item(tlCreateItem(7, -1)).y, 250); // x given, y automatic
}

TEST_F(WidgetTable, RemovedRecordIsReusedClearedAtItsNewPosition) {
    int value = 0;
    // Each radio holds its own index as value, so record 2 carries a 2 and a bound pointer that
    // would show if reuse failed to clear it.
    for (int i = 0; i < 5; ++i) tlCreateRadio(-1, -1, "radio", &value, i);
    tlRemoveItem(2);
    // Removal marks the record and drops its text but keeps it in the table, so the indexes of
    // other widgets stay valid.
    EXPECT_EQ(item(2).kind, Removed);
    EXPECT_EQ(item(2).text, nullptr);

    int reused = tlCreateStaticString(7, 77, "hello");
    EXPECT_EQ(reused, 2);
    EXPECT_EQ(toolkit.itemCount, 5);
    EXPECT_EQ(item(2).kind, StaticString);
    EXPECT_EQ(item(2).x, 7);
    EXPECT_EQ(item(2).y, 77);
    EXPECT_EQ(item(2).value, 0); // the old radio value is gone
    EXPECT_EQ(item(2).variable.intValue, nullptr);
    EXPECT_STREQ(item(2).text, "hello");
    EXPECT_EQ(tlCreateItem(-1, -1), 5); // no free record left: the table grows
}

TEST_F(WidgetTable, RemovalOutsideTheTableChangesNothing) {
    tlCreateButton(0, 20, "ok", nullptr);
    tlRemoveItem(-1);
    // itemCount is one past the last record, where the table holds null, so the range must be
    // checked before the slot is touched.
    tlRemoveItem(toolkit.itemCount);
    EXPECT_EQ(toolkit.itemCount, 1);
    EXPECT_EQ(item(0).kind, Button);
    EXPECT_STREQ(item(0).text, "ok");
}

TEST_F(WidgetTable, RemovalReleasesOwnTextsButNeverTheCallersBuffer) {
    char buffer[] = "live text";
    int dynamic = tlCreateDynamicString(0, 20, buffer);
    tlCreateStaticString(0, 40, "static");
    tlCreateCheckBox(0, 60, "box", nullptr);
    tlCreateButton(0, 80, "button", nullptr);
    tlCreateMenu(0, 100, "menu");
    tlCreateMenuItem("entry", nullptr);
    tlCreateDisplayInt(0, 140, "int", nullptr);
    // Removal does not shrink itemCount, so the loop reaches every record while removing them.
    for (int i = 0; i < toolkit.itemCount; ++i) {
        tlRemoveItem(i);
        tlRemoveItem(i); // twice: nothing is released again
        EXPECT_EQ(item(i).text, nullptr);
    }
    EXPECT_STREQ(buffer, "live text");
    EXPECT_EQ(tlCreateDynamicString(0, 20, buffer), dynamic);
}

TEST_F(WidgetTable, TextsAreCopiedAndANullTextIsEmpty) {
    char label[] = "first";
    int box = tlCreateCheckBox(0, 20, label, nullptr);
    std::strcpy(label, "other");
    EXPECT_STREQ(item(box).text, "first");
    EXPECT_STREQ(item(tlCreateButton(0, 40, nullptr, nullptr)).text, "");
    // The last record is the button without text. Its width is 16 plus 10 per character (width 8
    // and spacing 2), so no characters leave 16.
    EXPECT_EQ(item(toolkit.itemCount - 1).hitWidth, 16);
    EXPECT_STREQ(item(tlCreateStaticString(0, 60, nullptr)).text, "");
}

TEST_F(WidgetTable, SliderWidthIsRoundedToCellsWithMiddleSegments) {
    // The width is cut to whole cells of 8 and two of them are the ends, so state is cells - 2:
    // 100 gives 12 cells, width 96 and 10 middle segments. Below two cells the count goes
    // negative, and a negative width counts as zero cells, giving -2 even for INT_MIN.
    struct Case {
        int width, hitWidth, segments;
    } cases[] = {{100, 96, 10}, {20, 16, 0}, {16, 16, 0}, {15, 8, -1},   {8, 8, -1},
                 {7, 0, -2},    {0, 0, -2},  {-1, 0, -2}, {-100, 0, -2}, {INT_MIN, 0, -2}};
    for (const Case &c : cases) {
        int slider = tlCreateSlider(0, 20, c.width, nullptr, -1, 2);
        EXPECT_EQ(item(slider).hitWidth, c.hitWidth) << "width " << c.width;
        EXPECT_EQ(item(slider).hitHeight, 16);
        EXPECT_EQ(item(slider).state, c.segments) << "width " << c.width;
        EXPECT_EQ(item(slider).minValue, -1);
        EXPECT_EQ(item(slider).maxValue, 2);
    }
}

TEST_F(WidgetTable, SliderDefaultFillOnlyColoursLaterSliders) {
    int before = tlCreateSlider(0, 20, 64, nullptr, 0, 1);
    // The default is taken when a slider is created, so the earlier one keeps 0.7.
    tlSetSliderDefaultFillColor(0.1f, 0.2f, 0.3f);
    int after = tlCreateSlider(0, 40, 64, nullptr, 0, 1);
    EXPECT_FLOAT_EQ(item(before).red, 0.7f);
    EXPECT_FLOAT_EQ(item(before).blue, 0.7f);
    EXPECT_FLOAT_EQ(item(after).red, 0.1f);
    EXPECT_FLOAT_EQ(item(after).blue, 0.3f);
    tlSetSliderFillColor(before, 1, 0, 0);
    EXPECT_FLOAT_EQ(item(before).red, 1);
    EXPECT_FLOAT_EQ(item(before).green, 0);
    tlSetSliderFillColor(99, 1, 1, 1); // not a widget: ignored
}

TEST_F(WidgetTable, MenuEntriesShareTheWidestTitle) {
    EXPECT_EQ(tlCreateMenuItem("Orphan", nullptr), 0); // no widget yet
    EXPECT_EQ(toolkit.itemCount, 0);

    int head = tlCreateMenu(10, 30, "File");
    int open = tlCreateMenuItem("Open", nullptr);
    int quit = tlCreateMenuItem("Quit", nullptr);
    EXPECT_EQ(head, 0);
    for (int index : {head, open, quit}) {
        // value holds the longest title of the run in characters: 4 here, giving a width of 4 * 10
        // + 16 = 56.
        EXPECT_EQ(item(index).value, 4);
        EXPECT_EQ(item(index).hitWidth, 56);
        EXPECT_EQ(item(index).x, 10);
    }
    // Entries stack by the character height of 16, not by the widget spacing: 30 + 16 = 46, then
    // 62.
    EXPECT_EQ(item(open).y, 46);
    EXPECT_EQ(item(quit).y, 62);
    EXPECT_EQ(item(open).state, 0); // hidden
    EXPECT_EQ(item(open).hitHeight, 16);

    // A menu right after another menu's entries joins its run and its width.
    int edit = tlCreateMenu(80, 30, "Edit");
    int preferences = tlCreateMenuItem("Preferences", nullptr);
    EXPECT_EQ(item(preferences).x, 80);
    // The longest title now has 11 characters, and since the run is unbroken the first menu and
    // its entries widen as well.
    for (int index : {head, open, quit, edit, preferences}) EXPECT_EQ(item(index).value, 11);

    UpdateMenuSize(-1);                // outside the table: ignored
    UpdateMenuSize(toolkit.itemCount); // likewise
}

TEST_F(WidgetTable, PaletteHasTwelveHuesInFiveShadesAndAGreyRow) {
    float r, g, b;
    tlCreateColorPalette(0, 0, &r, &g, &b);
    ASSERT_EQ(toolkit.itemCount, 72);
    // Colours are numbered hue by hue, five shades each, then the grey row: index 43 is hue 8,
    // shade 3, so x = 8 * 16 = 128 and y = 3 * 16 = 48. Greys start at 60, so 71 is column 11 at x
    // = 176.
    struct Case {
        int index;
        float r, g, b;
        int x, y;
    } cases[] = {
        {0, 0.75f, 0.375f, 0.375f, 0, 0}, // red, pastel row 0
        {6, 1, 0.75f, 0.5f, 16, 16},      // orange, pastel row 1
        {4, 0.5f, 0, 0, 0, 64},           // red, darkest row
        {43, 0, 0, 0.75f, 128, 48},       // blue, row 3
        {60, 0, 0, 0, 0, 80},             // grey row starts black
        {71, 1, 1, 1, 176, 80},           // and ends white
    };
    for (const Case &c : cases) {
        const Item &clicker = item(c.index);
        EXPECT_EQ(clicker.kind, ColorClicker);
        EXPECT_FLOAT_EQ(clicker.red, c.r) << c.index;
        EXPECT_FLOAT_EQ(clicker.green, c.g) << c.index;
        EXPECT_FLOAT_EQ(clicker.blue, c.b) << c.index;
        EXPECT_EQ(clicker.x, c.x) << c.index;
        EXPECT_EQ(clicker.y, c.y) << c.index;
        EXPECT_EQ(clicker.variable.floatValue, &r);
        EXPECT_EQ(clicker.blueVariable, &b);
    }

    tiller::resetWidgets();
    // The smaller palette is checked through its last cell, column 11 of row 5 with cells of 8: 11
    // * 8 = 88 and 5 * 8 = 40. Null component pointers are accepted.
    tlCreateSmallColorPalette(10, 50, &r, nullptr, nullptr);
    const Item &last = item(71);
    EXPECT_EQ(last.kind, SmallColorClicker);
    EXPECT_EQ(last.x, 10 + 88);
    EXPECT_EQ(last.y, 50 + 40);
    EXPECT_EQ(last.hitY, 50 + 40 - 8);
    EXPECT_EQ(last.hitWidth, 8);
    EXPECT_EQ(last.hitHeight, 8);
}

TEST_F(WidgetTable, SliderGroupsBindEachComponent) {
    float rgb[3];
    tlCreateSliderColorGroup(5, 100, 64, &rgb[0], &rgb[1], &rgb[2]);
    ASSERT_EQ(toolkit.itemCount, 4);
    EXPECT_EQ(item(0).kind, ColorBox);
    EXPECT_EQ(item(0).state, 1); // a drop
    // The box sits one row below the group's top, level with the middle slider.
    EXPECT_EQ(item(0).y, 120);
    for (int i = 0; i < 3; ++i) {
        const Item &slider = item(1 + i);
        EXPECT_EQ(slider.kind, Slider);
        EXPECT_EQ(slider.x, 35);
        EXPECT_EQ(slider.y, 100 + 20 * i);
        EXPECT_EQ(slider.variable.floatValue, &rgb[i]);
        EXPECT_EQ(slider.maxValue, 1);
        EXPECT_EQ(slider.red, i == 0 ? 1 : 0);
        EXPECT_EQ(slider.green, i == 1 ? 1 : 0);
        EXPECT_EQ(slider.blue, i == 2 ? 1 : 0);
    }

    tiller::resetWidgets();
    float v[3];
    tlCreateSliderVec3Group(0, 20, 80, v, -5, 5);
    ASSERT_EQ(toolkit.itemCount, 6);
    // Records alternate slider and number display, so component i uses 2i and 2i + 1; the display
    // starts 20 past the 80-wide slider.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(item(2 * i).kind, Slider);
        EXPECT_EQ(item(2 * i).variable.floatValue, &v[i]);
        EXPECT_EQ(item(2 * i).minValue, -5);
        EXPECT_EQ(item(2 * i + 1).kind, DisplayFloat);
        EXPECT_EQ(item(2 * i + 1).x, 100);
        EXPECT_EQ(item(2 * i + 1).y, 20 + 20 * i);
        EXPECT_STREQ(item(2 * i + 1).text, "");
        EXPECT_EQ(item(2 * i + 1).variable.floatValue, &v[i]);
    }
}

TEST_F(WidgetTable, SmallKindsGetTheirClickableRectangles) {
    int value = 0;
    float r = 0;
    tlCreateSteppers(30, 40, &value);
    int box = tlCreateColorBox(50, 60, &r, nullptr, nullptr);
    int button = tlCreateButton(0, 20, "Start", nullptr);
    // The right stepper lies 10 further along than the left, and the button is 5 * 10 + 16 = 66
    // wide. The colour box gets no clickable area although it keeps its position.
    struct Case {
        int index, kind, hitX, hitY, hitWidth, hitHeight;
    } cases[] = {
        {0, LeftStepper, 30, 40, 8, 16},
        {1, RightStepper, 40, 40, 8, 16},
        {box, ColorBox, 0, 0, 0, 0},
        {button, Button, 0, 20, 66, 16},
    };
    for (const Case &c : cases) {
        const Item &w = item(c.index);
        EXPECT_EQ(w.kind, c.kind);
        EXPECT_EQ(w.hitX, c.hitX) << c.index;
        EXPECT_EQ(w.hitY, c.hitY) << c.index;
        EXPECT_EQ(w.hitWidth, c.hitWidth) << c.index;
        EXPECT_EQ(w.hitHeight, c.hitHeight) << c.index;
    }
    EXPECT_EQ(item(0).variable.intValue, &value);
    EXPECT_EQ(item(box).x, 50);
}

TEST_F(WidgetTable, TheLowestRemovedRecordIsReusedFirstWhateverTheOrderOfRemoval) {
    for (int i = 0; i < 6; ++i) tlCreateItem(-1, -1);
    tlRemoveItem(4);
    tlRemoveItem(1);
    tlRemoveItem(3);
    // Records 1, 3 and 4 are free; the lowest wins although 4 was removed first and 3 last.
    EXPECT_EQ(tlCreateItem(-1, -1), 1);
    EXPECT_EQ(tlCreateItem(-1, -1), 3);
    // Freeing a record below those just refilled must move the search back: 0 comes next, then 4,
    // and only then is a new record 6 added.
    tlRemoveItem(0);
    EXPECT_EQ(tlCreateItem(-1, -1), 0);
    EXPECT_EQ(tlCreateItem(-1, -1), 4);
    EXPECT_EQ(tlCreateItem(-1, -1), 6);
    EXPECT_EQ(toolkit.itemCount, 7);
    EXPECT_EQ(toolkit.items[7], nullptr);
}
