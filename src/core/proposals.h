// The next step proposed for a child from the child's ratings and runs: exercises to put on the
// path, exercises passed steadily to take off, and thresholds the child passes about three
// times in four. Data only: the teacher's side words the reasons.
#pragma once

#include "core/nextstep.h"

#include <array>
#include <vector>

namespace contalino::nextstep {

struct Policy {
    int standardPass = 80;          // the class's own pass percentage: an exercise is mastered there
    int required = 10;              // the required answers of an exercise put on the path
    double aim = 0.75;              // the chance of passing a threshold is chosen for
    int lowestPass = 50;            // a threshold never goes below this
    int passStep = 10;              // thresholds move in steps of this
    int workingAtOnce = 5;          // exercises on the path not mastered yet, at least (when ready)
    double weeksOfWork = 0.75;      // beyond those, the path holds about this many weeks of the child's runs
    double weekRuns = 10;           // a week's runs of a child with none yet
    int mostAtOnce = 10;            // exercises not mastered yet, at most
    double ready = 0.6;             // the least chance at its threshold of an exercise put beside others
    int passesToTakeOff = 2;        // runs at the class's threshold that make an exercise steady
    int maxNew = 48;                // exercises put on the path at once, at most
    int lastExercise = kExercises - 1;  // the path grows up to this exercise (catalogue number)
};

enum class ProposalKind { Add, Remove, Threshold };

struct Proposal {
    ProposalKind kind = ProposalKind::Add;
    int exercise = 0;
    Goal goal;                      // the target proposed (off the path for Remove)
    int fromPass = 0;               // Threshold: the pass percentage now
    double chance = 0;              // the estimated chance of passing the proposed goal
    // Why: the exercise whose runs show it (the exercise itself, or for Add the one passed before
    // it, -1 when the path starts), how many runs met the class's threshold, and the best such run.
    int because = -1;
    int passes = 0;
    int bestCorrect = 0, bestAnswers = 0;
};

using Goals = std::array<Goal, kExercises>;

// How many runs of an exercise met the class's threshold, and the best of them.
struct Passes {
    int count = 0;
    int bestCorrect = 0, bestAnswers = 0;
};
Passes passesOf(const std::vector<Run>& runs, int exercise, const Goal& timing, int standardPass);

// The highest threshold (of the policy's steps, at most the class's) the child passes with about
// the aimed chance, and that chance.
struct Threshold {
    int pass;
    double chance;
};
Threshold thresholdFor(const ChildModel& m, const Difficulties& d, int exercise, Goal g, long long today, const Policy& p);

// The proposals for one child: removals first, then thresholds, then additions in path order.
std::vector<Proposal> propose(const ChildModel& m, const Difficulties& d, const Goals& goals, const std::vector<Run>& runs, long long today,
                              const Policy& p);

// The goals once proposals are taken.
Goals applied(Goals goals, const std::vector<Proposal>& taken);

}  // namespace contalino::nextstep
