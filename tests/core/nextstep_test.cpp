// The estimate of what a child can do, on made-up histories, and the next step proposed from it.
#include "core/nextstep.h"
#include "core/proposals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace contalino::nextstep {
namespace {

constexpr long long kMonday = 2461000;  // a Julian day
constexpr int kNext = 7, kPrevious = 8, kBetween = 6;

Goal goal(int required = 10, int pass = 80) {
    Goal g;
    g.onPath = true;
    g.required = required;
    g.pass = pass;
    return g;
}

// `count` runs of one exercise, one a school day from kMonday, each with these answers.
std::vector<nextstep::Run> runs(int exercise, int count, int correct, int errors, long long from = kMonday) {
    std::vector<nextstep::Run> out;
    for (int i = 0; i < count; ++i) out.push_back({exercise, correct, errors, 60, from + i + 2 * (i / 5)});
    return out;
}

struct Child {
    ChildModel model;
    Difficulties difficulties;
    std::vector<nextstep::Run> seen;
    void take(const std::vector<nextstep::Run>& rs, const Goal& g = goal()) {
        for (const nextstep::Run& r : rs) {
            model.observe(r, g, difficulties);
            seen.push_back(r);
        }
    }
    Estimate now(int exercise, const Goal& g = goal(), long long late = 0) const {
        return model.estimate(exercise, g, difficulties, model.lastDay() + 1 + late);
    }
};

TEST(NextStepModel, AChildsHistoryGivesTheChanceOfTheNextRun) {
    struct Case {
        const char* who;
        int correct, errors, count;
        double minChance, maxChance, minAccuracy, maxAccuracy;
    } cases[] = {
        {"always passes", 10, 0, 6, 0.85, 1.0, 0.9, 1.0},
        {"never passes", 10, 14, 6, 0.0, 0.05, 0.3, 0.5},
        {"guesses between two answers", 10, 10, 8, 0.0, 0.1, 0.4, 0.6},
        {"passes just", 10, 2, 6, 0.3, 0.8, 0.75, 0.9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.who);
        Child child;
        child.take(runs(kNext, c.count, c.correct, c.errors));
        const Estimate e = child.now(kNext);
        EXPECT_GE(e.passChance, c.minChance);
        EXPECT_LE(e.passChance, c.maxChance);
        EXPECT_GE(e.accuracy, c.minAccuracy);
        EXPECT_LE(e.accuracy, c.maxAccuracy);
        EXPECT_EQ(e.runs, c.count);
        // Six or more runs of the exercise: the estimate is far surer than with none.
        EXPECT_GT(e.sureness, 0.4);
        EXPECT_LT(Child().now(kNext).sureness, 0.01);
    }
}

TEST(NextStepModel, ThreeWeeksAwayMakeTheEstimateLessSureAndTheChanceLower) {
    Child child;
    child.take(runs(kNext, 6, 10, 1));
    const Estimate tomorrow = child.now(kNext), later = child.now(kNext, goal(), 21);
    EXPECT_LT(later.sureness, tomorrow.sureness - 0.1);
    EXPECT_LT(later.passChance, tomorrow.passChance);
    EXPECT_GT(later.passChance, 0.5);  // still likely: forgetting is not failing
    // Back after the break with one good run: surer again.
    child.take({{kNext, 10, 0, 60, child.model.lastDay() + 21}});
    EXPECT_GT(child.now(kNext).sureness, later.sureness);
}

TEST(NextStepModel, WhatAChildShowsInOneFamilyCarriesToItsNextExercise) {
    Child strong, nothing;
    strong.take(runs(kNext, 6, 10, 0));
    EXPECT_GT(strong.now(kPrevious).passChance, nothing.now(kPrevious).passChance + 0.1);
    // ... more than to an exercise of another family.
    EXPECT_GT(strong.now(kPrevious).accuracy - nothing.now(kPrevious).accuracy, strong.now(12).accuracy - nothing.now(12).accuracy);
}

TEST(NextStepModel, AThresholdOrATimeLimitChangesTheChance) {
    // Required 10 at 80 %: at most two errors. Right nine times in ten: 0.9^10 x (1 + 10 x 0.1 + 55 x 0.01).
    EXPECT_NEAR(passChance(0.9, goal(10, 80)), std::pow(0.9, 10) * 2.55, 1e-9);
    EXPECT_DOUBLE_EQ(passChance(0.2, goal(10, 0)), 1.0);
    EXPECT_NEAR(passChance(0.999999, goal(10, 100)), 1.0, 1e-4);
    EXPECT_GT(passChance(0.8, goal(10, 50)), passChance(0.8, goal(10, 80)));
    Goal timed = goal(10, 60);
    timed.timed = true;
    timed.seconds = 60;
    // Six seconds an answer: about 67 s for ten right at 0.9, over the limit: fewer right kept.
    EXPECT_LT(passChance(0.9, timed, 6.0), passChance(0.9, timed, 3.0));
    EXPECT_DOUBLE_EQ(passChance(0.9, timed, 3.0), passChance(0.9, goal(10, 60)));
}

TEST(NextStepModel, TheBarIsTheProgressPagesOwn) {
    Goal timed = goal(10, 80);
    timed.timed = true;
    timed.seconds = 60;
    struct Case {
        nextstep::Run run;
        Goal g;
        int percent;
    } cases[] = {
        {{0, 10, 0, 50, 0}, goal(), 100},
        {{0, 10, 0, 90, 0}, timed, 60},  // 10 / 90 x 60 = 6 kept
        {{0, 12, 1, 50, 0}, goal(), 100},
        {{0, 3, 5, 50, 0}, goal(), 0},
        {{0, 10, 3, 50, 0}, goal(), 70},
    };
    for (const Case& c : cases) EXPECT_EQ(barPercent(c.run, c.g), c.percent) << c.run.correct << " " << c.run.errors;
    // A run meets a threshold by its own count: 3 right of 3 at any required count.
    EXPECT_TRUE(runMet({0, 3, 0, 20, 0}, 80, goal()));
    EXPECT_FALSE(runMet({0, 10, 3, 20, 0}, 80, goal()));
    EXPECT_FALSE(runMet({0, 0, 0, 20, 0}, 0, goal()));
}

TEST(NextStepModel, TheClassRecordsMoveTheCataloguesOrder) {
    Difficulties d;
    const std::vector<int> prior = d.pathOrder();
    EXPECT_EQ(prior.front(), 0);
    for (std::size_t i = 0; i + 1 < prior.size(); ++i) EXPECT_LE(prior[i] / 10, prior[i + 1] / 10) << "pages stay in order";
    // Twenty children fail "Il posto del numero" (3) though they do well elsewhere on page 1.
    for (int c = 0; c < 20; ++c) {
        ChildModel m;
        for (const nextstep::Run& r : runs(0, 3, 10, 0)) m.observe(r, goal(), d);
        for (const nextstep::Run& r : runs(3, 3, 10, 12)) m.observe(r, goal(), d);
    }
    EXPECT_GT(d.of(3), Difficulties::prior(3) + 0.3);
    const std::vector<int> refined = d.pathOrder();
    const auto place = [](const std::vector<int>& o, int x) { return std::find(o.begin(), o.end(), x) - o.begin(); };
    EXPECT_GT(place(refined, 3), place(prior, 3));
    EXPECT_LT(place(refined, 3), 10);  // still on page 1
}

// Exercises 0..5 mastered, 6 and 7 on the path; 7 passed twice with 3 right of 3.
struct ProposalsTest : ::testing::Test {
    Child child;
    Goals goals{};
    void SetUp() override {
        for (int x = 0; x <= 5; ++x) child.take(runs(x, 2, 10, 0));
        goals[kBetween] = goal();
        goals[kNext] = goal(3, 80);
        child.take(runs(kNext, 2, 3, 0), goals[kNext]);
    }
    std::vector<Proposal> proposals(const Policy& p = {}) const {
        return propose(child.model, child.difficulties, goals, child.seen, child.model.lastDay() + 1, p);
    }
};

TEST_F(ProposalsTest, AStepPassedTwiceLeavesThePathAndTheNextComesOn) {
    Policy two;
    two.workingAtOnce = 2;
    two.weeksOfWork = 0;  // no more than two, whatever the child's pace
    const std::vector<Proposal> ps = proposals(two);
    ASSERT_FALSE(ps.empty());
    EXPECT_EQ(ps[0].kind, ProposalKind::Remove);
    EXPECT_EQ(ps[0].exercise, kNext);
    EXPECT_FALSE(ps[0].goal.onPath);
    EXPECT_EQ(ps[0].passes, 2);
    EXPECT_EQ(ps[0].bestCorrect, 3);
    EXPECT_EQ(ps[0].bestAnswers, 3);
    int adds = 0;
    for (const Proposal& p : ps) {
        if (p.kind != ProposalKind::Add) continue;
        ++adds;
        EXPECT_GE(p.exercise, kPrevious);  // the earlier ones are passed or on the path
        EXPECT_LT(p.exercise, 10);         // the page first
        EXPECT_EQ(p.because, kNext);       // the last passed in the order
        EXPECT_EQ(p.passes, 2);
        EXPECT_TRUE(p.goal.onPath);
        EXPECT_EQ(p.goal.required, 10);
        EXPECT_GE(p.goal.pass, 50);
        EXPECT_LE(p.goal.pass, 80);
    }
    EXPECT_EQ(adds, 1);  // with "Numero in mezzo" still to master: two at once
    const Goals after = applied(goals, ps);
    EXPECT_FALSE(after[kNext].onPath);
    EXPECT_TRUE(after[kBetween].onPath);
}

TEST_F(ProposalsTest, AThresholdIsTheHighestPassedAboutThreeTimesInFour) {
    // A child who gets about three in four right: 80 % is out of reach, a lower one is proposed.
    child.take(runs(kBetween, 6, 10, 3));
    Policy p;
    const Threshold t = thresholdFor(child.model, child.difficulties, kBetween, goals[kBetween], child.model.lastDay() + 1, p);
    EXPECT_LT(t.pass, 80);
    EXPECT_GE(t.chance, p.aim);
    Goal higher = goals[kBetween];
    higher.pass = t.pass + p.passStep;
    EXPECT_LT(child.now(kBetween, higher).passChance, p.aim);
    bool proposed = false;
    for (const Proposal& q : proposals())
        if (q.kind == ProposalKind::Threshold && q.exercise == kBetween) {
            proposed = true;
            EXPECT_EQ(q.goal.pass, t.pass);
            EXPECT_EQ(q.fromPass, 80);
        }
    EXPECT_TRUE(proposed);
}

TEST(Proposals, AChildWhoGuessesGetsNoNewExerciseAndTheLowestThreshold) {
    Child child;
    Goals goals{};
    goals[0] = goal();
    child.take(runs(0, 8, 10, 10));
    const std::vector<Proposal> ps = propose(child.model, child.difficulties, goals, child.seen, child.model.lastDay() + 1, {});
    ASSERT_EQ(ps.size(), 1u);
    EXPECT_EQ(ps[0].kind, ProposalKind::Threshold);
    EXPECT_EQ(ps[0].goal.pass, 50);
    EXPECT_LT(ps[0].chance, 0.3);  // said as it is: even then unlikely
}

TEST_F(ProposalsTest, NothingWaitsForAChildWhoseTargetsAreRight) {
    Goals settled = applied(goals, proposals());
    child.take({});
    EXPECT_TRUE(propose(child.model, child.difficulties, settled, child.seen, child.model.lastDay() + 1, {}).empty());
}

// Beyond five, the path holds about three quarters of a week of the child's own runs: a child who plays every day gets more
// exercises at once than one who plays twice a week (who would otherwise run out of new work and
// play again what is mastered), and never more than the policy's most.
TEST(Proposals, TheChildsPaceSetsHowManyAtOnce) {
    const auto added = [](int runsAWeek, const Policy& p) {
        Child child;
        // Exercises 0..5 mastered, the same answers, at this pace (five school days a week).
        int made = 0;
        for (int x = 0; x <= 5; ++x)
            for (int k = 0; k < 3; ++k, ++made) child.take({{x, 10, 0, 60, kMonday + 7 * (made / runsAWeek) + made % runsAWeek % 5}});
        int adds = 0;  // nothing is on the path: every exercise added is still to master
        for (const Proposal& q : propose(child.model, child.difficulties, Goals{}, child.seen, child.model.lastDay() + 1, p))
            adds += q.kind == ProposalKind::Add ? 1 : 0;
        return adds;
    };
    const Policy p;
    const int slow = added(2, p), fast = added(15, p);
    EXPECT_GE(slow, p.workingAtOnce);
    EXPECT_GT(fast, slow);
    EXPECT_LE(fast, p.mostAtOnce);
    Policy fewer = p;
    fewer.mostAtOnce = 6;
    EXPECT_EQ(added(15, fewer), 6);
}

TEST_F(ProposalsTest, ThePolicysLimitsHold) {
    goals[kBetween].onPath = false;
    Policy p;
    p.workingAtOnce = 10;
    p.maxNew = 3;
    int adds = 0;
    for (const Proposal& q : proposals(p)) adds += q.kind == ProposalKind::Add ? 1 : 0;
    EXPECT_LE(adds, 3);
}

}  // namespace
}  // namespace contalino::nextstep
