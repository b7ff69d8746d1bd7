// Line rules of texts, the numbers of display widgets, and the panel's measured bounds.
#include "tiller_fixture.h"

#include <climits>
#include <string>
#include <vector>

using namespace tiller;

namespace {

// Calls nextTextLine until it reports no further line; pos carries the place reached in the text
// from one call to the next.
std::vector<std::string> linesOf(const char *text, int maxLength) {
    std::vector<std::string> lines;
    TextLine line;
    int pos = 0;
    while (nextTextLine(text, pos, maxLength, line)) lines.emplace_back(line.start, line.length);
    return lines;
}

} // namespace

TEST(TextLines, BreaksAndLimits) {
    // Longer than one drawn line: the expected pieces of 1023 and 477 add up to 1500, so a forced
    // split loses no character.
    const std::string long1500(1500, 'a');
    // A line of exactly the limit followed by a break: the break ends the full line and must not
    // add an empty one before "z".
    const std::string exact = std::string(kMaxDrawnLine, 'b') + "\nz";
    struct Case {
        std::string text;
        std::vector<std::string> lines;
    } cases[] = {
        {"ab\ncd", {"ab", "cd"}},
        {"ab\rcd", {"ab", "cd"}},
        {"ab\r\ncd\n\ref", {"ab", "cd", "ef"}}, // two-character breaks count once
        {"ab\n\ncd", {"ab", "", "cd"}},         // an empty line stays empty
        {"ab\n", {"ab"}},                       // no empty last line
        {"", {}},
        {long1500, {std::string(1023, 'a'), std::string(477, 'a')}},
        {exact, {std::string(kMaxDrawnLine, 'b'), "z"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(linesOf(c.text.c_str(), kMaxDrawnLine), c.lines) << c.text.substr(0, 20);
    EXPECT_TRUE(linesOf(nullptr, kMaxDrawnLine).empty());
    EXPECT_EQ(linesOf(long1500.c_str(), 0).size(), 1u); // no limit
}

// Columns are the longest line's length less one but not below 0, so "x\n\ny" gives 0 columns and
// 2 for its three lines, while empty or null text gives 0 and -1. No drawing limit applies here:
// the 1500 characters count as one line, 1499 and 0.
TEST(TextLines, DimensionsAreLongestLineAndLineCountLessOne) {
    const std::string long1500(1500, 'x');
    struct Case {
        const char *text;
        int columns, lines;
    } cases[] = {
        {"ab\ncd", 1, 1}, {"", 0, -1},        {nullptr, 0, -1}, {"abc", 2, 0},
        {"ab\n", 1, 0},   {"a\r\nbcd", 2, 1}, {"x\n\ny", 0, 2}, {long1500.c_str(), 1499, 0},
    };
    for (const Case &c : cases) {
        // No case expects -7, so a result left unwritten fails the test.
        int columns = -7, lines = -7;
        GetTextDimensions(c.text, &columns, &lines);
        EXPECT_EQ(columns, c.columns) << (c.text ? c.text : "(null)");
        EXPECT_EQ(lines, c.lines) << (c.text ? c.text : "(null)");
    }
    GetTextDimensions("abc", nullptr, nullptr); // results not wanted: fine
}

TEST_F(TillerTest, DisplayedNumbersAreFormattedWithinTheirBuffer) {
    int count = -42;
    float level = 0.5f;
    int shown = tlCreateDisplayInt(0, 20, "n", &count);
    int real = tlCreateDisplayFloat(0, 40, "f", &level);
    int unbound = tlCreateDisplayInt(0, 60, "none", nullptr);
    char buffer[16];
    // The result is the number of characters stored, without the terminator.
    EXPECT_EQ(formatItemNumber(item(shown), buffer, sizeof buffer), 3);
    EXPECT_STREQ(buffer, "-42");
    EXPECT_EQ(formatItemNumber(item(real), buffer, sizeof buffer), 3);
    EXPECT_STREQ(buffer, "0.5");
    // The buffer still holds "0.5" here, so this also shows that an unbound display overwrites it
    // with an empty string.
    EXPECT_EQ(formatItemNumber(item(unbound), buffer, sizeof buffer), 0);
    EXPECT_STREQ(buffer, "");
    // The widget reads count through its pointer, so the new value shows without creating it
    // again. A size of 4 leaves room for three digits and the terminator, and the result is the 3
    // stored, not the 7 digits of the full number.
    count = 1234567;
    EXPECT_EQ(formatItemNumber(item(shown), buffer, 4), 3); // cut, terminated
    EXPECT_STREQ(buffer, "123");
}

using PanelBounds = TillerTest;

TEST_F(PanelBounds, DemoRadioButtons) {
    int mode = 0;
    for (const char *text : {"No shadows", "No light", "Volume", "Shadow"})
        tlCreateRadio(-1, -1, text, &mode, 0);
    measurePanel();
    EXPECT_EQ(toolkit.xmin - toolkit.bgBorder, -5);
    EXPECT_EQ(toolkit.xmax + toolkit.bgBorder, 136); // 31 + 10 characters of 10 pixels, border 5
    // Given -1 for x and y, the radios are stacked: the first starts at 4 and the fourth ends at
    // 80, which the border of 5 turns into -1 and 85.
    EXPECT_EQ(toolkit.ymin - toolkit.bgBorder, -1);
    EXPECT_EQ(toolkit.ymax + toolkit.bgBorder, 85);
}

// At 10 pixels a character, a check box reaches 31 plus its label, so "four" ends at 71. A display
// reaches 20 plus its label and number: "n=12345" ends at 90, and the unbound "abc", with no
// digits, at 50. A second line of text moves the bottom from 20 to 40.
TEST_F(PanelBounds, RightEdgeAndBottomByKind) {
    // Static because the lambdas must capture nothing to convert to plain function pointers.
    static int number = 12345;
    static float real = 2.5f;
    struct Case {
        const char *what;
        void (*create)();
        int right, bottom;
    } cases[] = {
        {"slider", [] { tlCreateSlider(0, 20, 100, nullptr, 0, 1); }, 96, 20},
        {"two-line text", [] { tlCreateStaticString(0, 20, "abc\nabcdef"); }, 56, 40},
        {"check box", [] { tlCreateCheckBox(0, 20, "four", nullptr); }, 71, 20},
        {"unlabelled radio", [] { tlCreateRadio(0, 20, "", nullptr, 0); }, 31, 20},
        {"display int", [] { tlCreateDisplayInt(0, 20, "n=", &number); }, 90, 20},
        {"display float", [] { tlCreateDisplayFloat(0, 20, "", &real); }, 50, 20},
        {"unbound display", [] { tlCreateDisplayInt(0, 20, "abc", nullptr); }, 50, 20},
        {"button", [] { tlCreateButton(0, 20, "Go", nullptr); }, 36, 20},
        {"stepper", [] { tlCreateRightStepper(0, 20, nullptr); }, 8, 20},
    };
    for (const Case &c : cases) {
        tiller::resetWidgets();
        c.create();
        measurePanel();
        // Each case sits at (0, 20) and starts 16 above its y, so left and top are the same for
        // all.
        EXPECT_EQ(toolkit.xmin, 0) << c.what;
        EXPECT_EQ(toolkit.ymin, 4) << c.what;
        EXPECT_EQ(toolkit.xmax, c.right) << c.what;
        EXPECT_EQ(toolkit.ymax, c.bottom) << c.what;
    }
}

// A negative width counts as 0: no widget reaches left of its x, so the panel's right edge never
// lies left of its left edge, and the value display of a vector group stays beside its sliders.
TEST_F(PanelBounds, NegativeWidthsCountAsZero) {
    static float v[3];
    struct Case {
        const char *what;
        void (*create)();
        int left, right;
    } cases[] = {
        {"slider", [] { tlCreateSlider(0, 20, -100, nullptr, 0, 1); }, 0, 0},
        {"slider of the least width", [] { tlCreateSlider(40, 20, INT_MIN, v, 0, 1); }, 40, 40},
        {"colour group", [] { tlCreateSliderColorGroup(5, 20, -64, &v[0], &v[1], &v[2]); }, 5, 35},
        {"vector group", [] { tlCreateSliderVec3Group(0, 20, -200, v, -1, 1); }, 0, 50},
    };
    for (const Case &c : cases) {
        tiller::resetWidgets();
        c.create();
        measurePanel();
        EXPECT_EQ(toolkit.xmin, c.left) << c.what;
        EXPECT_EQ(toolkit.xmax, c.right) << c.what;
        // The panel's bounds could hide a negative width behind a wider neighbour, so each widget
        // is checked by itself.
        for (int i = 0; i < toolkit.itemCount; ++i) {
            EXPECT_GE(item(i).hitWidth, 0) << c.what << ", widget " << i;
            // The value display has to stay at 20 and not be pulled left by the width of -200.
            if (item(i).kind == DisplayFloat) {
                EXPECT_EQ(item(i).x, 20) << c.what;
            }
        }
    }
}

// With nothing to measure, the left edge stays greater than the right one, which sets an empty
// panel apart from one of zero width, where both are equal.
TEST_F(PanelBounds, RemovedWidgetsAndAnEmptyTableLeaveTheEmptyRectangle) {
    measurePanel();
    EXPECT_GT(toolkit.xmin, toolkit.xmax);
    // If the removed button were still measured, its span of 4 to 20 down would put ymin below
    // ymax and fail the last check.
    tlRemoveItem(tlCreateButton(0, 20, "gone", nullptr));
    measurePanel();
    EXPECT_GT(toolkit.xmin, toolkit.xmax);
    EXPECT_GT(toolkit.ymin, toolkit.ymax);
}
