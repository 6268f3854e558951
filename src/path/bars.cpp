/*
 * Works out how much of a progress bar is green, and from that whether the exercise is done and
 * passed. standing() joins the steps: barSize() gives the full width, barWidth() the green part,
 * and barFull() and belowPass() compare the two.
 */
#include "path/bars.h"

#include "platform/textfile.h"

#include <cmath>

namespace contalino {

namespace {
std::int16_t checked16(double v) {
    // Negated so that NaN fails too; the test precedes the cast, which is undefined out of range.
    if (!(v >= -32768.0 && v <= 32767.0)) throw FileError(FileError::Kind::Overflow, "16-bit overflow");
    return std::int16_t(v);
}
}  // namespace

BarSize barSize(int page, int i) {
    if (page == 3) return {4992, 372};
    if (page == 1 && (i == 7 || i == 8)) return {4995, 375};
    if (page == 1 && i == 9) return {4992, 372};
    if (page == 2 && (i == 8 || i == 9)) return {5004, 372};
    if (page == 5 && (i == 5 || i == 6)) return {4995, 375};
    if (page == 5 && i == 7) return {4992, 372};
    return {5000, 375};
}

BarOutcome barWidth(const BarInput& in, float fullWidth) {
    std::int16_t c = in.correct;
    if (in.timeLimitActive && in.seconds > in.timeLimitSeconds) {
        if (in.seconds == 0) throw FileError(FileError::Kind::Overflow, "division by zero");
        // Scales the score down for lateness: 20 correct in 80 seconds with a limit of 60 become
        // 15.
        c = checked16(std::floor(double(c) / double(in.seconds) * double(in.timeLimitSeconds)));
    }
    const std::int16_t s = checked16(double(c) - double(in.errors));
    float green;
    if (s > in.requiredCount) {
        green = fullWidth;
    } else if (s < 0) {
        green = 0;
    } else {
        // A score of 328 or more overflows here, unless it exceeds the required count.
        const std::int16_t hundredfold = checked16(double(s) * 100.0);
        if (in.requiredCount == 0) throw FileError(FileError::Kind::Overflow, "0 / 0");
        const double percent = std::floor(double(hundredfold) / double(in.requiredCount));
        const float perCent = fullWidth / 100.0f;
        // 7 of 12 on a width of 5000: 58.33 is cut to 58, times 50 gives 2900.
        green = float(percent * double(perCent));
    }
    return {c, green};
}

bool belowPass(float fullWidth, std::int16_t passPercentage, float green) {
    const float perCent = fullWidth / 100.0f;
    // A pass mark of 58 gives 2900 as well, and equality passes.
    return float(double(perCent) * double(passPercentage)) > green;
}

Standing standing(const StandingInput& in) {
    Standing st;
    st.full = float(barSize(in.page, in.index).width);
    // Without a record green stays 0, which passes only a percentage of 0 or less.
    if (in.hasRecord)
        st.green = barWidth({in.correct, in.errors, in.seconds, in.timeLimitActive, in.timeLimitSeconds, in.requiredCount}, st.full).green;
    st.done = barFull(st.full, st.green);
    st.passed = !belowPass(st.full, in.passPercentage, st.green);
    return st;
}

}  // namespace contalino
