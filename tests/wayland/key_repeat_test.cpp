// Key repeat timing, as the host drives it from the compositor's rate and delay.
#include "wayland/key_repeat.h"

#include <gtest/gtest.h>

namespace {

using wren::wayland::KeyRepeat;
using Clock = KeyRepeat::Clock;
using std::chrono::milliseconds;

// The keys due at each step of `ms` milliseconds up to `until`, as "key@ms" strings.
std::vector<std::string> repeatsUntil(KeyRepeat &repeat, Clock::time_point start, int until,
                                      int step = 1) {
    std::vector<std::string> seen;
    for (int t = 0; t <= until; t += step) {
        std::uint32_t key = 0;
        if (repeat.takeDue(start + milliseconds(t), key)) {
            seen.push_back(std::to_string(key) + "@" + std::to_string(t));
        }
    }
    return seen;
}

TEST(KeyRepeat, FirstRepeatAfterTheDelayThenAtTheRate) {
    KeyRepeat repeat;
    repeat.setRate(40, 300); // every 25 ms after 300 ms
    const Clock::time_point start = Clock::now();
    repeat.press(30, start);
    EXPECT_EQ(repeat.millisecondsToNext(start), 300);
    EXPECT_EQ(repeatsUntil(repeat, start, 360),
              (std::vector<std::string>{"30@300", "30@325", "30@350"}));
    EXPECT_EQ(repeat.millisecondsToNext(start + milliseconds(360)), 15);
}

TEST(KeyRepeat, ReleaseOfTheRepeatingKeyStopsItOtherKeysDoNot) {
    KeyRepeat repeat;
    repeat.setRate(10, 100);
    const Clock::time_point start = Clock::now();
    repeat.press(30, start);
    repeat.press(31, start + milliseconds(50)); // the key pressed last repeats
    repeat.release(30);
    EXPECT_EQ(repeatsUntil(repeat, start, 250), (std::vector<std::string>{"31@150", "31@250"}));
    repeat.release(31);
    EXPECT_EQ(repeat.millisecondsToNext(start), -1);
    EXPECT_TRUE(repeatsUntil(repeat, start, 1000).empty());
}

TEST(KeyRepeat, RateZeroFocusLossAndNegativeValuesStopRepeating) {
    const Clock::time_point start = Clock::now();
    KeyRepeat off;
    off.setRate(0, 100);
    off.press(30, start);
    EXPECT_EQ(off.millisecondsToNext(start), -1);

    KeyRepeat lost;
    lost.press(30, start); // the protocol's defaults: 25 per second after 600 ms
    EXPECT_EQ(lost.millisecondsToNext(start), 600);
    lost.stop();
    EXPECT_TRUE(repeatsUntil(lost, start, 2000, 10).empty());

    KeyRepeat negative;
    negative.setRate(-5, -5);
    negative.press(30, start);
    EXPECT_EQ(negative.millisecondsToNext(start), -1);

    KeyRepeat turnedOff; // a compositor turning repeating off while a key repeats
    turnedOff.press(30, start);
    turnedOff.setRate(0, 0);
    EXPECT_EQ(turnedOff.millisecondsToNext(start), -1);
}

TEST(KeyRepeat, RepeatsMissedWhileBusyAreSkippedNotQueued) {
    KeyRepeat repeat;
    repeat.setRate(100, 50); // every 10 ms after 50 ms
    const Clock::time_point start = Clock::now();
    repeat.press(7, start);
    std::uint32_t key = 0;
    ASSERT_TRUE(repeat.takeDue(start + milliseconds(500), key)); // busy for half a second
    EXPECT_EQ(key, 7u);
    EXPECT_FALSE(repeat.takeDue(start + milliseconds(500), key));
    EXPECT_EQ(repeat.millisecondsToNext(start + milliseconds(500)), 10);
}

} // namespace
