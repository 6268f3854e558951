// A thousand simulated children through pages 1 and 2 of the path for twelve school weeks, under
// fixed targets, under the proposals accepted each Monday and under the self-moving path; prints
// the table of docs/nextstep.md, then times the proposals for a class (what a teacher waits for).
// `contalino-nextstep-sim [CHILDREN] [SEED]`.
#include "core/nextstep.h"
#include "core/proposals.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

using namespace contalino::nextstep;

namespace {

constexpr int kPathEnd = 19;      // pages 1 and 2: exercises 0..19
constexpr int kWeeks = 12;
constexpr int kClassSize = 25;
constexpr int kSelfMovingWeekly = 4;  // the teacher's limit of new exercises a week

double sigmoid(double x) { return 1.0 / (1.0 + std::exp(-x)); }

// A simulated child. Per answer, right with chance sigmoid(base + family skill + practice -
// difficulty). Practice grows with each answer, most where the child is right about half the
// time (an answer far too easy or far too hard teaches little), and fades on days away.
struct Pupil {
    std::array<double, kFamilies> skill{};
    std::array<double, kFamilies> practice{};
    std::array<long long, kFamilies> lastPractice{};
    double runsPerDay = 2;
    int breakWeek = -1;  // three weeks away from this week, for one child in ten
};

struct World {
    std::array<double, kExercises> difficulty{};  // the truth, unknown to the model
    std::vector<Pupil> pupils;
};

World makeWorld(int children, unsigned seed) {
    std::mt19937_64 rng(seed);
    std::normal_distribution<double> general(0.0, 0.8), own(0.0, 0.5), hard(0.0, 0.3);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    World w;
    for (int x = 0; x < kExercises; ++x) w.difficulty[std::size_t(x)] = Difficulties::prior(x) + hard(rng);
    for (int c = 0; c < children; ++c) {
        Pupil p;
        const double g = general(rng);
        for (double& s : p.skill) s = g + own(rng);
        p.runsPerDay = 1.0 + 2.0 * u(rng);  // 1..3 runs a school day
        if (u(rng) < 0.1) p.breakWeek = 2 + int(u(rng) * 7);
        w.pupils.push_back(p);
    }
    return w;
}

constexpr double kBase = 1.2, kLearn = 0.006, kForgetDays = 40.0;

// How much one answer teaches, by the chance the child had of getting it right. The main law
// peaks at 85 % right (the "eighty-five percent rule" of Wilson et al., 2019: learning is fastest
// with about one error in seven) and falls off for answers far too hard or too easy; the other
// law, for comparison, peaks at 50 % (as much from a coin toss as from an answer nearly known).
enum class Law { EightyFive, Half };
Law law = Law::EightyFive;
double gain(double chance) {
    if (law == Law::Half) return 4.0 * chance * (1.0 - chance);
    const double off = (chance - 0.85) / 0.25;
    return std::exp(-off * off);
}

enum class Mode { Fixed, Weekly, SelfMoving };

struct Tally {
    long long runs = 0, failed = 0, frustrated = 0, useful = 0;
    std::vector<int> runsToMaster;  // per child: runs until every exercise of the path was passed, -1: not within 12 weeks
    int children = 0, stuck = 0;
    long long pathRuns = 0, exercisesMastered = 0;  // runs of pages 1-2 and exercises mastered there
    long long again = 0;  // runs of an exercise the child had mastered already (nothing else to do)
};

struct Simulated {
    Pupil truth;
    ChildModel model;
    Goals goals{};
    std::vector<Run> runs;
    std::array<bool, kExercises> mastered{};
    std::array<int, kExercises> lastRun{};  // index into runs + 1, 0: none
};

bool passedNow(const Simulated& s, int x) {
    const Goal& g = s.goals[std::size_t(x)];
    if (g.pass <= 0) return true;
    const int last = s.lastRun[std::size_t(x)];
    return last > 0 && barPercent(s.runs[std::size_t(last - 1)], g) >= g.pass;
}

// The exercise the child opens: on the first page holding one still to pass, one of those at
// random; with all passed, one not yet mastered, else one whose bar is not full; none: the child
// does free practice instead.
int choose(const Simulated& s, std::mt19937_64& rng) {
    std::vector<int> open;
    for (int page = 0; page < 5 && open.empty(); ++page)
        for (int x = page * 10; x < std::min(kExercises, page * 10 + 10); ++x)
            if (s.goals[std::size_t(x)].onPath && !passedNow(s, x)) open.push_back(x);
    if (open.empty())
        for (int x = 0; x < kExercises; ++x)
            if (s.goals[std::size_t(x)].onPath && !s.mastered[std::size_t(x)]) open.push_back(x);
    // Everything mastered: the child plays again one whose bar is not full yet.
    if (open.empty())
        for (int x = 0; x < kExercises; ++x) {
            const int last = s.lastRun[std::size_t(x)];
            if (s.goals[std::size_t(x)].onPath && (last == 0 || barPercent(s.runs[std::size_t(last - 1)], s.goals[std::size_t(x)]) < 100)) open.push_back(x);
        }
    if (open.empty()) return -1;
    return open[std::size_t(std::uniform_int_distribution<int>(0, int(open.size()) - 1)(rng))];
}

Run play(Simulated& s, int x, long long day, const World& w, std::mt19937_64& rng) {
    Pupil& p = s.truth;
    const std::size_t f = std::size_t(familyOf(x));
    const long long gap = p.lastPractice[f] > 0 ? day - p.lastPractice[f] : 0;
    if (gap > 2) p.practice[f] *= std::exp(-double(gap - 2) / kForgetDays);
    p.lastPractice[f] = day;
    std::uniform_real_distribution<double> u(0.0, 1.0);
    Run r{x, 0, 0, 0, day};
    const int required = s.goals[std::size_t(x)].required;
    while (r.correct < required && r.errors < 200) {
        const double chance = sigmoid(kBase + p.skill[f] + p.practice[f] - w.difficulty[std::size_t(x)]);
        (u(rng) < chance ? r.correct : r.errors) += 1;
        p.practice[f] += kLearn * gain(chance);
    }
    r.seconds = 5 * (r.correct + r.errors);
    return r;
}

void simulate(const World& w, Mode mode, unsigned seed, Tally& t) {
    Policy policy;
    policy.lastExercise = kPathEnd;
    for (std::size_t start = 0; start < w.pupils.size(); start += kClassSize) {
        Difficulties difficulties;  // one class learns its own order
        const std::size_t end = std::min(w.pupils.size(), start + kClassSize);
        std::vector<Simulated> cls(end - start);
        std::vector<std::mt19937_64> rngs;
        for (std::size_t i = 0; i < cls.size(); ++i) {
            cls[i].truth = w.pupils[start + i];
            rngs.emplace_back(seed + unsigned(start + i) * 7919u);
            if (mode == Mode::Fixed)
                for (int x = 0; x <= kPathEnd; ++x) cls[i].goals[std::size_t(x)] = Goal{true, 10, policy.standardPass, false, 120};
        }
        std::vector<int> masteredBy(cls.size(), -1), stuckWeeks(cls.size(), 0);
        std::vector<bool> stuck(cls.size(), false);
        std::vector<int> newThisWeek(cls.size(), 0), masteredCount(cls.size(), 0);
        for (int week = 0; week < kWeeks; ++week) {
            const long long monday = 2461000 + 7LL * week;
            for (std::size_t i = 0; i < cls.size(); ++i) {
                Simulated& s = cls[i];
                newThisWeek[i] = 0;
                if (mode != Mode::Fixed && (mode == Mode::Weekly || week == 0))
                    s.goals = applied(s.goals, propose(s.model, difficulties, s.goals, s.runs, monday, policy));
            }
            std::vector<int> before = masteredCount;
            for (int weekday = 0; weekday < 5; ++weekday) {
                const long long day = monday + weekday;
                for (std::size_t i = 0; i < cls.size(); ++i) {
                    Simulated& s = cls[i];
                    const int away = s.truth.breakWeek;
                    if (away >= 0 && week >= away && week < away + 3) continue;
                    std::mt19937_64& rng = rngs[i];
                    const double pace = s.truth.runsPerDay;
                    const int today = int(pace) + (std::uniform_real_distribution<double>(0, 1)(rng) < pace - int(pace) ? 1 : 0);
                    for (int k = 0; k < today && masteredBy[i] < 0; ++k) {
                        const int x = choose(s, rng);
                        if (x < 0) break;
                        const Goal g = s.goals[std::size_t(x)];
                        const Run r = play(s, x, day, w, rng);
                        s.runs.push_back(r);
                        s.lastRun[std::size_t(x)] = int(s.runs.size());
                        s.model.observe(r, g, difficulties);
                        ++t.runs;
                        t.again += s.mastered[std::size_t(x)] ? 1 : 0;
                        const bool passed = barPercent(r, g) >= g.pass;
                        t.failed += passed ? 0 : 1;
                        const double right = double(r.correct) / double(r.correct + r.errors);
                        t.frustrated += right < 0.5 ? 1 : 0;
                        t.useful += right >= 0.6 && right <= 0.9 ? 1 : 0;
                        if (x <= kPathEnd && !s.mastered[std::size_t(x)] && runMet(r, policy.standardPass, g)) {
                            s.mastered[std::size_t(x)] = true;
                            if (++masteredCount[i] == kPathEnd + 1) masteredBy[i] = int(s.runs.size());
                        }
                        if (mode == Mode::SelfMoving && passed && newThisWeek[i] < kSelfMovingWeekly) {
                            Policy once = policy;
                            once.maxNew = std::min(1, kSelfMovingWeekly - newThisWeek[i]);
                            // The path moves on by itself: new exercises and their thresholds; it
                            // takes nothing off (that stays the teacher's).
                            std::vector<Proposal> ps = propose(s.model, difficulties, s.goals, s.runs, day + 1, once);
                            std::erase_if(ps, [](const Proposal& q) { return q.kind == ProposalKind::Remove; });
                            for (const Proposal& q : ps) newThisWeek[i] += q.kind == ProposalKind::Add ? 1 : 0;
                            s.goals = applied(s.goals, ps);
                        }
                    }
                }
            }
            // Stuck: three weeks of work in a row with nothing new mastered.
            for (std::size_t i = 0; i < cls.size(); ++i) {
                const int away = cls[i].truth.breakWeek;
                if (masteredBy[i] >= 0 || (away >= 0 && week >= away && week < away + 3)) continue;
                stuckWeeks[i] = masteredCount[i] > before[i] ? 0 : stuckWeeks[i] + 1;
                if (stuckWeeks[i] >= 3) stuck[i] = true;
            }
        }
        for (std::size_t i = 0; i < cls.size(); ++i) {
            ++t.children;
            t.stuck += stuck[i] ? 1 : 0;
            t.runsToMaster.push_back(masteredBy[i]);
            t.pathRuns += masteredBy[i] >= 0 ? masteredBy[i] : int(cls[i].runs.size());
            t.exercisesMastered += masteredCount[i];
        }
    }
}

// Runs until the whole path is passed, per child. A mean over the children who passed it under a
// mode alone would compare different children (the slowest left out where fewer finish), so the
// mean is over the children who passed it under every mode, and the median is over all children
// (one who did not finish counts as more runs than any who did; "-" when half did not).
void printRow(const char* name, const Tally& t, const std::vector<bool>& everywhere) {
    std::vector<int> all;
    double mean = 0;
    int finished = 0, common = 0;
    for (std::size_t i = 0; i < t.runsToMaster.size(); ++i) {
        const int r = t.runsToMaster[i];
        all.push_back(r < 0 ? std::numeric_limits<int>::max() : r);
        finished += r >= 0 ? 1 : 0;
        if (everywhere[i]) mean += r, ++common;
    }
    std::sort(all.begin(), all.end());
    const int median = all.empty() ? 0 : all[all.size() / 2];
    const std::string medianText = median == std::numeric_limits<int>::max() ? "-" : std::to_string(median);
    mean = common == 0 ? 0 : mean / common;
    const double runs = double(std::max(1LL, t.runs));
    std::printf("| %-22s | %6.1f%% | %6.1f | %6s | %6.2f | %7.1f%% | %7.1f%% | %7.1f%% | %6.1f%% | %6.1f%% |\n", name,
                100.0 * finished / t.children, mean, medianText.c_str(), double(t.pathRuns) / double(std::max(1LL, t.exercisesMastered)),
                100.0 * double(t.failed) / runs, 100.0 * double(t.frustrated) / runs, 100.0 * double(t.useful) / runs, 100.0 * double(t.stuck) / t.children, 100.0 * double(t.again) / runs);
}

// What a teacher waits for: the proposals of a class of 25 with a term of runs each.
void BM_ProposalsForAClass(benchmark::State& state) {
    const World w = makeWorld(kClassSize, 7);
    Tally t;
    std::vector<Simulated> cls(kClassSize);
    Difficulties d;
    std::mt19937_64 rng(3);
    for (Simulated& s : cls) {
        for (int x = 0; x <= kPathEnd; ++x) s.goals[std::size_t(x)] = Goal{true, 10, 80, false, 120};
        for (int k = 0; k < 150; ++k) {
            const int x = k % (kPathEnd + 1);
            const Run r = play(s, x, 2461000 + k / 3, w, rng);
            s.runs.push_back(r);
            s.model.observe(r, s.goals[std::size_t(x)], d);
        }
    }
    for (auto _ : state)
        for (const Simulated& s : cls) benchmark::DoNotOptimize(propose(s.model, d, s.goals, s.runs, 2461100, Policy{}));
}
BENCHMARK(BM_ProposalsForAClass)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    const int children = argc > 1 && argv[1][0] != '-' ? std::atoi(argv[1]) : 1000;
    const unsigned seed = argc > 2 && argv[2][0] != '-' ? unsigned(std::atoi(argv[2])) : 2027u;
    const World w = makeWorld(children, seed);
    for (Law l : {Law::EightyFive, Law::Half}) {
    law = l;
    std::printf("%d children, %d weeks, pages 1 and 2 (%d exercises), seed %u, learning fastest at %s right\n\n", children, kWeeks, kPathEnd + 1, seed,
                l == Law::EightyFive ? "85 %" : "50 %");
    std::printf("| %-22s | %7s | %6s | %6s | %6s | %8s | %8s | %8s | %7s | %7s |\n", "targets", "master", "runs", "median", "run/ex", "failed", "<50%",
                "60-90%", "stuck", "again");
    std::printf("|%s|\n", std::string(115, '-').c_str());
    const struct {
        const char* name;
        Mode mode;
    } modes[] = {{"fixed (page, 80 %)", Mode::Fixed}, {"proposals each week", Mode::Weekly}, {"self-moving path", Mode::SelfMoving}};
    Tally tallies[3];
    for (std::size_t k = 0; k < 3; ++k) simulate(w, modes[k].mode, seed, tallies[k]);
    std::vector<bool> everywhere(std::size_t(children), true);
    for (const Tally& t : tallies)
        for (std::size_t i = 0; i < everywhere.size(); ++i) everywhere[i] = everywhere[i] && t.runsToMaster[i] >= 0;
    for (std::size_t k = 0; k < 3; ++k) printRow(modes[k].name, tallies[k], everywhere);
    std::printf("(runs: mean over the %d children who passed the whole path under every mode)\n", int(std::count(everywhere.begin(), everywhere.end(), true)));
    std::printf("\n");
    }
    int bargc = 1;
    for (int i = 1; i < argc; ++i)
        if (argv[i][0] == '-') argv[bargc++] = argv[i];
    benchmark::Initialize(&bargc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
