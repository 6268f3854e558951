// The next step for a child: steady exercises leave the path, the ones still to master get the
// threshold the child passes about three times in four, and the path grows in difficulty order
// while fewer than a few exercises are left to master.
#include "core/proposals.h"

#include <algorithm>

namespace contalino::nextstep {

Passes passesOf(const std::vector<Run>& runs, int exercise, const Goal& timing, int standardPass) {
    Passes out;
    for (const Run& r : runs) {
        if (r.exercise != exercise || !runMet(r, standardPass, timing)) continue;
        ++out.count;
        const int answers = r.correct + r.errors;
        // The best run: the highest share of right answers, the longer run on a tie.
        if (out.bestAnswers == 0 || r.correct * out.bestAnswers > out.bestCorrect * answers ||
            (r.correct * out.bestAnswers == out.bestCorrect * answers && answers > out.bestAnswers)) {
            out.bestCorrect = r.correct;
            out.bestAnswers = answers;
        }
    }
    return out;
}

Threshold thresholdFor(const ChildModel& m, const Difficulties& d, int exercise, Goal g, long long today, const Policy& p) {
    Threshold best{p.lowestPass, 0};
    for (int pass = p.lowestPass; pass <= p.standardPass; pass += p.passStep) {
        g.pass = pass;
        const double chance = m.estimate(exercise, g, d, today).passChance;
        if (pass == p.lowestPass) best = {pass, chance};
        if (chance >= p.aim) best = {pass, chance};
    }
    return best;
}

std::vector<Proposal> propose(const ChildModel& m, const Difficulties& d, const Goals& goals, const std::vector<Run>& runs, long long today,
                              const Policy& p) {
    std::vector<Proposal> out;
    Goals after = goals;
    std::array<Passes, kExercises> passes;
    for (int x = 0; x < kExercises; ++x) passes[std::size_t(x)] = passesOf(runs, x, goals[std::size_t(x)], p.standardPass);

    // Steady: off the path.
    for (int x = 0; x < kExercises; ++x) {
        const Passes& ps = passes[std::size_t(x)];
        if (!goals[std::size_t(x)].onPath || ps.count < p.passesToTakeOff) continue;
        Proposal r{ProposalKind::Remove, x, goals[std::size_t(x)], goals[std::size_t(x)].pass, 1.0, x, ps.count, ps.bestCorrect, ps.bestAnswers};
        r.goal.onPath = false;
        after[std::size_t(x)].onPath = false;
        out.push_back(r);
    }
    // Still to master: the threshold of about the aimed chance; mastered once, the class's own.
    // What is left is also counted in runs: a run passes its threshold with its chance there, so
    // an exercise takes about one run in that chance (its threshold as proposed, so that the
    // count of proposals once accepted is the same, and nothing more is proposed).
    const auto runsToPass = [](double chance) { return 1.0 / std::max(0.1, chance); };
    int working = 0;
    double workLeft = 0;
    for (int x = 0; x < kExercises; ++x) {
        const Goal& g = after[std::size_t(x)];
        if (!g.onPath) continue;
        const Passes& ps = passes[std::size_t(x)];
        Threshold t = thresholdFor(m, d, x, g, today, p);
        if (ps.count > 0) {
            Goal at = g;
            at.pass = p.standardPass;
            t = {p.standardPass, m.estimate(x, at, d, today).passChance};
        } else {
            ++working;
            workLeft += runsToPass(t.chance);
        }
        if (t.pass == g.pass) continue;
        Proposal r{ProposalKind::Threshold, x, g, g.pass, t.chance, x, ps.count, ps.bestCorrect, ps.bestAnswers};
        r.goal.pass = t.pass;
        out.push_back(r);
    }
    // The child's pace: runs a week over the weeks the child worked (none yet: the policy's).
    std::vector<long long> weeks;
    for (const Run& r : runs) weeks.push_back(r.day / 7);
    std::sort(weeks.begin(), weeks.end());
    weeks.erase(std::unique(weeks.begin(), weeks.end()), weeks.end());
    const double pace = weeks.empty() ? p.weekRuns : double(runs.size()) / double(weeks.size());
    const double week = p.weeksOfWork * pace;
    const auto wanted = [&] { return working < p.workingAtOnce || (workLeft < week && working < p.mostAtOnce); };
    // The path grows in difficulty order: the next exercises not mastered yet.
    int added = 0, lastMastered = -1;
    for (int x : d.pathOrder()) {
        if (!wanted() || added >= p.maxNew) break;
        if (x > p.lastExercise) continue;
        const Passes& ps = passes[std::size_t(x)];
        if (ps.count > 0) {
            lastMastered = x;
            continue;
        }
        if (after[std::size_t(x)].onPath) continue;
        Goal g;
        g.onPath = true;
        g.required = p.required;
        const Threshold t = thresholdFor(m, d, x, g, today, p);
        // Beside exercises still being worked on, only one the child is nearly ready for.
        if (working > 0 && t.chance < p.ready) break;
        g.pass = t.pass;
        Proposal r{ProposalKind::Add, x, g, 0, t.chance, lastMastered, 0, 0, 0};
        if (lastMastered >= 0) {
            const Passes& before = passes[std::size_t(lastMastered)];
            r.passes = before.count;
            r.bestCorrect = before.bestCorrect;
            r.bestAnswers = before.bestAnswers;
        }
        out.push_back(r);
        ++working;
        workLeft += runsToPass(t.chance);
        ++added;
    }
    return out;
}

Goals applied(Goals goals, const std::vector<Proposal>& taken) {
    for (const Proposal& p : taken) goals[std::size_t(p.exercise)] = p.goal;
    return goals;
}

}  // namespace contalino::nextstep
