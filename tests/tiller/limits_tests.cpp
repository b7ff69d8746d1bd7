// Positions, widths, offsets and ranges at the limits of their types: creating, measuring and
// using widgets there computes without overflow (the sanitizer build stops at any), and what they
// compute stays sound: bounds saturate at the int limits, a slider's value stays finite.
#include "every_kind.h"
#include "tiller_fixture.h"

#include <cfloat>
#include <climits>
#include <cmath>

using namespace tiller;
using tiller_test::createEveryKind;
using tiller_test::kExtremes;

using Limits = TillerTest;

TEST_F(Limits, WidgetsAtTheIntLimitsCreateMeasureAndTakeTheMouseWithoutOverflow) {
    for (int x : kExtremes) {
        for (int y : kExtremes) {
            SCOPED_TRACE(testing::Message() << "at " << x << ", " << y);
            resetWidgets();
            toolkit.font.charWidth = 8;
            toolkit.font.spacing = 2;
            tlSetSpacing(y < 0 ? INT_MIN : INT_MAX);
            createEveryKind(x, y, INT_MAX);
            tlSetBackgroundBorder(INT_MAX);
            measurePanel();
            EXPECT_LE(toolkit.xmin, toolkit.xmax);
            EXPECT_LE(toolkit.ymin, toolkit.ymax);
            for (int offset : {INT_MIN, INT_MAX}) {
                tlSetPosition(offset, offset == INT_MIN ? INT_MAX : INT_MIN);
                for (int mx : kExtremes) {
                    for (int my : {INT_MIN, 0, INT_MAX}) {
                        tlMouse(0, mx, my);
                        tlMouseDrag(my, mx);
                        tlMouseDrag(mx, my);
                        tlMouse(1, mx, my);
                    }
                }
            }
        }
    }
}

TEST_F(Limits, ASliderOverTheWholeFloatRangeStoresFiniteValuesFromEndToEnd) {
    float value = 0;
    const int slider = tlCreateSlider(0, 20, 200, &value, -FLT_MAX, FLT_MAX);
    const int left = item(slider).hitX, right = left + item(slider).hitWidth, y = 15;
    tlMouse(0, left, y);
    EXPECT_EQ(value, -FLT_MAX);
    for (int x = left; x <= right; ++x) {
        tlMouseDrag(x, y);
        ASSERT_TRUE(std::isfinite(value)) << "at x " << x;
    }
    EXPECT_EQ(value, FLT_MAX);
    tlMouseDrag((left + right - 8) / 2, y); // the knob's middle position
    EXPECT_EQ(value, 0);
    tlMouse(1, 0, 0);
}
