/*
 * Keeps one deadline, next_, for the held key: press sets it from the delay, takeDue hands the key
 * out once it has passed and moves it on, and millisecondsToNext turns it into a wait. repeating_
 * is true only while the rate is above zero, so takeDue never divides by zero.
 */
#include "key_repeat.h"

#include <algorithm>
#include <climits>

namespace wren::wayland {

void KeyRepeat::setRate(std::int32_t perSecond, std::int32_t delayMilliseconds) {
    perSecond_ = std::max<std::int32_t>(perSecond, 0);
    delayMilliseconds_ = std::max<std::int32_t>(delayMilliseconds, 0);
    if (!enabled()) repeating_ = false;
}

void KeyRepeat::press(std::uint32_t key, Clock::time_point now) {
    if (!enabled()) return;
    repeating_ = true;
    key_ = key;
    next_ = now + std::chrono::milliseconds(delayMilliseconds_);
}

void KeyRepeat::release(std::uint32_t key) {
    if (repeating_ && key == key_) repeating_ = false;
}

void KeyRepeat::stop() {
    repeating_ = false;
}

bool KeyRepeat::takeDue(Clock::time_point now, std::uint32_t &key) {
    if (!repeating_ || now < next_) return false;
    const auto interval = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(1.0 / perSecond_));
    next_ += interval;
    // At 25 per second the interval is 40 ms: due at 600 and asked at 610, the next is 640; asked
    // at 700, 640 has passed too, so it becomes 740.
    if (next_ <= now) next_ = now + interval;
    key = key_;
    return true;
}

int KeyRepeat::millisecondsToNext(Clock::time_point now) const {
    if (!repeating_) return -1;
    if (next_ <= now) return 0;
    // Rounded up, so that a wait of this length never ends just before the repeat is due.
    const auto millis = std::chrono::ceil<std::chrono::milliseconds>(next_ - now).count();
    return int(std::min<decltype(millis)>(millis, INT_MAX));
}

} // namespace wren::wayland
