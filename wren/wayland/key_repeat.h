// Key repeat on Wayland: the compositor only tells the rate and the delay (wl_keyboard
// repeat_info); the client makes the repeats itself. One key repeats at a time, the one pressed
// last, as on X11; its repeats reach the layer as further presses, its release once.
#pragma once

#include <chrono>
#include <cstdint>

namespace wren::wayland {

class KeyRepeat {
public:
    using Clock = std::chrono::steady_clock;

    // Repeats per second and the wait before the first; a rate of 0 turns repeating off.
    // Values below zero count as 0.
    void setRate(std::int32_t perSecond, std::int32_t delayMilliseconds);

    // A key that repeats went down at `now`: it becomes the repeating key.
    void press(std::uint32_t key, Clock::time_point now);
    // A key went up: repeating stops if it was the repeating key.
    void release(std::uint32_t key);
    // Focus left the window, or the keymap changed: nothing repeats.
    void stop();

    // When the repeating key is due to repeat at `now`, true with the key; the next repeat is
    // then one interval later. Repeats missed while the program was busy are skipped, not queued.
    bool takeDue(Clock::time_point now, std::uint32_t &key);

    // Milliseconds until the next repeat (0 when due), or -1 when nothing repeats.
    int millisecondsToNext(Clock::time_point now) const;

private:
    bool enabled() const { return perSecond_ > 0; }

    std::int32_t perSecond_ = 25; // the protocol's defaults until the compositor says otherwise
    std::int32_t delayMilliseconds_ = 600;
    bool repeating_ = false;
    std::uint32_t key_ = 0;
    Clock::time_point next_{};
};

} // namespace wren::wayland
