// The arithmetic of the progress bars, shared by the progress pages and the teacher's tool.
#include "path/bars.h"
#include "platform/textfile.h"

#include <gtest/gtest.h>

namespace contalino {
namespace {

// ------------------------------------------------------------ bars

struct BarCase {
    const char* what;
    BarInput in;
    // Width of a completely filled bar; green is in the same unit.
    float full;
    // Pass mark as a percentage of the full width: 80 of 5000 puts it at 4000.
    int pass;
    float green;
    bool below;
};

// GoogleTest finds this by argument type and prints the label instead of the raw bytes of the
// case.
void PrintTo(const BarCase& c, std::ostream* os) { *os << c.what; }

class Bars : public ::testing::TestWithParam<BarCase> {};

TEST_P(Bars, GreenWidthAndPass) {
    const auto& c = GetParam();
    const BarOutcome out = barWidth(c.in, c.full);
    EXPECT_FLOAT_EQ(out.green, c.green) << c.what;
    // Judges the width just computed, not the expected one, so both functions are tested as a
    // chain.
    EXPECT_EQ(belowPass(c.full, std::int16_t(c.pass), out.green), c.below) << c.what;
}

// Errors are subtracted and the score is capped: 12 - 1 = 11 of 10 is full. The percentage is a
// whole number, rounded down: 7 of 9 gives 77, so 3850 and not 3888.9. A bar exactly on the pass
// mark is not below it, as with 3993.6 of 4992.
INSTANTIATE_TEST_SUITE_P(
    ProgressPage, Bars,
    ::testing::Values(BarCase{"10 of 10, 80 percent: full", {10, 0, 50, false, 0, 10}, 5000, 80, 5000, false},
                      BarCase{"time penalty to 60 percent", {10, 0, 90, true, 60, 10}, 5000, 80, 3000, true},
                      BarCase{"in time: no penalty", {10, 0, 60, true, 60, 10}, 5000, 80, 5000, false},
                      BarCase{"12 correct 1 error of 10: full", {12, 1, 50, false, 0, 10}, 5000, 80, 5000, false},
                      BarCase{"more errors than correct: empty", {3, 5, 50, false, 0, 10}, 5000, 80, 0, true},
                      BarCase{"pass percentage 0 with an empty bar", {0, 0, 5, false, 0, 10}, 5000, 0, 0, false},
                      BarCase{"single-precision widths", {8, 0, 5, false, 0, 10}, 4992, 80, 3993.6f, false},
                      BarCase{"7 of 9", {7, 0, 5, false, 0, 9}, 5000, 80, 3850, true},
                      BarCase{"required 0 with a score above it", {1, 0, 5, false, 0, 0}, 5000, 80, 5000, false}));

// Zero required throws only with a zero score here; a score of 1 gives a full bar above. In the
// last line, 32767 + 32768 = 65535 exceeds the 16-bit maximum of 32767.
TEST(BarErrors, ZeroRequiredWithZeroScoreAndOverflowsAreDiskProblems) {
    EXPECT_THROW(barWidth({0, 0, 5, false, 0, 0}, 5000), FileError);
    EXPECT_THROW(barWidth({400, 0, 5, false, 0, 500}, 5000), FileError);     // 400 x 100 overflows 16 bits
    EXPECT_THROW(barWidth({32767, -32768, 5, false, 0, 10}, 5000), FileError);  // the score overflows
}

}  // namespace
}  // namespace contalino
