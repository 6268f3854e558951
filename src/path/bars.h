// The arithmetic of a progress bar, as the progress pages and the teacher's tool both draw it:
// the green width from the last result record and the settings, and the pass rule.
#pragma once

#include <cstdint>

namespace contalino {

// The green width of a bar from the last record and the settings, with the program's own
// arithmetic (16-bit integers, single-precision widths). Throws FileError on an overflow or
// on a required count of 0 with a score of 0.
struct BarInput {
    std::int16_t correct, errors, seconds;
    bool timeLimitActive;
    std::int16_t timeLimitSeconds;
    std::int16_t requiredCount;
};
struct BarOutcome {
    std::int16_t correctAfterPenalty;
    float green;
};
BarOutcome barWidth(const BarInput& in, float fullWidth);
// Whether an exercise still stands in the way: its green part is below its pass percentage.
bool belowPass(float fullWidth, std::int16_t passPercentage, float green);
// The designed size (twips) of the bar of exercise `index` on page 1..5: its full width W.
struct BarSize {
    int width, height;
};
BarSize barSize(int page, int index);

// A full bar: the exercise is done.
inline bool barFull(float fullWidth, float green) { return green >= fullWidth; }

// Where an exercise of the path stands, as its progress page draws it: the bar of exercise
// `index` on page `page`, green from the last record (none: an empty bar), and its verdict.
struct Standing {
    float full = 0;
    float green = 0;
    bool done = false;    // full bar: the page closes its button
    bool passed = false;  // not below the pass percentage: it does not hold back "avanti"
};
struct StandingInput {
    int page, index;
    bool timeLimitActive;
    std::int16_t timeLimitSeconds, requiredCount, passPercentage;
    bool hasRecord;
    std::int16_t correct, errors, seconds;  // the last record, when hasRecord
};
Standing standing(const StandingInput& in);  // throws FileError as barWidth does

}  // namespace contalino
