// When a switch press counts, for a child whose presses are quick, long, bouncing or trembling:
// a press counts once the switch has been down for the acceptance time (0: as it goes down), and
// a press that goes down sooner than the ignoring time after the last press that counted is
// ignored. Times are milliseconds on one clock.
#pragma once

#include <cstdint>
#include <optional>

namespace contalino {

class SwitchTiming {
public:
    SwitchTiming(std::int64_t acceptMs = 0, std::int64_t ignoreMs = 0) : acceptMs_(acceptMs), ignoreMs_(ignoreMs) {}

    enum class Down { Counts, Wait, Ignored };
    // The switch went down at t: the press counts now, counts if still held at t + acceptMs, or is
    // ignored.
    Down down(std::int64_t t) {
        pendingSince_.reset();
        if (lastCounted_ && t - *lastCounted_ < ignoreMs_) return Down::Ignored;
        if (acceptMs_ <= 0) {
            lastCounted_ = t;
            return Down::Counts;
        }
        pendingSince_ = t;
        return Down::Wait;
    }
    // Asked at t while the switch is still down (a timer): whether the waiting press counts now.
    bool held(std::int64_t t) { return countIfLongEnough(t); }
    // The switch went up at t: whether the waiting press counts (it lasted long enough, and the
    // timer that would have said so came late).
    bool up(std::int64_t t) {
        const bool counts = countIfLongEnough(t);
        pendingSince_.reset();
        return counts;
    }
    bool waiting() const { return pendingSince_.has_value(); }
    std::int64_t acceptMs() const { return acceptMs_; }

private:
    bool countIfLongEnough(std::int64_t t) {
        if (!pendingSince_ || t - *pendingSince_ < acceptMs_) return false;
        lastCounted_ = *pendingSince_;  // the ignoring time runs from when the press began
        pendingSince_.reset();
        return true;
    }
    std::int64_t acceptMs_, ignoreMs_;
    std::optional<std::int64_t> pendingSince_;
    std::optional<std::int64_t> lastCounted_;
};

}  // namespace contalino
