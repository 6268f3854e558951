// Which switch presses count: a press must last the acceptance time, and a press that begins
// within the ignoring time after one that counted is ignored. A press is (down, up) in ms; a
// timer asks while the switch is still down, as the scanner's does at the acceptance time.
#include "navigation/switchtiming.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace contalino {
namespace {

struct Press {
    std::int64_t down, up;
};

struct TimingCase {
    const char* name;
    std::int64_t acceptMs, ignoreMs;
    std::vector<Press> presses;
    // When each press counted (ms), in order; a press that never counted has none.
    std::vector<std::int64_t> counted;
};

// Plays the presses as the scanner sees them: the down, the timer at down + acceptMs if the
// switch is still down then, the up.
std::vector<std::int64_t> play(const TimingCase& c) {
    SwitchTiming timing(c.acceptMs, c.ignoreMs);
    std::vector<std::int64_t> counted;
    for (const Press& p : c.presses) {
        switch (timing.down(p.down)) {
        case SwitchTiming::Down::Counts: counted.push_back(p.down); break;
        case SwitchTiming::Down::Ignored: break;
        case SwitchTiming::Down::Wait:
            if (p.down + c.acceptMs <= p.up && timing.held(p.down + c.acceptMs)) counted.push_back(p.down + c.acceptMs);
            else if (timing.up(p.up)) counted.push_back(p.up);
            break;
        }
        timing.up(p.up);
    }
    return counted;
}

const TimingCase kCases[] = {
    // Today's behaviour: every press counts as it goes down, however quick.
    {"NoTimesEveryPressCounts", 0, 0, {{0, 30}, {250, 280}, {500, 530}, {750, 780}}, {0, 250, 500, 750}},
    {"AHeldSwitchIsOnePress", 0, 0, {{0, 1500}}, {0}},
    // Acceptance: a touch shorter than it is nothing; a press that lasts counts at that moment.
    {"AShortTouchDoesNotCount", 300, 0, {{0, 100}}, {}},
    {"ALongEnoughPressCountsWhileHeld", 300, 0, {{0, 1000}}, {300}},
    {"APressOfExactlyTheTimeCounts", 300, 0, {{0, 300}}, {300}},
    {"QuickTouchesThenARealPress", 300, 0, {{0, 50}, {100, 150}, {200, 900}}, {500}},
    // Ignoring: a bounce or a tremor right after a press is nothing; a press after the time counts.
    {"ABounceIsIgnored", 0, 500, {{0, 20}, {60, 80}, {120, 140}}, {0}},
    {"APressAfterTheIgnoringTimeCounts", 0, 500, {{0, 20}, {499, 520}, {500, 530}}, {0, 500}},
    {"IgnoringRunsFromThePressThatCounted", 0, 500, {{0, 20}, {400, 420}, {800, 820}}, {0, 800}},
    {"AnIgnoredPressDoesNotExtendTheTime", 0, 500, {{0, 20}, {300, 320}, {600, 620}}, {0, 600}},
    // Both: a short touch neither counts nor starts the ignoring time.
    {"ATouchDoesNotStartTheIgnoringTime", 200, 1000, {{0, 50}, {100, 400}}, {300}},
    {"BothTimes", 200, 1000, {{0, 300}, {500, 900}, {1300, 1600}}, {200, 1500}},
};

class SwitchTimingRules : public ::testing::TestWithParam<TimingCase> {};

TEST_P(SwitchTimingRules, CountThePressesTheChildMeant) { EXPECT_EQ(play(GetParam()), GetParam().counted); }

INSTANTIATE_TEST_SUITE_P(Cases, SwitchTimingRules, ::testing::ValuesIn(kCases), [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace contalino
