// What a child can do, estimated from the child's runs: for each exercise the chance that the next
// run passes, and how sure that estimate is. An Elo-style rating (no widgets, no files).
#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace contalino::nextstep {

inline constexpr int kExercises = 48;

// The exercises' families, in the catalogue's order (a family's exercises share what they train).
int familyOf(int exercise);
inline constexpr int kFamilies = 16;

// A target as the progress pages read it: required answers, pass percentage, an optional limit.
struct Goal {
    bool onPath = false;
    int required = 10;
    int pass = 80;
    bool timed = false;
    int seconds = 120;
};

// One completed run as a result record holds it; `day` counts days (a Julian day number).
struct Run {
    int exercise = 0;  // 0..47, catalogue order
    int correct = 0, errors = 0, seconds = 0;
    long long day = 0;
};

// The percentage of the bar a run fills against a goal, with the progress pages' rule (a time
// over the limit takes correct answers away). 100 when the score exceeds the required count.
int barPercent(const Run& r, const Goal& g);
// Whether a run met a pass percentage by itself: the required count of its own time is its
// correct count (a run ends when the child reaches it), so this needs no target.
bool runMet(const Run& r, int pass, const Goal& timing);

// The chance a run passes when each answer is right with probability `accuracy` and an answer
// takes `secondsPerAnswer` (0: not known): errors before the required count is reached follow a
// negative binomial law.
double passChance(double accuracy, const Goal& g, double secondsPerAnswer = 0);

// How hard each exercise is, on the rating's scale: a prior from the catalogue's pages and
// families, refined by every run of the class.
class Difficulties {
public:
    Difficulties();
    double of(int exercise) const { return rating_[std::size_t(exercise)]; }
    int runsOf(int exercise) const { return runs_[std::size_t(exercise)]; }
    void adjust(int exercise, double by);
    // The exercises from easiest to hardest within each page, pages in order: the order in
    // which a path grows (a child moves page by page).
    std::vector<int> pathOrder() const;
    // The prior alone: the catalogue's order.
    static double prior(int exercise);

private:
    std::array<double, kExercises> rating_{};
    std::array<int, kExercises> runs_{};
};

struct Estimate {
    double accuracy = 0;    // chance of one right answer
    double passChance = 0;  // chance the next run passes its goal
    double sureness = 0;    // 0: nothing known yet .. 1: many recent runs
    int runs = 0;           // runs of this exercise seen
    double secondsPerAnswer = 0;
};

// One child's ratings: an ability, an offset per family and per exercise, each with its
// uncertainty, which shrinks with each run and grows with the days away.
class ChildModel {
public:
    // Takes in one run (in the order the child made them) and moves the class's difficulty of
    // the exercise the other way, a little.
    void observe(const Run& r, const Goal& g, Difficulties& d);
    Estimate estimate(int exercise, const Goal& g, const Difficulties& d, long long today) const;
    long long lastDay() const { return lastDay_; }

private:
    double logit(int exercise, const Difficulties& d) const;
    double uncertainty(int exercise, long long today) const;

    double ability_ = 0.8;
    double abilityU_ = 1.0;
    std::array<double, kFamilies> family_{};
    std::array<double, kFamilies> familyU_ = ones<kFamilies>();
    std::array<double, kExercises> own_{};
    std::array<double, kExercises> ownU_ = ones<kExercises>();
    std::array<int, kExercises> runs_{};
    std::array<long long, kExercises> lastRun_{};
    std::array<double, kExercises> secondsPerAnswer_{};
    long long lastDay_ = 0;

    template <std::size_t N>
    static std::array<double, N> ones() {
        std::array<double, N> a{};
        a.fill(1.0);
        return a;
    }
};

}  // namespace contalino::nextstep
